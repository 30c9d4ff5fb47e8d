// The interrupt flags and the ponder search's question whether the opponent's
// move has come. They live below the frontend, which sets the flags from its
// signal handlers, so that the clock reads them without reaching up.
#include "timectl/interrupt.h"

#include <poll.h>

volatile std::sig_atomic_t bBeendenAngefordert = 0;
volatile std::sig_atomic_t bUnterbrechungErhalten = 0;

// Polls standard input without waiting.
bool eingabeWartet() {
    pollfd p{0, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
}

// SIGTERM, SIGINT or waiting input ends a ponder search.
bool ponderShouldStop() { return bBeendenAngefordert || bUnterbrechungErhalten || eingabeWartet(); }
