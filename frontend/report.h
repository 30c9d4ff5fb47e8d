// The output routines that the search and the time control call: the move
// notation, the thinking line, the move announcement, the mate result, the
// analysis line, and the console screen routines.
#pragma once

#include <cstdio>

#include "frontend/console.h"

// Writes `move` in coordinate notation (four blanks for 0) to `stream`.
void zugAusgeben(int move, std::FILE* stream);

// The thinking line: depth, score, time, nodes, ponder move, variation.
void denkZeile(int depth, int score);

// Announces the computer's move as "%d. ... " and the move.
void zugAnsagen(int move);

// The result line of a mate the computer gives; `side` is the computer's colour.
void mattMelden(int score, int side);

// The analysis line "Tiefe %d: ..." to `stream`.
void analyseZeile(std::FILE* stream, int depth, int score);

// 1 while a test suite runs: analysis lines also go to pAnalysisFileOut.
extern int bAnalysisToFile;
extern std::FILE* pAnalysisFileIn;
extern std::FILE* pAnalysisFileOut;
