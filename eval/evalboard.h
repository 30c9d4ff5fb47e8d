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

// True when `code` is a piece of `colour` (never for empty or off-board).
constexpr bool isOwn(int code, int colour) { return code != kOffBoard && code * colour > 0; }

// True when `code` is a rook (moved or not) or a pawn (moved or not) of `colour`.
constexpr bool isRookOf(int code, int colour) { return code == colour * kRook || code == colour * kRookUnmoved; }
constexpr bool isPawnOf(int code, int colour) { return code == colour * kPawn || code == colour * kPawnUnmoved; }

// The first non-empty code along `step` from `square` (kOffBoard at the edge).
inline int firstPieceAlong(const int* board, int square, int step) {
    int t = square + step;
    while (board[t] == kEmpty) t += step;
    return board[t];
}

// ---------------------------------------------------------------- distances

// Index 0..63 of an on-board square in square-set order (file a rank 1 is 0,
// a2 is 1, ..., h8 is 63); 0 for border squares.
constexpr std::array<std::uint8_t, 120> makeSquareIndex() {
    std::array<std::uint8_t, 120> t{};
    for (int i = 0; i < 64; ++i) t[squareOf(2 + i / 8, 1 + i % 8)] = static_cast<std::uint8_t>(i);
    return t;
}
inline constexpr std::array<std::uint8_t, 120> kSquareIndex = makeSquareIndex();

// The king-move (Chebyshev) distance and the smaller of the file and rank
// distances between two on-board squares, by their indices. One square's
// row is 64 bytes, a single cache line, so the terms that measure many
// pieces against one king read one line instead of rows of the 120 x 120
// tables.
struct SquareDistances {
    std::uint8_t chebyshev[64][64];
    std::uint8_t smaller[64][64];
};
constexpr SquareDistances makeSquareDistances() {
    SquareDistances t{};
    for (int a = 0; a < 64; ++a)
        for (int b = 0; b < 64; ++b) {
            const int df = a / 8 > b / 8 ? a / 8 - b / 8 : b / 8 - a / 8;
            const int dr = a % 8 > b % 8 ? a % 8 - b % 8 : b % 8 - a % 8;
            t.chebyshev[a][b] = static_cast<std::uint8_t>(df > dr ? df : dr);
            t.smaller[a][b] = static_cast<std::uint8_t>(df < dr ? df : dr);
        }
    return t;
}
alignas(64) inline constexpr SquareDistances kSquareDistances = makeSquareDistances();

// King moves between two on-board squares.
inline int kingDistance(int a, int b) {
    assert(isOnBoardSquare(a) && isOnBoardSquare(b));
    return kSquareDistances.chebyshev[kSquareIndex[a]][kSquareIndex[b]];
}
