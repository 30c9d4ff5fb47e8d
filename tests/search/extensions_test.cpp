// Extension rules, amounts and the credit that carries fractions of a ply.
#include <gtest/gtest.h>

#include "board/board.h"
#include "frontend/options.h"
#include "search/extensions.h"
#include "search/searchstate.h"
#include "tests/support/position.h"

namespace {

// The extension rules read global per-ply arrays and counters, so the fixture puts all of them
// into a known state before each test. The tests then set only the entries their rule looks at.
class Extensions : public ::testing::Test {
protected:
    void SetUp() override {
        presetOptions();
        setUpFen("4k3/8/8/8/8/8/8/3QK3 w - - 0 1");
        // With an iteration depth of 4, amounts are halved from ply 9 on. The other tests stay at
        // ply 5 or 6 at most and so see full amounts.
        aktRechenTiefe = 4;
        for (int p = 0; p < kMaxPly; ++p) {
            schlagFlag[p] = letztesZielFeld[p] = bauernDrohung[p] = oneReply[p] = promotionsFlag[p] = 0;
            plyMaterial[p] = 0;
        }
        // The counters accumulate over calls, and the tests expect absolute counts, so they must
        // start at 0.
        for (auto& c : extensionCount) c = 0;
    }
    void TearDown() override { presetOptions(); }
};

// A full ply costs 100 credit: 0 + 75 stays below it and is only saved, then 75 + 75 = 150 buys
// one ply and leaves 50. The ply bought raises depth and horizon together, here from 5 to 6.
TEST_F(Extensions, TwoCheckExtensionsCarryTheCredit) {
    NodeDepth d{5, 5, 0};
    EXPECT_FALSE(creditConvert(d, nodeExtension(brett, 2, 5, true, 0)));
    EXPECT_EQ(d.credit, 75);
    EXPECT_TRUE(creditConvert(d, nodeExtension(brett, 3, 5, true, 0)));
    EXPECT_EQ(d.credit, 50);
    EXPECT_EQ(d.depth, 6);
    EXPECT_EQ(d.horizon, 6);
    EXPECT_EQ(extensionCount[kExtCE1], 2u);
}

TEST_F(Extensions, AmountsAreHalvedBeyondTwiceTheIterationDepth) {
    struct Case {
        int amount, ply, expected;
    };
    // Ply 8 is exactly twice 4 and still gets the full amount. Halving drops the fraction: 75
    // becomes 37.
    const Case cases[] = {{75, 8, 75}, {75, 9, 37}, {50, 9, 25}, {100, 9, 50}};
    for (const Case& c : cases) EXPECT_EQ(extensionAmount(c.amount, c.ply), c.expected) << c.amount << " at " << c.ply;
}

TEST_F(Extensions, NodeEntryRules) {
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so a row can arrange
        // global state only.
        void (*arrange)();
        int ply, horizon;
        bool inCheck;
        int pawnThreat;
        int expected;
    };
    const Case cases[] = {
        {"check inside the horizon", [] {}, 5, 5, true, 0, 75},
        {"check beyond the horizon", [] {}, 6, 5, true, 0, 0},
        // Two captures on the same square that raised White's balance by at least 6.
        {"recapture gaining material, beyond the horizon", [] {
             schlagFlag[3] = schlagFlag[4] = 330;
             letztesZielFeld[3] = letztesZielFeld[4] = 55;
             plyMaterial[5] = 330;
         }, 5, 3, false, 0, 100},
        {"recapture losing material", [] {
             // Same captures as in the row before; only the sign of the balance differs.
             schlagFlag[3] = schlagFlag[4] = 330;
             letztesZielFeld[3] = letztesZielFeld[4] = 55;
             plyMaterial[5] = -330;
         }, 5, 3, false, 0, 0},
        {"pawn threat", [] {}, 5, 5, false, 1, 75},
        {"one reply to check at the parent", [] { oneReply[4] = 1; }, 5, 5, false, 0, 75},
        {"queen captured", [] { plyMaterial[4] = 1000; plyMaterial[5] = 0; }, 5, 5, false, 0, 50},
        {"promotion changes the balance", [] { plyMaterial[4] = 0; plyMaterial[5] = 900; promotionsFlag[4] = 1; }, 5, 5,
         false, 0, 0},
    };
    for (const Case& c : cases) {
        // Clears what the previous row arranged, which would otherwise trigger its rule again
        // here.
        SetUp();
        c.arrange();
        EXPECT_EQ(nodeExtension(brett, c.ply, c.horizon, c.inCheck, c.pawnThreat), c.expected) << c.name;
    }
}

TEST_F(Extensions, NullMoveRulesAndTheFailedNullMoveHint) {
    // Mate threat at an unextended node: the amount goes to the credit.
    NodeDepth d{4, 6, 50};
    bool notExtended = true;
    int hint = 0;
    // The credit shows the amount: 50 + 75 = 125 gives one ply and leaves 25.
    nullMoveExtensions(d, 4, 3, 3 - 9998, 0, 100, notExtended, hint);
    EXPECT_EQ(d.depth, 5);
    EXPECT_EQ(d.credit, 25);
    EXPECT_FALSE(notExtended);
    EXPECT_EQ(hint & 16, 0);
    // An already extended node gets neither rule and stores the hint.
    d = {4, 6, 50};
    notExtended = false;
    hint = 0;
    nullMoveExtensions(d, 3, 3, 3 - 9998, 500, 100, notExtended, hint);
    EXPECT_EQ(d.depth, 4);
    EXPECT_EQ(hint & 16, 16);
    // No mate threat: the hint, and the threat rule when the null move lost a lot.
    d = {3, 6, 50};
    notExtended = true;
    hint = 0;
    nullMoveExtensions(d, 3, 3, -400, 300, 100, notExtended, hint);
    EXPECT_EQ(hint & 16, 16);
    EXPECT_EQ(d.depth, 4);
    EXPECT_EQ(d.horizon, 7);
    // The counter runs through all three calls, so 1 also shows that the first two did not use
    // this rule.
    EXPECT_EQ(extensionCount[kExtDEE], 1u);
}

}  // namespace
