// The developer tool's output formats and exit codes, run as a process.
#include <gtest/gtest.h>
#include <string>

#include "tests/support/tool.h"

namespace {

// Each line holds a depth and its node count; the 20 first moves with 20 replies each give 400.
TEST(MorvikTool, PerftPrintsOneLinePerDepth) {
    const ToolRun r = runTool("perft 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -' 3");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "1 20\n2 400\n3 8902\n");
}

// Each root move is followed by the nodes below it: six moves with 5 king replies each add up to
// the 30 of depth 2.
TEST(MorvikTool, DivideListsRootMovesInGenerationOrderFirst) {
    const ToolRun r = runTool("perft '4k3/8/8/8/8/8/4P3/4K3 w - -' 2 --divide");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out,
              "e1d1 5\ne1f1 5\ne1f2 5\ne1d2 5\ne2e3 5\ne2e4 5\n"
              "1 6\n2 30\n");
}

TEST(MorvikTool, KeysPrintsTheKeysAndPassesTheWalk) {
    const ToolRun r = runTool("keys 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -'");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "hashkey 0xbba8b8e3b2d06cfb hashbd 0x1c703cf3820b642c\n");
}

TEST(MorvikTool, BadInputGivesExitCodeTwo) {
    // In order: a board one rank short, depth zero, a depth that is no number, an unknown option,
    // a bad FEN, an unknown subcommand and no subcommand.
    const char* arguments[] = {
        "perft 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq -' 2",
        "perft '4k3/8/8/8/8/8/8/4K3 w - -' 0",
        "perft '4k3/8/8/8/8/8/8/4K3 w - -' x",
        "perft '4k3/8/8/8/8/8/8/4K3 w - -' 2 --sideways",
        "keys 'not a fen'",
        "frobnicate",
        "",
    };
    for (const char* a : arguments) {
        const ToolRun r = runTool(a);
        EXPECT_EQ(r.exitCode, 2) << a;
        // Standard output must stay empty on an error.
        EXPECT_EQ(r.out, "") << a;
    }
}

}  // namespace
