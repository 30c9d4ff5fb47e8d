// Node evaluation.
#include "eval/nodeeval.h"

#include "board/board.h"

int maxStell = 75;

// Scaffolding until the static evaluation exists: the material balance from
// the view of the side to move.
int evaluate(const int* board, int side, int /*ply*/) { return board[kMaterialBalance] * side; }

int evaluateNode(const int* board, int side, int, int, int ply, int) { return evaluate(board, side, ply); }
