// The UCI dialect: its command loop and its output, on the same search, clock
// and game record as the XBoard dialect.
#pragma once

// Runs the UCI dialect for the rest of the program, once the first line has
// been "uci": answers it, then reads commands until "quit" or the end of input.
[[noreturn]] void uciLoop();

// The info line of a new best root move (or of the finished search): depth,
// the deepest ply reached, the line's number when several are shown, score in
// centipawns or as a mate in moves, nodes, speed, table fill, time, variation.
void uciInfoLine(int depth, int score);

// The root move `move`, number `number` of the root list, is searched next:
// an info line with currmove and currmovenumber once the search has run a
// second.
void uciCurrmove(int number, int move);

// The number of entries for a table of at most `megabytes` MiB: the largest
// power of two whose entries fit, at least 2.
unsigned long long uciTableEntries(long megabytes);
