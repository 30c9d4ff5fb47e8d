// Pawn terms of the evaluation: structure per pawn, and the passed-pawn sums
// that the evaluation adds after its walk.
#pragma once

#include "eval/attackmap.h"

// Passed-pawn terms: White's added to whitePassedSum, Black's subtracted
// from blackPassedSum.
extern int whitePassedSum;
extern int blackPassedSum;
// By file digit (2..9 = a..h): the highest rank of a White passed pawn and
// the lowest rank of a Black passed pawn on the file, 0 when none.
extern int whitePassedRank[10];
extern int blackPassedRank[10];

// Clears the passed-pawn sums and file records before an evaluation.
void clearPassedPawns();

// Terms of the pawn on `square` from White's view, after the attack pass;
// the passed-pawn terms go to the sums instead.
int pawnTerms(const int* board, int square, const BishopColours& bishops);

// Adds the pair terms of connected far-advanced passers to the sums and
// returns whitePassedSum + blackPassedSum.
int passedPawnClosing();
