// What the search and the front end see of the evaluation.
#pragma once

// Largest absolute positional score of the full evaluation so far, plus 30.
extern int maxStell;

// The full evaluation from the view of `side` (1 White, -1 Black) to move.
int evaluate(const int* board, int side, int ply);

// Score of a search node from the view of `side` to move.
int evaluateNode(const int* board, int side, int alpha, int beta, int ply, int depth);
