// The program started inside the test process, in the XBoard dialect (no
// screen), for the front end's tests that call its routines directly.
#pragma once

#include <gtest/gtest.h>

#include "board/board.h"
#include "frontend/game.h"
#include "frontend/options.h"
#include "frontend/startup.h"

// Presets the options, initialises the program on brett and, with `newGame`,
// begins a new game, whose board drawing is kept off the test output.
inline void startInProcess(bool newGame) {
    presetOptions();
    bXBoard = 1;
    startInitialisierung(brett);
    if (!newGame) return;
    testing::internal::CaptureStdout();
    neuesSpiel(brett);
    testing::internal::GetCapturedStdout();
}
