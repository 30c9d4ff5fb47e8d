// Start-up: dialect, banner, settings report, exit codes, end of input.
#include <gtest/gtest.h>

#include "harness.h"

TEST(Startup, QuitEndsWithCodeZero) {
    const ProgrammLauf lauf = morvikStarten("quit\n");
    EXPECT_EQ(lauf.exitCode, 0);
}
