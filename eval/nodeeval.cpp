// Node evaluation.
#include "eval/nodeeval.h"

#include "board/board.h"

int maxStell = 75;

// Scaffolding until the static evaluation exists: the material balance from
// the view of the side to move.
int evaluate(int* board, int side, int /*ply*/) { return board[kMaterialBalance] * side; }
