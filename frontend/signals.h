// The signals a chess GUI sends. The flags they set, and the ponder search's
// question whether the opponent has spoken, are declared on the clock's floor.
#pragma once

#include "timectl/interrupt.h"

// Installs the handlers: in XBoard mode SIGINT only sets its flag (it never
// ends the program; at the console Ctrl-C still does), SIGTERM sets its flag
// and interrupts a blocked read.
void installSignalHandlers();
