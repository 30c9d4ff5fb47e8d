// Counting move paths the way the engine generates legal moves: full
// generation, the legality filter, moves made on board copies and written
// into the game record as the search writes them.
#pragma once

#include <cstdint>

// Number of legal move paths of length `depth` (1..49) from `board` at `ply`
// (1 for the root). Leaf plies are counted from the filtered list without
// making the moves.
std::uint64_t perft(const int* board, int depth, int ply = 1);

// Calls `visit(move, count)` for every root move in generation order and
// returns the total of perft(depth) over them.
std::uint64_t perftDivide(const int* board, int depth, void (*visit)(int move, std::uint64_t count, void* context),
                          void* context);

// Walks every move path of length `depth` from `board` and compares the
// incrementally updated keys with keys computed from scratch after each move.
// On the first mismatch writes the path (ply 1 first, 0-terminated) to
// `failingPath` (room for depth + 1 moves) and returns false.
bool keysAgreeAlongPaths(const int* board, int depth, int* failingPath);
