// The limits a GUI sets for the computer's move: "st" (seconds per move) and
// "sd" (the deepest iteration until "new"), through the real program.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "harness.h"

namespace {

// The deepest iteration among the thinking lines of `out` from `from` on.
int tiefsteIteration(const std::string& out, std::size_t from = 0) {
    int deepest = 0;
    for (const std::string& line : zeilenVon(out.substr(from))) {
        std::istringstream words(line);
        int depth = 0, score = 0;
        long time = 0, nodes = 0;
        if (line.size() > 4 && line[0] == ' ' && (words >> depth >> score >> time >> nodes) && depth > deepest)
            deepest = depth;
    }
    return deepest;
}

}  // namespace

// "sd 3" ends the deepening after depth 3 even with a minute to think; "new"
// lifts the limit, and a short move then goes deeper.
TEST(GuiLimits, SdCapsTheDepthUntilNew) {
    const ProgrammLauf lauf =
        morvikStarten("easy\nlevel 1 600 0\nsd 3\nforce\ne2e4\ngo\nnew\nlevel 1 3 0\nforce\ne2e4\ngo\nquit\n");
    ASSERT_EQ(lauf.exitCode, 0);
    const std::size_t second = lauf.ausgabe.find("kibitz Hello");
    ASSERT_NE(second, std::string::npos) << lauf.ausgabe;
    EXPECT_EQ(tiefsteIteration(lauf.ausgabe.substr(0, second)), 3) << lauf.ausgabe;
    EXPECT_GT(tiefsteIteration(lauf.ausgabe, second), 3) << lauf.ausgabe;
}

// "st 1" gives every move one second: the console's status block shows the
// normal time and the period of the move in seconds.
TEST(GuiLimits, StSetsAFixedTimePerMove) {
    const ProgrammLauf lauf = morvikStarten("st 1\nzieh\nquit\n", "console");
    ASSERT_EQ(lauf.exitCode, 0);
    EXPECT_NE(lauf.ausgabe.find("Normal: 1  Puffer: 0  Gesamt: 1"), std::string::npos) << lauf.ausgabe;
}
