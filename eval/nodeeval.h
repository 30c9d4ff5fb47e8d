// What the search and the front end see of the evaluation: the full
// evaluation with its cache, and the node evaluation with the lazy estimate
// and the draw rule for too little material. Scores are from the view of
// the side to move and include material.
#pragma once

#include <cstdint>

#include "board/movegen.h"

// Largest absolute positional score of the full evaluation so far, plus 30.
extern thread_local constinit int maxStell;
// Positional part (White's view, material excluded) of the last score
// produced at each ply; the lazy estimate of a node starts from its parent's.
extern thread_local constinit int plyStell[kMaxPly];

// Looks the current position (hashkey, hashbd) up in the evaluation cache of
// `row` (1 White to move, 0 Black). On a hit writes the stored score to
// *value and returns 1.
int probeEvalCache(int row, int* value);

// Stores `value` for the current position in the cache of `row`.
void storeEvalCache(int row, int value);

// Full evaluation through the cache, from the view of `side` (1 White, -1
// Black) to move: positional score plus material, opposite-coloured bishop
// endings halved. Updates maxStell. A cache hit leaves hung,
// exakteEndspielWertung and the last-bishop squares as they were.
int evaluate(const int* board, int side, int ply);

// Score of a search node (`ply` 1..50, window alpha..beta, remaining
// `depth`) from the view of `side` to move: the cache, the lazy estimate far
// outside the window, or the full evaluation; then 0 when the side ahead has
// only a knight, a bishop or two knights and no pawns.
int evaluateNode(const int* board, int side, int alpha, int beta, int ply, int depth);
