// Checks the fuzz targets share: the engine's moves against the reference
// generator's, a move the engine played against the position it was played in.
#pragma once

#include "fuzz/reference.h"

namespace fuzz {

// The engine's previous move in the game record, which decides en passant
// at ply 1 (0 at the start of a game).
int previousMove();

// The reference position of `board` with the game record's previous move;
// stops with a finding when the board holds no position the reference can read.
ref::Position referenceOf(const int* board);

// Generates the legal moves of `board` at ply 1 as the command loop does and
// stops with a finding unless they are exactly the reference generator's
// (promotions counted once: the engine's move code names no piece). The
// board must be consistent, and each move is then made on a copy, where the
// move maker's assertion demands that it stays so.
void sameMovesAsReference(int* board);

// Stops with a finding unless `move` (an engine move code) is legal in `p`.
void legalInReference(const ref::Position& p, int move, const char* what);

}  // namespace fuzz
