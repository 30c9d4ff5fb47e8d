// Protocol lines of the XBoard dialect that only the front end writes.
#pragma once

#include <cstdio>

// While set, the thinking lines are not written (a search the user did not
// ask to watch, such as the one behind a hint).
extern bool thinkingLinesOff;

// The start banner that precedes the settings report.
void xboardBanner();

// The feature lines that answer "protover".
void featureLines();

// The greeting after "new".
void kibitzGreeting();

// The status line of analysis mode for the running (or last) search:
// "stat01: " with the time in hundredths of a second, the nodes, the depth,
// the root moves still to be searched in this iteration and all root moves.
void statusLine();

// The search begins root move number `number` of the root list (the move
// itself is not shown): the status line counts the root moves left from it.
void rememberRootMoveNumber(int number, int move);

// The thinking line: depth, score, time in centiseconds, nodes, the ponder
// move in parentheses while pondering, the variation.
void xboardThinkingLine(int depth, int score);

// Tells the GUI that the position of an edit was refused and the game goes
// on from the old one: "tellusererror Illegal position".
void reportPositionRefused();

// Row 1 of HVar from column 1 to `stream`: the first entry always (four
// blanks for none), then every following non-zero entry, each followed by a
// blank. Thinking lines and analysis lines share it.
void writeVariation(std::FILE* stream);
