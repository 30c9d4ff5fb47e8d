// The output routines that the search and the time control call: the move
// notation, the thinking line, the move announcement, the mate result, the
// analysis line, the log stream, and the few console screen routines they use.
// The lower floors include it instead of the front end's own headers, so it
// declares only what they call; each group below names the file that defines
// it, whose own header adds what only the front end uses.
#pragma once

#include <cstdio>

// ------------------------------------------ defined in frontend/console.cpp

// Formatted output of code page 437 text in the console's character set.
void writeFormatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

void setColours(int background, int foreground);
// Cursor to (column, row), clear to end of line, then the text. Column and
// row count from 1.
void textAn(int column, int row, const char* text);

// Draws the board frame, the pieces and the program name.
void brettZeichnen(const int* board);

// Writes a score as +pp.hh or -pp.hh at (1, 23), then a line end.
void showScore(int score);

// ------------------------------------------ defined in frontend/display.cpp

// The statistics block of rows 1 to 10 from column 40: moves of the period,
// times in seconds (used, total, this move, normal, buffer, remaining), nodes
// and nodes per second, then the node and extension counters and the table fill.
struct TimeStatistics {
    int moveNumber, movesPerPeriod;
    unsigned long usedSeconds, totalSeconds, thisMoveSeconds, normal, bufferSeconds, remainingSeconds;
    long nodeLimit;
    unsigned long nodesPerSecond;
};
void showStatisticsBlock(const TimeStatistics& s);

// The principal variation (row 1 of HVar, at most 31 moves) at (9, 23).
void showPrincipalVariation();

// Search progress on row 22: the depth, the fail mark, the root move's number and the root move.
void showDepth(int depth);
void showFailMark(const char* mark);
void showRootMoveNumber(int number);
void showRootMove(int move);

// ------------------------------------------ defined in frontend/xboard.cpp

// Writes `move` in coordinate notation (four blanks for 0) to `stream`.
void zugAusgeben(int move, std::FILE* stream);

// Announces the computer's move as "%d. ... " and the move.
void zugAnsagen(int move);

// The result line of a mate the computer gives; `side` is the computer's colour.
void mattMelden(int score, int side);

// ------------------------------------------ defined in frontend/dialect.cpp,
// passed to the output of the dialect chosen (XBoard's or UCI's)

// The thinking line: depth, score, time, nodes, ponder move, variation.
void denkZeile(int depth, int score);

// The search begins root move `move`, number `number` of the root list: the
// progress that the status line and the interfaces show.
void rootMoveStarted(int number, int move);

// ------------------------------------------ defined in frontend/logs.cpp

// The log stream, or null when logging is off.
extern std::FILE* pLogFile;

// The analysis line "Tiefe %d: ..." to `stream`.
void writeAnalysisLine(std::FILE* stream, int depth, int score);

// The number of a move in the log as chess numbers it: "\n12. " before a
// move of White, "\n12. ... " before one of Black (`mover`), for half-move
// `halfMove` of the game record.
void logMoveNumber(std::FILE* stream, int mover, int halfMove);

// 1 while a test suite runs: analysis lines also go to pAnalysisFileOut.
extern int bAnalysisToFile;
extern std::FILE* pAnalysisFileIn;
extern std::FILE* pAnalysisFileOut;

// The statistics lines after a searched move or a test position.
void writeStatisticsLines(std::FILE* stream);
