// King weights and king terms, read from the king group.
#include "eval/kingsafety.h"

#include <gtest/gtest.h>

#include "eval/attackmap.h"
#include "eval/evaluate.h"
#include "evalfixture.h"
#include "frontend/options.h"

namespace {

int kingGroup(const char* fen) {
    setPosition(fen);
    evaluatePosition(brett, 0);
    return evalGroups[kGroupKing];
}

TEST(KingWeights, ScaleWithTheAttackersPhase) {
    struct Case {
        int phase;
        int pawnAtHome, pawnOneUp, pawnTooFar, noOwnPawn, noEnemyPawn, fianchetto;
    };
    const Case cases[] = {
        {0, 10, 5, -20, -30, -15, 12},
        {1, 9, 5, -18, -27, -13, 11},  // -27 / 2 truncates toward 0
        {5, 5, 3, -10, -15, -7, 7},
        {10, 0, 0, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        setKingWeights(3, c.phase);  // the White king's weights use Black's phase
        EXPECT_EQ(wKoenigSchutzBauer, c.pawnAtHome) << c.phase;
        EXPECT_EQ(wKoenigSchutzBauerEinsVor, c.pawnOneUp) << c.phase;
        EXPECT_EQ(wKoenigSchutzBauerZuWeitVor, c.pawnTooFar) << c.phase;
        EXPECT_EQ(wKeinEigenBauerVorKoenig, c.noOwnPawn) << c.phase;
        EXPECT_EQ(wKeinGegnerBauerVorKoenig, c.noEnemyPawn) << c.phase;
        EXPECT_EQ(wFianchettoLaeuferBonus, c.fianchetto) << c.phase;
        setKingWeights(c.phase, 3);
        EXPECT_EQ(sKoenigSchutzBauer, c.pawnAtHome) << c.phase;
        EXPECT_EQ(sKeinGegnerBauerVorKoenig, c.noEnemyPawn) << c.phase;
        EXPECT_EQ(sFianchettoLaeuferBonus, c.fianchetto) << c.phase;
    }
}

TEST(KingTerms, PlacementShelterAndFiles) {
    struct Case {
        const char* fen;
        int king;
        const char* what;
    };
    const Case cases[] = {
        // White king castled behind f2, g2, h2 (5 + 3 * 10); the unmoved Black king -20.
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1RK1 w kq - 0 1", 35 + 20, "castled king behind its pawns"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQK2R w KQkq - 0 1", 0, "both kings at home, all pawns there"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RK1Q1BNR w kq - 0 1", 5 + 30 + 20, "b1 king, moved a1 rook"},
        // Pawns one step forward (5 each) and one gone (-20); Black's phase is 0.
        {"rnbqkbnr/pppppppp/8/8/8/5PP1/PPPPP3/RNBQ1RK1 w kq - 0 1", 5 + 5 + 5 - 20 - 30 + 20,
         "shelter pawns forward, h-file without own pawn"},
        // Moved king on e1: d/e-file -10, no shelter -10; Black king below 1500 against it.
        {"3qk3/pppppppp/8/8/8/8/PPPPPPPP/4K3 w - - 0 1", -20, "moved king on e1"},
        // Without e- and f-pawns: two files without own pawns at 3 * 9 - 30 = -3.
        {"3qk3/pppppppp/8/8/8/8/PPPP2PP/N3K3 w - - 0 1", -20 - 3 - 3, "moved king on e1, open e and f"},
    };
    for (const Case& c : cases) EXPECT_EQ(kingGroup(c.fen), c.king) << c.what << ": " << c.fen;
}

// A moved king beside a rook that has not moved: -20, and -10 instead of
// the shelter (a set-up the FEN cannot express: the rook's code is set).
TEST(KingTerms, RookShutInByTheKing) {
    struct Case {
        const char* fen;
        int rookSquare;
    };
    for (const Case& c : {Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RK1Q1BNR w kq - 0 1", 21},
                          Case{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ2KR w kq - 0 1", 91}}) {
        setPosition(c.fen);
        brett[c.rookSquare] = kRookUnmoved;
        evaluatePosition(brett, 0);
        EXPECT_EQ(evalGroups[kGroupKing], -20 - 10 + 20) << c.fen;
    }
}

class KingAttackTest : public ::testing::Test {
protected:
    void TearDown() override { bKingSafetyEval = 1; }
};

TEST_F(KingAttackTest, ThreeAttackersAndTheSwitch) {
    // Queen, rook and knight reach the g1 king's zone: count 3, weight 7;
    // phases 10 (White's knight and bishop) and 5: 7 * (10 - 7) * 15 / 10 = 31. Placement: two files
    // without Black pawns at (15 - 30) / 2 = -7, shelter 5 + 3 * 5.
    const char* fen = "5rk1/8/8/8/6nq/8/5PPP/NB4K1 w - - 0 1";
    EXPECT_EQ(kingGroup(fen), -14 + 20 - 31);
    EXPECT_EQ(kingAttack.blackCount, 3);
    EXPECT_EQ(kingAttack.blackWeight, 7);
    bKingSafetyEval = 0;
    EXPECT_EQ(kingGroup(fen), -14 + 20);
}

TEST_F(KingAttackTest, OneAttackerAddsNothing) {
    EXPECT_EQ(kingGroup("6k1/8/8/8/7q/8/5PPP/NB4K1 w - - 0 1"), 0);
    EXPECT_EQ(kingAttack.blackCount, 1);
    EXPECT_EQ(kingAttack.blackWeight, 4);
}

}  // namespace
