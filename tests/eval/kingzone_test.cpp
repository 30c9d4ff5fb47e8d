// The king-attack term by the number of attacks into the king's zone.
#include <gtest/gtest.h>

#include "eval/attackmap.h"
#include "eval/evaluate.h"
#include "evalfixture.h"
#include "frontend/options.h"

namespace {

class KingZoneTest : public ::testing::Test {
protected:
    void TearDown() override { bKingSafetyEval = 1; }
    // The king group with the king-attack term and without it.
    static int attackTerm(const char* fen) {
        setPosition(fen);
        evaluatePosition(brett, 0);
        const int with = evalGroups[kGroupKing];
        bKingSafetyEval = 0;
        evaluatePosition(brett, 0);
        bKingSafetyEval = 1;
        return with - evalGroups[kGroupKing];
    }
};

TEST_F(KingZoneTest, ScaleFromFourToSevenAttacks) {
    // Against the g1 king: the h4 queen (down the h-file to h2), the f8 rook (to
    // f2), the e3 knight (g2, f1) and the b7 bishop (to g2) each count once,
    // weight 4 + 2 + 1 + 1 = 8; a g3 pawn adds two attacks (f2, h2), an e2 pawn
    // one (f1). White has no pieces beyond a knight (phase 10), Black has lost
    // 1155 (phase 4): factor 10 - (10 + 4) / 2 = 3. The term is 8 * 3 * scale / 10.
    struct Case {
        const char* fen;
        int count;
        int term;
    };
    const Case cases[] = {
        {"k4r2/1b6/8/8/7q/4n3/PPPPPPPP/6K1 w - - 0 1", 4, -(8 * 3 * 17 / 10)},
        {"k4r2/1b6/8/8/7q/4n3/PPPPpPPP/N5K1 w - - 0 1", 5, -(8 * 3 * 19 / 10)},
        {"k4r2/1b6/8/8/7q/4n1p1/PPPPPPPP/6K1 w - - 0 1", 6, -(8 * 3 * 19 / 10)},
        {"k4r2/1b6/8/8/7q/4n1p1/PPPPpPPP/N5K1 w - - 0 1", 7, -(8 * 3 * 20 / 10)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(attackTerm(c.fen), c.term) << c.fen;
        EXPECT_EQ(kingAttack.blackCount, c.count) << c.fen;
        EXPECT_EQ(kingAttack.blackWeight, 8) << c.fen;
        EXPECT_EQ(kingAttack.whiteCount, 0) << c.fen;
    }
}

}  // namespace
