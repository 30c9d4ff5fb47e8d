// Signal handlers: each only sets a flag that the program looks at where it
// can act on it safely.
#include "frontend/signals.h"

#include <csignal>

#include "frontend/options.h"

namespace {

void beiSigterm(int) { bBeendenAngefordert = 1; }

void beiSigint(int) { bUnterbrechungErhalten = 1; }

void handlerSetzen(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void signaleEinrichten() {
    // SIGINT restarts interrupted calls: it must not look like the end of
    // input. At the console Ctrl-C keeps ending the program.
    if (bXBoard) handlerSetzen(SIGINT, beiSigint, SA_RESTART);
    // SIGTERM does not, so that a read waiting for input returns at once.
    handlerSetzen(SIGTERM, beiSigterm, 0);
}
