// What the term files read of the evaluation in progress: each side's phase
// index, and the per-ply mark of an exact ending. The evaluation
// (eval/evaluate.cpp) defines and sets them; the pawn terms scale by the
// phase, the recognisers set the mark, and the search reads it.
#pragma once

#include "board/board.h"

// 1 at a ply whose last evaluation came from an endgame recogniser or was a
// pure pawn ending; the search reads it.
extern thread_local constinit int exakteEndspielWertung[kMaxPly];

// Phase indices of the current evaluation (see phaseIndex).
extern thread_local constinit int phaseWhite, phaseBlack;

// 0 with all pieces (3310), 10 below 660, else (3310 - material) / 250.
int phaseIndex(int pieceMaterial);
