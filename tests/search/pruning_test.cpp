// Per-move reductions and history pruning of the alpha-beta node.
#include <gtest/gtest.h>

#include "board/board.h"
#include "frontend/options.h"
#include "search/alphabeta.h"
#include "search/ordering.h"
#include "search/pruning.h"
#include "search/searchstate.h"
#include "tests/support/position.h"

namespace {

class Reductions : public ::testing::Test {
protected:
    void SetUp() override {
        presetOptions();
        setUpFen("4k3/8/8/8/8/8/8/3QK3 w - - 0 1");
        suchTabellenZuruecksetzen();
        for (int p = 0; p < kMaxPly; ++p) bauernDrohung[p] = promotionsFlag[p] = 0;
        failLowActive = 0;
    }
    void TearDown() override { presetOptions(); }
    // A quiet node at ply 4 with window (0, 50) and the given static value.
    NodeContext node(int staticValue, int kind = 2, bool inCheck = false) {
        return NodeContext{.board = brett,
                           .side = kWhite,
                           .ply = 4,
                           .calledDepth = 6,
                           .calledHorizon = 6,
                           .alphaEntry = 0,
                           .alpha = 0,
                           .beta = 50,
                           .kind = kind,
                           .inCheck = inCheck,
                           .notExtended = true,
                           .staticValue = staticValue,
                           .hint = 0,
                           .verificationRan = false,
                           .verificationMove = false};
    }
};

constexpr int kQuiet = 5152;

TEST_F(Reductions, LateQuietMovesAreSearchedShallower) {
    bUseFailHighReduction = 0;
    struct Case {
        int depth, i, orderScore;
        bool givesCheck, inCheck;
        int expected;
    };
    const Case cases[] = {
        {2, 4, 0, false, false, 0}, {2, 5, 0, false, false, 1}, {2, 7, 0, false, false, 1},
        {2, 8, 0, false, false, 1}, {3, 8, 0, false, false, 2}, {3, 20, 0, false, false, 2},
        {3, 8, 100, false, false, 0},  // captures are not reduced
        {3, 8, 800, false, false, 0},  // nor promotions
        {3, 8, 0, true, false, 0},     // nor checks
        {3, 8, 0, false, true, 0},     // nor moves while in check
        {1, 8, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        const NodeContext n = node(20, 2, c.inCheck);
        const MoveReduction r = moveReduction(n, c.depth, c.i, kQuiet, c.orderScore, c.givesCheck);
        EXPECT_EQ(r.reduction, c.expected) << "depth " << c.depth << " move " << c.i;
        EXPECT_FALSE(r.prune);
    }
}

TEST_F(Reductions, HistoryRulesForMovesThatRarelySucceed) {
    bUseHistoryPruning = 1;
    struct Case {
        int depth, i, orderScore;
        bool prune;
        int reduction;
    };
    const Case cases[] = {
        {1, 8, 0, true, 0},   // pruned at depth 1 from the eighth move on
        {1, 7, 0, false, 0},  // not before
        {1, 1, 0, false, 0},  // never the first move
        {1, 9, 300, false, 0},  // never a capture
        {2, 3, 0, false, 1},  // reduced by one at depth 2
        {3, 6, 0, false, 2},  // by two from move 6 at depth 3
    };
    for (const Case& c : cases) {
        historyReductionTable[1][kQuiet] = 30;
        const MoveReduction r = moveReduction(node(20), c.depth, c.i, kQuiet, c.orderScore, false);
        EXPECT_EQ(r.prune, c.prune) << "depth " << c.depth << " move " << c.i;
        EXPECT_EQ(r.reduction, c.reduction) << "depth " << c.depth << " move " << c.i;
        if (c.prune || r.historyReduced) {
            EXPECT_EQ(historyReductionTable[1][kQuiet], 50);
        }
    }
}

TEST_F(Reductions, FailHighAndFailLowReductions) {
    // Static value at or above beta: the second quiet move is reduced by one.
    MoveReduction r = moveReduction(node(60), 2, 2, kQuiet, 0, false);
    EXPECT_EQ(r.reduction, 1);
    // Far below alpha at depth 3: fail-low reduction, not at principal-variation nodes.
    r = moveReduction(node(-600), 3, 1, kQuiet, 0, false);
    EXPECT_EQ(r.reduction, 1);
    EXPECT_TRUE(r.failLowReduced);
    r = moveReduction(node(-600, kPvNode), 3, 1, kQuiet, 0, false);
    EXPECT_EQ(r.reduction, 0);
    // The margin grows with depth: 700 at depth 5.
    r = moveReduction(node(-600), 5, 1, kQuiet, 0, false);
    EXPECT_EQ(r.reduction, 0);
    r = moveReduction(node(-800), 5, 1, kQuiet, 0, false);
    EXPECT_EQ(r.reduction, 1);
}

}  // namespace
