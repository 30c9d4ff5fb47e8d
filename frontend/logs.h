// The log file: a transcript of the input lines and the moves. The analysis
// and statistics lines (declared in report.h) are written here too.
#pragma once

#include <cstdio>

// pLogFile, which the search writes the computer's moves to.
#include "frontend/report.h"

// Creates the log file under a new unique name "morvik-XXXXXX.log" in the
// working directory; switches logging off when that fails.
void createLogFile();

// Writes an input line and a line end to the log.
void logInput(const char* line);

// The chess move number of half-move `halfMove` (counted from 1 in the game
// record) played by `mover`: White's moves count up from 1 when the record
// starts with White to move, and Black's first move is number 1 when it
// starts with Black.
int fullMoveNumber(int mover, int halfMove);

// Writes the opponent's move of half-move spielzugnr to the log.
void logOpponentMove(int move);
