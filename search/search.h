// The alpha-beta node search and the quiescence search.
#pragma once

#include <cstdint>

#include "board/scores.h"

// Node kinds: 1 principal-variation (re-)search or verification, 2 null window.
constexpr int kPvNode = 1;
constexpr int kNullWindowNode = 2;

// Static value before the evaluation ran, from the side to move's view (the
// mate and infinity scores are in board/scores.h).
constexpr int kNoStaticValue = -11000;  // static value before the evaluation ran

// Searches one node; returns its score from the view of `side` to move.
int alphaBeta(int* board, int side, int ply, int depth, int horizon, int alpha, int beta, int credit, int kind);

// Searches the root of an iteration (ply 1, horizon aktRechenTiefe).
int rootSearch(int* board, int side, int depth, int rootAlpha, int rootBeta, int kind);

// Captures and promotions below the horizon, all evasions in check sequences.
int quiesce(int* board, int side, int ply, int horizon, int alpha, int beta, int credit, int kind);
