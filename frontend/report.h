// The output routines that the search and the time control call.
#pragma once

#include <cstdio>

// The thinking line: depth, score, time, nodes, ponder move, variation.
void denkZeile(int depth, int score);
// Announces the computer's move as "%d. ... " and the move.
void zugAnsagen(int move);
// The result line of a mate the computer gives; `side` is the computer's colour.
void mattMelden(int score, int side);
// Writes `move` in coordinate notation (four blanks for 0) to `stream`.
void zugAusgeben(int move, std::FILE* stream);
// The analysis line to `stream`.
void analyseZeile(std::FILE* stream, int depth, int score);
// 1 while a test suite runs: analysis lines also go to pAnalysisFileOut.
extern int bAnalysisToFile;
extern std::FILE* pAnalysisFileOut;
extern std::FILE* pLogFile;
// Console screen: principal variation, progress on row 22, score on row 23.
void hauptvarianteZeigen();
void tiefeZeigen(int depth);
void failMarkeZeigen(const char* mark);
void wurzelZugNummerZeigen(int number);
void wurzelZugZeigen(int move);
void wertungZeigen(int score);
// The statistics lines after a searched move.
void statistikZeilen(std::FILE* stream);
