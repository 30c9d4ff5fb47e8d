// The tool's eval subcommand: line format, and groups that add up.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct ToolRun {
    std::vector<std::pair<std::string, std::string>> lines;  // first word, rest
    int exitCode;
};

ToolRun runTool(const std::string& args) {
    ToolRun run{{}, -1};
    const std::string command = std::string(MORVIK_TOOL_PATH) + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        const std::size_t space = line.find(' ');
        run.lines.emplace_back(line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1));
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(EvalCommand, TermGroupsAddUpToThePositionalScore) {
    const ToolRun run = runTool("eval '2kr3r/ppp2ppp/2n5/2b1p3/4P1q1/2NP1N2/PPP2PPP/R2QR1K1 w - - 0 12'");
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<std::string> names = {"positional", "evaluate", "hung",    "attack",  "knights", "bishops",
                                            "rooks",      "queens",   "pawns",   "passed",  "king",    "hanging",
                                            "trade"};
    ASSERT_EQ(run.lines.size(), names.size());
    int sum = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(run.lines[i].first, names[i]);
        if (i >= 3) sum += std::stoi(run.lines[i].second);
    }
    const int positional = std::stoi(run.lines[0].second);
    EXPECT_EQ(sum, positional);
    // White has a pawn and a knight for the bishop: 95 up, and to move.
    EXPECT_EQ(std::stoi(run.lines[1].second), positional + 95);
}

TEST(EvalCommand, HungCountsWhiteThenBlack) {
    const ToolRun run = runTool("eval '4k3/1b6/8/8/4N3/8/8/4K3 w - - 0 1'");
    ASSERT_GE(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[2].first, "hung");
    EXPECT_EQ(run.lines[2].second, "1 0");
}

TEST(EvalCommand, RecogniserIsTheOnlyGroup) {
    const ToolRun run = runTool("eval '8/8/8/8/8/3k4/8/K1BN4 b - - 0 1'");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 4u);
    EXPECT_EQ(run.lines[3].first, "recogniser");
    EXPECT_EQ(run.lines[3].second, run.lines[0].second);
    // Black to move: the value turns, material 655 for White included.
    EXPECT_EQ(std::stoi(run.lines[1].second), -(std::stoi(run.lines[0].second) + 655));
}

TEST(EvalBenchCommand, ReportsTheRateAndAStableChecksum) {
    const ToolRun a = runTool("evalbench 3");
    const ToolRun b = runTool("evalbench 5");
    ASSERT_EQ(a.exitCode, 0);
    ASSERT_EQ(a.lines.size(), 4u);
    EXPECT_EQ(a.lines[0].second, "48");  // 16 positions, 3 rounds
    EXPECT_EQ(a.lines[2].first, "evaluations");
    EXPECT_GT(std::stod(a.lines[2].second.substr(a.lines[2].second.rfind(' '))), 0.0);
    EXPECT_EQ(a.lines[3], b.lines[3]);  // the checksum is per round
    EXPECT_EQ(runTool("evalbench 0").exitCode, 2);
}

TEST(EvalCommand, BadInput) {
    EXPECT_EQ(runTool("eval 'not a fen'").exitCode, 2);
    EXPECT_EQ(runTool("eval").exitCode, 2);
}

}  // namespace
