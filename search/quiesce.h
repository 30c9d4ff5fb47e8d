// The quiescence search below the horizon of the alpha-beta search.
#pragma once

// Captures and promotions below the horizon, all evasions in check sequences.
// `kind` is a node kind of search/alphabeta.h.
int quiesce(int* board, int side, int ply, int horizon, int alpha, int beta, int credit, int kind);
