// The alpha-beta node search: the root of an iteration and every node above
// the horizon (the quiescence search below it is search/quiesce.h).
#pragma once

#include "search/nodekinds.h"

// Searches one node; returns its score from the view of `side` to move.
int alphaBeta(int* board, int side, int ply, int depth, int horizon, int alpha, int beta, int credit, int kind);

// Searches the root of an iteration (ply 1, horizon aktRechenTiefe).
int rootSearch(int* board, int side, int depth, int rootAlpha, int rootBeta, int kind);
