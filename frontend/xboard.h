// Protocol lines of the XBoard dialect that only the front end writes.
#pragma once

#include <cstdio>

// The start banner that precedes the settings report.
void xboardBanner();

// The six feature lines that answer "protover".
void featureZeilen();

// The greeting after "new".
void kibitzGruss();

// Tells the GUI that the position of an edit was refused and the game goes
// on from the old one: "tellusererror Illegal position".
void stellungAbgelehntMelden();

// Row 1 of HVar from column 1 to `stream`: the first entry always (four
// blanks for none), then every following non-zero entry, each followed by a
// blank. Thinking lines and analysis lines share it. The line ends at the
// first move that is not legal in turn from brett.
void variationAusgeben(std::FILE* stream);

// How many moves at the start of row 1 of HVar are legal in turn from brett.
// A new best move of a node takes the line of its child, and a child that
// returned without a line of its own leaves the one an earlier search put
// there: what follows is no line of this position. Called while the search
// reports from its root (board, keys and the search's move lists unchanged).
int legalLineLength();
