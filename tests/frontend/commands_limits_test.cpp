// The limits a GUI sets for the computer's move: "st" (seconds per move) and
// "sd" (the deepest iteration until "new"), through the real program.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "harness.h"

namespace {

// The deepest iteration among the thinking lines of `out` from `from` on.
int deepestIteration(const std::string& out, std::size_t from = 0) {
    int deepest = 0;
    for (const std::string& line : linesOf(out.substr(from))) {
        std::istringstream words(line);
        int depth = 0, score = 0;
        long time = 0, nodes = 0;
        if (line.size() > 4 && line[0] == ' ' && (words >> depth >> score >> time >> nodes) && depth > deepest)
            deepest = depth;
    }
    return deepest;
}

// The longest thinking time (hundredths) among the thinking lines of `out`,
// or -1 when there are none.
long longestThinkingTime(const std::string& out) {
    long longest = -1;
    for (const std::string& line : linesOf(out)) {
        std::istringstream words(line);
        int depth = 0, score = 0;
        long time = 0, nodes = 0;
        if (line.size() > 4 && line[0] == ' ' && (words >> depth >> score >> time >> nodes) && time > longest)
            longest = time;
    }
    return longest;
}

}  // namespace

// "sd 3" ends the deepening after depth 3 even with a minute to think; "new"
// lifts the limit, and a short move then goes deeper.
TEST(GuiLimits, SdCapsTheDepthUntilNew) {
    const ProgramRun programRun =
        runMorvik("easy\nlevel 1 600 0\nsd 3\nforce\ne2e4\ngo\nnew\nlevel 1 3 0\nforce\ne2e4\ngo\nquit\n");
    ASSERT_EQ(programRun.exitCode, 0);
    const std::size_t second = programRun.output.find("kibitz Hello");
    ASSERT_NE(second, std::string::npos) << programRun.output;
    EXPECT_EQ(deepestIteration(programRun.output.substr(0, second)), 3) << programRun.output;
    EXPECT_GT(deepestIteration(programRun.output, second), 3) << programRun.output;
}

// A fractional increment counts: 30 s + 0.3 s plans a tenth of a second more
// than a thirtieth of the clock (1.3 s, shown as 1 s), where the increment
// read as 0 planned a fortieth (0.7 s, shown as 0).
TEST(GuiLimits, AFractionalIncrementCountsInTheNormalTime) {
    struct Case {
        const char* level;
        const char* status;
    };
    for (const Case& c : {Case{"level 0 0:30 0.3\n", "Normal: 1  Puffer: 0  Gesamt: 30"},
                          Case{"level 0 0:30 0\n", "Normal: 0  Puffer: 0  Gesamt: 30"}}) {
        const ProgramRun programRun = runMorvik(std::string(c.level) + "zieh\nquit\n", "console");
        ASSERT_EQ(programRun.exitCode, 0) << c.level;
        EXPECT_NE(programRun.output.find(c.status), std::string::npos) << c.level << programRun.output;
    }
}

// "st 1" gives every move one second: the console's status block shows the
// normal time and the period of the move in seconds.
TEST(GuiLimits, StSetsAFixedTimePerMove) {
    const ProgramRun programRun = runMorvik("st 1\nzieh\nquit\n", "console");
    ASSERT_EQ(programRun.exitCode, 0);
    EXPECT_NE(programRun.output.find("Normal: 1  Puffer: 0  Gesamt: 1"), std::string::npos) << programRun.output;
}

// The GUI's clock bounds every move, whatever the increment: 1 s + 1 s with
// a second on the clock takes at most half of it less the transmission
// reserve (it took the whole second), a clock below the increment or one that
// has run out moves at once. "st 1" ends before the second is up.
TEST(GuiLimits, TheClockBoundsAMoveWhateverTheIncrement) {
    struct Case {
        const char* lines;
        long mostHundredths;
    };
    // Thinking times count in tenths; the bounds leave a busy machine room
    // (the faults took 100, 50 and 100 hundredths).
    const Case cases[] = {{"level 0 0:01 1\ntime 100\notim 100\n", 60},
                          {"level 0 0:01 1\ntime 50\notim 100\n", 30},
                          {"level 0 1 0\ntime -100\notim 100\n", 10},
                          {"st 1\ntime 100\notim 100\n", 95}};
    for (const Case& c : cases) {
        const ProgramRun programRun = runMorvik(std::string("easy\npost\n") + c.lines + "force\ne2e4\ngo\nquit\n");
        ASSERT_EQ(programRun.exitCode, 0) << c.lines;
        EXPECT_NE(programRun.output.find("1. ... "), std::string::npos) << c.lines << programRun.output;
        const long longest = longestThinkingTime(programRun.output);
        EXPECT_GE(longest, 0) << c.lines << programRun.output;
        EXPECT_LE(longest, c.mostHundredths) << c.lines << programRun.output;
    }
}
