// Small board read-outs shared by the evaluation terms, written for a piece
// of either colour: colour 1 White, -1 Black.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "board/board.h"

// Number of `colour`'s pawns on file digit f (1..10).
inline int pawnCount(const int* board, int colour, int f) {
    return board[colour > 0 ? whitePawnCountWord(f) : blackPawnCountWord(f)];
}

// Square of `colour`'s rearmost pawn on file f: for White the lowest
// (kNoWhitePawn when none), for Black the highest (kNoBlackPawn when none).
inline int rearPawn(const int* board, int colour, int f) {
    return board[colour > 0 ? whitePawnSquareWord(f) : blackPawnSquareWord(f)];
}

// Rank as seen from `colour`'s side: White's rank, 9 - rank for Black.
constexpr int relativeRank(int colour, int square) { return colour > 0 ? rankOf(square) : 9 - rankOf(square); }

// The square on file digit f at `colour`'s relative rank.
constexpr int relativeSquare(int colour, int f, int rank) { return squareOf(f, colour > 0 ? rank : 9 - rank); }

// The square of `colour`'s king and of its opponent's king.
inline int ownKing(const int* board, int colour) {
    return board[colour > 0 ? kWhiteKingSquare : kBlackKingSquare];
}
inline int enemyKing(const int* board, int colour) { return ownKing(board, -colour); }

// Total material (pawns included) and piece material of `colour`.
inline int totalMaterial(const int* board, int colour) {
    return board[colour > 0 ? kWhiteMaterial : kBlackMaterial];
}
inline int pieceMaterial(const int* board, int colour) {
    return board[colour > 0 ? kWhitePieceMaterial : kBlackPieceMaterial];
}

// The first non-empty code along `step` from `square` (kOffBoard at the edge).
inline int firstPieceAlong(const int* board, int square, int step) {
    int t = square + step;
    while (board[t] == kEmpty) t += step;
    return board[t];
}
