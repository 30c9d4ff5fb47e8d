// The log file: a transcript of the input lines and the moves. The analysis
// and statistics lines (declared in report.h) are written here too.
#pragma once

#include <cstdio>

// pLogFile, which the search writes the computer's moves to.
#include "frontend/report.h"

// Creates the log file under a new unique name "morvik-XXXXXX.log" in the
// working directory; switches logging off when that fails.
void logDateiAnlegen();

// Writes an input line and a line end to the log.
void logEingabe(const char* line);

// Writes the opponent's move of half-move spielzugnr to the log.
void logGegnerZug(int move);
