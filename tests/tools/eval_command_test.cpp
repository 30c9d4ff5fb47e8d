// The tool's eval subcommand: line format, and groups that add up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/tool.h"

namespace {

// The lines of a run, each split into its first word and the rest.
struct ToolLines {
    // Kept in output order, because the tests address lines by index.
    std::vector<std::pair<std::string, std::string>> lines;
    int exitCode;
};

// Cuts the output at newlines, then each line at its first space: "hung 1 0" becomes {"hung", "1
// 0"}. A line without a space gets an empty second part.
ToolLines runToolLines(const std::string& args) {
    const ToolRun r = runTool(args);
    ToolLines run{{}, r.exitCode};
    std::size_t start = 0;
    while (start < r.out.size()) {
        std::size_t end = r.out.find('\n', start);
        // A last line without a newline still counts.
        if (end == std::string::npos) end = r.out.size();
        const std::string line = r.out.substr(start, end - start);
        const std::size_t space = line.find(' ');
        run.lines.emplace_back(line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1));
        start = end + 1;
    }
    return run;
}

TEST(EvalCommand, TermGroupsAddUpToThePositionalScore) {
    const ToolLines run = runToolLines("eval '2kr3r/ppp2ppp/2n5/2b1p3/4P1q1/2NP1N2/PPP2PPP/R2QR1K1 w - - 0 12'");
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<std::string> names = {"positional", "evaluate", "hung",    "attack",  "knights", "bishops",
                                            "rooks",      "queens",   "pawns",   "passed",  "king",    "hanging",
                                            "trade"};
    // Must hold before the loop indexes run.lines by the positions in names.
    ASSERT_EQ(run.lines.size(), names.size());
    int sum = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(run.lines[i].first, names[i]);
        // The first three lines are totals and the hung counts; the ten groups from "attack" on
        // make up the sum.
        if (i >= 3) sum += std::stoi(run.lines[i].second);
    }
    const int positional = std::stoi(run.lines[0].second);
    EXPECT_EQ(sum, positional);
    // White has a pawn and a knight for the bishop: 95 up, and to move.
    EXPECT_EQ(std::stoi(run.lines[1].second), positional + 95);
}

// The bishop on b7 attacks the undefended knight on e4, while nothing attacks the bishop: one for
// White, none for Black.
TEST(EvalCommand, HungCountsWhiteThenBlack) {
    const ToolLines run = runToolLines("eval '4k3/1b6/8/8/4N3/8/8/4K3 w - - 0 1'");
    ASSERT_GE(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[2].first, "hung");
    EXPECT_EQ(run.lines[2].second, "1 0");
}

TEST(EvalCommand, RecogniserIsTheOnlyGroup) {
    const ToolLines run = runToolLines("eval '8/8/8/8/8/3k4/8/K1BN4 b - - 0 1'");
    ASSERT_EQ(run.exitCode, 0);
    // Positional, evaluate and hung, then the recogniser in place of the ten groups.
    ASSERT_EQ(run.lines.size(), 4u);
    EXPECT_EQ(run.lines[3].first, "recogniser");
    EXPECT_EQ(run.lines[3].second, run.lines[0].second);
    // Black to move: the value turns, material 655 for White included.
    EXPECT_EQ(std::stoi(run.lines[1].second), -(std::stoi(run.lines[0].second) + 655));
}

TEST(EvalBenchCommand, ReportsTheRateAndAStableChecksum) {
    const ToolLines a = runToolLines("evalbench 3");
    const ToolLines b = runToolLines("evalbench 5");
    ASSERT_EQ(a.exitCode, 0);
    ASSERT_EQ(a.lines.size(), 4u);
    EXPECT_EQ(a.lines[0].second, "48");  // 16 positions, 3 rounds
    EXPECT_EQ(a.lines[2].first, "evaluations");
    // The rate is the last word of the line, so the text after the final space is parsed.
    EXPECT_GT(std::stod(a.lines[2].second.substr(a.lines[2].second.rfind(' '))), 0.0);
    // Compares name and value; 3 and 5 rounds must agree.
    EXPECT_EQ(a.lines[3], b.lines[3]);  // the checksum is per round
    EXPECT_EQ(runTool("evalbench 0").exitCode, 2);
}

TEST(EvalCommand, BadInput) {
    EXPECT_EQ(runTool("eval 'not a fen'").exitCode, 2);
    EXPECT_EQ(runTool("eval").exitCode, 2);
}

}  // namespace
