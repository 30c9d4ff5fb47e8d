// Signal handlers: each only sets a flag that the program looks at where it
// can act on it safely.
#include "frontend/signals.h"

#include <csignal>

#include "frontend/options.h"

namespace {

void onSigterm(int) { bBeendenAngefordert = 1; }

void onSigint(int) { bUnterbrechungErhalten = 1; }

void setHandler(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void installSignalHandlers() {
    // SIGINT restarts interrupted calls: it must not look like the end of
    // input. At the console Ctrl-C keeps ending the program.
    if (bXBoard) setHandler(SIGINT, onSigint, SA_RESTART);
    // SIGTERM does not, so that a read waiting for input returns at once.
    setHandler(SIGTERM, onSigterm, 0);
}
