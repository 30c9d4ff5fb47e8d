// What stops a search from outside: the program's end and, while pondering,
// the opponent's move. The frontend's signal handlers set the flags; the
// clock reads them at every clock reading.
#pragma once

#include <csignal>

// Set by SIGTERM: the program is to end as on "quit". The line input and the
// search's clock readings look at it.
extern volatile std::sig_atomic_t bBeendenAngefordert;
// Set by SIGINT, which a GUI sends just before it passes on the opponent's
// move; a ponder search ends on it. Cleared when a ponder search begins.
extern volatile std::sig_atomic_t bUnterbrechungErhalten;

// True when input is waiting on standard input (or standard input has ended),
// without reading any of it.
bool eingabeWartet();

// True when a ponder search should end now: the opponent's move is coming
// (SIGINT or waiting input) or the program is to end.
bool ponderShouldStop();
