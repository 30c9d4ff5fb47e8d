// A chess move generator of its own for the fuzz targets' checks: a plain
// 8x8 board, legal moves by trying each pseudo-legal move and looking at the
// king. It shares nothing with the engine's board code but the move codes it
// converts to, so that a move the engine calls legal is judged by a second
// opinion.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ref {

// Squares 0..63: file + 8 * rank, a1 = 0, h8 = 63.
struct Position {
    char square[64] = {};  // 0 empty; "PNBRQK" White, "pnbrqk" Black
    bool whiteToMove = true;
    bool castle[4] = {};  // White short, White long, Black short, Black long
    int enPassant = -1;   // the square a pawn has just passed over, or -1
    // Pawns on their second rank that may not double-step: the engine's
    // board records say so by the pawn's code, which a position file sets.
    std::uint64_t noDoubleStep = 0;
};

struct Move {
    int from = 0, to = 0;
    char promotion = 0;  // 'q', 'r', 'b', 'n' for a pawn reaching its last rank
};

// The position of an engine board record: squares from the 10x12 words, the
// side to move, castling rights where king and rook carry their unmoved codes
// on their start squares, and the en-passant square when `previousMove` (an
// engine move code, 0 for none) was a pawn's double step; a pawn on its
// second rank with the moved code may not double-step. False when a word
// holds no piece code or a side has not exactly one king.
bool fromBoard(const int* board, int previousMove, Position* out);

// Parses a FEN (placement, side, castling, en passant; the clocks ignored).
// Castling letters need their king and rook on the start squares.
bool fromFen(std::string_view fen, Position* out);

std::vector<Move> legalMoves(const Position& p);
bool inCheck(const Position& p);
void play(Position& p, const Move& m);

// The engine's move code of a move: from and to as 10x12 squares.
int engineCode(const Move& m);
// The 10x12 square of a square 0..63, and back (-1 for none).
int engineSquare(int square);
int squareOfEngine(int engine);

// The legal move that UCI text ("e2e4", "e7e8q") names, with a missing
// promotion letter read as a queen; false when none does.
bool uciMove(const Position& p, std::string_view text, Move* out);

std::string moveText(const Move& m);

}  // namespace ref
