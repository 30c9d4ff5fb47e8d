// The bench with search threads: one thread is the signature search, more
// threads count every thread's nodes, and bad arguments are refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/tool.h"

namespace {

// Holds one position's line of output. The defaults mark what was not read: a line that ends after
// the move leaves ms at -1, so a check for ms >= 0 fails on it.
struct BenchLine {
    std::uint64_t nodes = 0;
    std::string move;
    double ms = -1;
    std::uint64_t mainNodes = 0;
    int fields = 0;
};

struct Bench {
    std::vector<BenchLine> positions;
    std::uint64_t total = 0;
    int exitCode = 0;
};

// Every line but the total becomes a position, even a blank or malformed one, so the count of
// positions also catches stray output.
Bench bench(const std::string& args) {
    const ToolRun run = runTool("bench " + args);
    Bench b;
    b.exitCode = run.exitCode;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        if (line.rfind("total ", 0) == 0) {
            std::string word;
            words >> word >> b.total;
            continue;
        }
        BenchLine p;
        // Once a read fails the stream stays failed, so fields ends as 0, 2 or 4: "1200 e2e4"
        // gives 2, and 4 needs both further numbers.
        if (words >> p.nodes >> p.move) p.fields = 2;
        if (words >> p.ms >> p.mainNodes) p.fields = 4;
        b.positions.push_back(p);
    }
    return b;
}

TEST(BenchThreads, OneThreadIsTheSignatureSearchAndMoreThreadsCountAllNodes) {
    const Bench plain = bench("5");
    const Bench one = bench("5 --threads 1");
    const Bench three = bench("--threads 3 5");
    ASSERT_EQ(plain.exitCode, 0);
    // The sizes must agree before the loop, which uses one index for all three runs.
    ASSERT_EQ(plain.positions.size(), 32u);
    ASSERT_EQ(one.positions.size(), plain.positions.size());
    ASSERT_EQ(three.positions.size(), plain.positions.size());
    EXPECT_EQ(one.total, plain.total);
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < plain.positions.size(); ++i) {
        EXPECT_EQ(plain.positions[i].fields, 2) << i;
        EXPECT_EQ(one.positions[i].fields, 4) << i;
        EXPECT_EQ(one.positions[i].nodes, plain.positions[i].nodes) << i;
        EXPECT_EQ(one.positions[i].mainNodes, plain.positions[i].nodes) << i;
        EXPECT_EQ(one.positions[i].move, plain.positions[i].move) << i;
        EXPECT_GE(three.positions[i].ms, 0.0) << i;
        // Equality is allowed here for a single position; only the total must show a surplus over
        // the plain run.
        EXPECT_GE(three.positions[i].nodes, three.positions[i].mainNodes) << i;
        sum += three.positions[i].nodes;
    }
    EXPECT_EQ(three.total, sum);
    EXPECT_GT(three.total, plain.total) << "the helpers' nodes are counted";
}

TEST(BenchThreads, BadThreadArgumentsAreRefused) {
    // In order: zero, not a number, no value, option given twice, second plain number, count too
    // large.
    for (const char* args : {"5 --threads 0", "5 --threads x", "5 --threads", "--threads 2 --threads 2", "5 6",
                             "5 --threads 513"})
        EXPECT_EQ(bench(args).exitCode, 2) << args;
}

}  // namespace
