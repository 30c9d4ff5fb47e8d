// The signals a chess GUI sends, and whether the opponent has spoken.
#pragma once

#include <csignal>

// Set by SIGTERM: the program is to end as on "quit". The line input and the
// search's clock readings look at it.
extern volatile std::sig_atomic_t bBeendenAngefordert;
// Set by SIGINT, which a GUI sends just before it passes on the opponent's
// move; a ponder search ends on it. Cleared when a ponder search begins.
extern volatile std::sig_atomic_t bUnterbrechungErhalten;

// Installs the handlers: in XBoard mode SIGINT only sets its flag (it never
// ends the program; at the console Ctrl-C still does), SIGTERM sets its flag
// and interrupts a blocked read.
void signaleEinrichten();

// True when input is waiting on standard input (or standard input has ended),
// without reading any of it.
bool eingabeWartet();

// True when a ponder search should end now: the opponent's move is coming
// (SIGINT or waiting input) or the program is to end.
bool ponderAbbrechen();
