// The quiescence search: evasions after a full-width node, stand pat and
// repetitions.
#include <gtest/gtest.h>

#include "board/gamerecord.h"
#include "board/scores.h"
#include "eval/nodeeval.h"
#include "search/quiesce.h"
#include "tests/search/searchfixture.h"

namespace {

using Quiescence = SearchTest;

// The rook on a8 checks the king on g8, whose own pawns on f7, g7 and h7 block its escape, so
// Black has no legal move.
constexpr const char* kBackRankMate = "R5k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1";

// Prepares ply `ply` of a line whose previous move gave check.
void checkedAt(int ply, bool parentFullWidth) {
    aktRechenTiefe = 2;
    // Distinct keys in every record entry keep an accidental repetition from scoring the node as a
    // draw.
    for (int i = 0; i < kGameRecordEntries; ++i) wiederholungsSchluesselSetzen(i, 7000 + i);
    for (int p = 0; p < kMaxPly; ++p) fullWidth[p] = schachFlag[p] = 0;
    fullWidth[ply - 1] = parentFullWidth ? 1 : 0;
    schachFlag[ply - 1] = 2878;
}

TEST_F(Quiescence, CheckRightBelowTheHorizonSearchesEveryEvasion) {
    position(kBackRankMate);
    checkedAt(3, true);
    // A mate score counts from the ply of the mated node: 3 - 10000 = -9997.
    EXPECT_EQ(quiesce(brett, kBlack, 3, 2, -kInfinity, kInfinity, 0, 2), 3 - 10000);
    EXPECT_EQ(fullWidth[3], 1);
}

TEST_F(Quiescence, CheckAfterACaptureOnlyNodeSearchesCapturesOnly) {
    position(kBackRankMate);
    checkedAt(5, false);
    const int v = quiesce(brett, kBlack, 5, 2, -kInfinity, kInfinity, 0, 2);
    EXPECT_GT(v, -9000) << "the mate is not seen without the check-sequence rule";
    EXPECT_EQ(fullWidth[5], 0);

    // With the check-sequence rule every earlier node of the side was full width and in check.
    bUseCE3 = 1;
    // This call clears both flag arrays, so the flags for Black's earlier node at ply 3 have to be
    // set after it.
    checkedAt(5, false);
    fullWidth[3] = 1;
    schachFlag[2] = 2878;
    EXPECT_EQ(quiesce(brett, kBlack, 5, 2, -kInfinity, kInfinity, 0, 2), 5 - 10000);
}

TEST_F(Quiescence, StandPatAboveBetaWithoutEvasions) {
    position("4k3/8/8/8/8/8/8/3QK3 w - - 0 1");
    checkedAt(3, true);
    // Takes back the check flag that checkedAt just set, so the node counts as not in check and
    // may stand pat.
    schachFlag[2] = 0;
    const int staticValue = evaluateNode(brett, kWhite, 0, 100, 3, 0);
    EXPECT_EQ(quiesce(brett, kWhite, 3, 2, 0, 100, 0, 2), staticValue);
}

TEST_F(Quiescence, RepetitionNeedsTwoEarlierOccurrencesAfterAFullWidthParent) {
    struct Case {
        int earlier;
        bool parentFullWidth;
        bool draw;
    };
    const Case cases[] = {{2, true, true}, {1, true, false}, {2, false, false}};
    for (const Case& c : cases) {
        position("4k3/8/8/8/8/8/8/3QK3 w - - 0 1");
        checkedAt(4, c.parentFullWidth);
        schachFlag[3] = 0;
        spielzugnr = 8;
        // The node's own record entry: 8 + 4 - 2 = 10. The earlier occurrences go to entries 6 and
        // 4, an even distance back, where the same side is to move.
        const int n = spielzugnr + 4 - 2;
        wiederholungsSchluesselSetzen(n, 42);
        if (c.earlier >= 1) wiederholungsSchluesselSetzen(n - 4, 42);
        if (c.earlier >= 2) wiederholungsSchluesselSetzen(n - 6, 42);
        const int v = quiesce(brett, kWhite, 4, 2, -kInfinity, kInfinity, 0, 2);
        // White is a queen up, so a score of 0 can only come from the repetition rule.
        if (c.draw)
            EXPECT_EQ(v, 0) << c.earlier << " earlier, full-width parent " << c.parentFullWidth;
        else
            EXPECT_GT(v, 500) << c.earlier << " earlier, full-width parent " << c.parentFullWidth;
    }
}

}  // namespace
