// Node evaluation: the cache, the lazy estimate, the bishop rule, the draw
// rule and maxStell.
#include "eval/nodeeval.h"

#include <gtest/gtest.h>

#include "eval/evaluate.h"
#include "evalfixture.h"
#include "frontend/options.h"
#include "hash/keys.h"
#include "hash/ttable.h"
#include "search/searchstate.h"

namespace {

// Checks that evaluate and evaluateNode add material, switch sign for the side to move, use the
// cache and pick the cheap estimate when allowed. A test loads a position into the shared board
// brett and takes its reference from evaluatePosition or from fullValue. It then plants known
// values in globals such as plyStell and hung, calls the function, and looks at both the result
// and those globals. Cache state carries over between calls, so the tables are cleared wherever a
// leftover entry could answer instead of the code under test.
constexpr const char* kMiddlegame = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8";

// The evaluation reads its switches and limits from globals that outlive a test, so they are set
// both before and after each one. A test may then change them freely, even if an assertion ends it
// early.
class NodeEvalTest : public ::testing::Test {
protected:
    void SetUp() override {
        bLazyEval = 1;
        nLazyEvalMaxTiefe = 100;
        for (int& b : bauernDrohung) b = 0;
        maxStell = 75;
    }
    void TearDown() override {
        bLazyEval = 1;
        nLazyEvalMaxTiefe = 100;
        for (int& b : bauernDrohung) b = 0;
        maxStell = 75;
    }
    // Full value of the set-up position for `side`, computed without the cache.
    static int fullValue(int side) {
        // Clearing first forces a real computation, and clearing again afterwards keeps this value
        // from answering the caller's next evaluateNode. The call can still raise maxStell.
        clearTables();
        const int r = evaluate(brett, side, 2);
        clearTables();
        return r;
    }
};

TEST_F(NodeEvalTest, CacheStoresSixteenBitsPerRow) {
    setPosition(kMiddlegame);
    int v = 0;
    EXPECT_EQ(probeEvalCache(1, &v), 0);
    // A negative value must come back with its sign, so the 16 bits are read as signed. 70000
    // below wraps to 4464.
    storeEvalCache(1, -5);
    EXPECT_EQ(probeEvalCache(1, &v), 1);
    EXPECT_EQ(v, -5);
    EXPECT_EQ(probeEvalCache(0, &v), 0);  // the other row
    storeEvalCache(0, 70000);             // only the low 16 bits are kept
    EXPECT_EQ(probeEvalCache(0, &v), 1);
    EXPECT_EQ(v, 70000 - 65536);
    // Changing the hash key alone makes the stored entry miss. Of the five probes in this test
    // only two find a value, one per row, which the hit counters confirm.
    hashbd ^= 1;
    EXPECT_EQ(probeEvalCache(1, &v), 0);
    EXPECT_EQ(nECacheInsW, 1u);
    EXPECT_EQ(nECacheInsB, 1u);
    EXPECT_EQ(nECacheHitsW, 1u);
    EXPECT_EQ(nECacheHitsB, 1u);
}

TEST_F(NodeEvalTest, EvaluateAddsMaterialForTheSideToMove) {
    setPosition(kMiddlegame);
    const int positional = evaluatePosition(brett, 2);
    EXPECT_EQ(fullValue(1), positional + brett[kMaterialBalance]);
    // evaluatePosition scores from White's view and leaves material out; evaluate adds the
    // balance, then negates the sum for Black.
    EXPECT_EQ(fullValue(-1), -(positional + brett[kMaterialBalance]));
}

TEST_F(NodeEvalTest, CacheHitDoesNotEvaluate) {
    setPosition("4k3/1b6/8/8/4N3/8/8/4K3 w - - 0 1");
    clearTables();
    const int first = evaluate(brett, 1, 0);
    EXPECT_EQ(hung[1], 1);
    // These markers would not survive a new evaluation: the b7 bishop attacks the undefended e4
    // knight, so hung[1] would return to 1.
    hung[1] = 9;
    exakteEndspielWertung[0] = 5;
    EXPECT_EQ(evaluate(brett, 1, 0), first);
    EXPECT_EQ(hung[1], 9);
    EXPECT_EQ(exakteEndspielWertung[0], 5);
    EXPECT_EQ(nECacheHitsW, 1u);
}

TEST_F(NodeEvalTest, MaxStellFollowsTheLargestPositionalScore) {
    setPosition(kMiddlegame);
    const int positional = evaluatePosition(brett, 2);
    ASSERT_NE(positional, 0);
    // Starting from zero lets any nonzero score raise the limit, which then stays 30 above the
    // absolute score.
    maxStell = 0;
    fullValue(1);
    EXPECT_EQ(maxStell, std::abs(positional) + 30);
    setPosition("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    fullValue(1);  // a smaller score leaves it alone
    EXPECT_EQ(maxStell, std::abs(positional) + 30);
}

TEST_F(NodeEvalTest, OppositeColouredBishopsHalveTheScore) {
    struct Case {
        const char* fen;
        bool halved;
    };
    const Case cases[] = {
        {"4k3/pp3b2/8/8/8/8/PPP2B2/4K3 w - - 0 1", true},   // light f2 against dark f7
        {"4k3/pp3b2/8/8/8/8/PPP1B3/4K3 w - - 0 1", false},  // both dark
        {"4k3/pp3b2/8/8/8/8/PPP2N2/4K3 w - - 0 1", false},  // knight against bishop
    };
    for (const Case& c : cases) {
        setPosition(c.fen);
        const int whole = evaluatePosition(brett, 2) + brett[kMaterialBalance];
        // This fails only for a total of 0, where halved and whole scores could not be told apart.
        ASSERT_NE(whole / 2, whole) << c.fen;
        EXPECT_EQ(fullValue(1), c.halved ? whole / 2 : whole) << c.fen;
        // Division truncates toward zero, so both sides get the same magnitude: 101 gives 50 and
        // -50.
        EXPECT_EQ(fullValue(-1), c.halved ? -whole / 2 : -whole) << c.fen;
    }
}

TEST_F(NodeEvalTest, TooLittleMaterialToWinIsADraw) {
    struct Case {
        const char* fen;
        bool draw;
        const char* what;
    };
    const Case cases[] = {
        {"4k3/pp6/8/8/8/8/8/2B1K3 w - - 0 1", true, "bishop against two pawns"},
        {"4k3/pp6/8/8/8/8/8/2B1K3 b - - 0 1", true, "bishop against two pawns, the pawns to move"},
        {"4k3/8/8/8/8/8/P7/2B1K3 w - - 0 1", false, "bishop and pawn"},
        {"4k3/p7/8/8/8/8/8/1NN1K3 w - - 0 1", true, "two knights against a pawn"},
        {"4k3/8/8/8/8/8/8/1N2K3 b - - 0 1", true, "a lone knight"},
        {"4k3/pp6/8/8/8/8/8/R3K3 w - - 0 1", false, "a rook wins"},
    };
    for (const Case& c : cases) {
        setPosition(c.fen);
        clearTables();
        const int side = brett[kSideToMove];
        // Ply 1 rules out the estimate, so the result is either the draw score or the full value.
        const int r = evaluateNode(brett, side, -32000, 32000, 1, 1);
        if (c.draw)
            EXPECT_EQ(r, 0) << c.what;
        else
            EXPECT_EQ(r, fullValue(side)) << c.what;
        // The draw rule belongs to evaluateNode; evaluate still gives a nonzero score here, so a 0
        // above cannot be a chance result.
        EXPECT_NE(fullValue(side), 0) << c.what;
    }
}

TEST_F(NodeEvalTest, LazyEstimateFarOutsideTheWindow) {
    setPosition(kMiddlegame);
    const int side = 1;
    const int balance = brett[kMaterialBalance];
    const int full = fullValue(side);
    struct Case {
        int ply, depth, alpha, beta;
        bool lazy;
        const char* what;
    };
    const Case cases[] = {
        {3, 1, -50, 50, true, "estimate 1000 + balance beyond beta + 200"},
        {1, 1, -50, 50, false, "never at ply 1"},
        {3, 101, -50, 50, false, "deeper than nLazyEvalMaxTiefe"},
        {3, 1, -9500, 9500, false, "a mate window"},
        {3, 1, -9500, 50, true, "one window edge inside the mate limit"},
        {3, 1, -50, 2000, false, "estimate inside the window"},
    };
    for (const Case& c : cases) {
        clearTables();
        // The parent's positional score plus the current material balance forms the estimate, so
        // 1000 is planted one ply above the node.
        plyStell[c.ply - 1] = 1000;
        const int r = evaluateNode(brett, side, c.alpha, c.beta, c.ply, c.depth);
        EXPECT_EQ(r, c.lazy ? 1000 + balance : full) << c.what;
        // The node leaves its own score without material for the next ply; after an estimate that
        // is the parent's 1000 unchanged.
        EXPECT_EQ(plyStell[c.ply], r - balance) << c.what;
        int cached = 0;
        EXPECT_EQ(probeEvalCache(1, &cached), c.lazy ? 0 : 1) << c.what << ": a lazy value is not cached";
    }
}

TEST_F(NodeEvalTest, SwitchesThatForceTheFullEvaluation) {
    setPosition(kMiddlegame);
    const int full = fullValue(1);
    // With 1000 at the parent, ply 3 would take the estimate, so each full value below is due to
    // the one condition being changed.
    plyStell[2] = 1000;
    bLazyEval = 0;
    EXPECT_EQ(evaluateNode(brett, 1, -50, 50, 3, 1), full);
    bLazyEval = 1;
    // The previous call cached the full value, and a hit would hide whether bauernDrohung has any
    // effect.
    clearTables();
    bauernDrohung[2] = 1;
    EXPECT_EQ(evaluateNode(brett, 1, -50, 50, 3, 1), full);
    // Reset so that the pawn ending below is tested on its own account.
    bauernDrohung[2] = 0;

    setPosition("8/5pk1/6p1/1p1P4/1P3P2/6K1/8/8 w - - 0 40");  // pawns only
    const int pawns = fullValue(1);
    plyStell[2] = 1000;
    EXPECT_EQ(evaluateNode(brett, 1, -50, 50, 3, 1), pawns);
}

TEST_F(NodeEvalTest, CacheHitAtANodeStillSetsPlyStell) {
    setPosition(kMiddlegame);
    const int full = fullValue(-1);
    storeEvalCache(0, full);
    plyStell[4] = 12345;
    exakteEndspielWertung[3] = 1;
    hung[0] = hung[1] = 4;
    EXPECT_EQ(evaluateNode(brett, -1, -50, 50, 4, 1), full);
    // plyStell is kept from White's view, so Black's value is negated before the balance is taken
    // off.
    EXPECT_EQ(plyStell[4], -full - brett[kMaterialBalance]);
    EXPECT_EQ(exakteEndspielWertung[4], 1);  // copied from the parent
    // Unlike evaluate, which leaves hung alone on a hit, evaluateNode zeroes both counts.
    EXPECT_EQ(hung[0] + hung[1], 0);
}

TEST_F(NodeEvalTest, ACacheHitGivesTheHalvedBishopScore) {
    // Light f2 bishop against dark f7 bishop: the cache keeps the halved value.
    setPosition("4k3/pp3b2/8/8/8/8/PPP2B2/4K3 w - - 0 1");
    const int whole = evaluatePosition(brett, 2) + brett[kMaterialBalance];
    ASSERT_NE(whole / 2, whole);
    clearTables();
    EXPECT_EQ(evaluate(brett, 1, 2), whole / 2);
    // Halving happens before the value is stored, so the hit must not halve again: a total of 90
    // gives 45 twice, not 45 and then 22.
    EXPECT_EQ(evaluate(brett, 1, 2), whole / 2);
    EXPECT_EQ(nECacheHitsW, 1u);
}

TEST_F(NodeEvalTest, LazyEstimateFromExactlyTwoHundredOutside) {
    // Window -50..50: an estimate of 250 or -250 is taken as it is, 249 and
    // -249 get the full evaluation.
    setPosition(kMiddlegame);
    const int balance = brett[kMaterialBalance];
    const int full = fullValue(1);
    for (int estimate : {250, 249, -250, -249}) {
        clearTables();
        // Subtracting the balance cancels the one evaluateNode adds, so the estimate lands exactly
        // on the number in the list.
        plyStell[2] = estimate - balance;
        const bool lazy = estimate == 250 || estimate == -250;
        EXPECT_EQ(evaluateNode(brett, 1, -50, 50, 3, 1), lazy ? estimate : full) << estimate;
    }
}

TEST_F(NodeEvalTest, PawnsOnOneSideOnlyGetTheFullEvaluation) {
    // No pieces, and only White has a pawn: never the estimate.
    setPosition("8/6k1/8/8/8/8/4P3/4K3 w - - 0 1");
    const int full = fullValue(1);
    plyStell[2] = 1000;
    // If the two values were equal, the check below would pass even with the estimate taken.
    ASSERT_NE(full, 1000 + brett[kMaterialBalance]);
    EXPECT_EQ(evaluateNode(brett, 1, -50, 50, 3, 1), full);
}

}  // namespace
