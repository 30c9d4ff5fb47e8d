// Pawn structure and passed-pawn terms, read from the pawns and passed groups.
#include "eval/pawns.h"

#include <gtest/gtest.h>

#include "eval/evaluate.h"
#include "evalfixture.h"

namespace {

struct Case {
    const char* fen;
    int pawns, passed;
    const char* what;
};

void expectPawnGroups(const Case* cases, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        setPosition(cases[i].fen);
        evaluatePosition(brett, 0);
        EXPECT_EQ(evalGroups[kGroupPawns], cases[i].pawns) << cases[i].what << ": " << cases[i].fen;
        EXPECT_EQ(evalGroups[kGroupPassed], cases[i].passed) << cases[i].what << ": " << cases[i].fen;
    }
}

TEST(PawnStructure, CentreIsolatedDoubledWeakCandidate) {
    const Case cases[] = {
        // d2 -5, advances 2 + 2; c2 is covered in front by d2, d3 by c2.
        {"4k3/8/8/8/8/8/2PP4/4K3 w - - 0 1", -5 + 2 + 2, 0, "d2 at home, d3 empty"},
        {"4k3/8/8/8/8/3N4/2PP4/4K3 w - - 0 1", -10 + 2 + 2, 0, "d2 at home, d3 occupied"},
        // d3: isolated -24, weak -6, advance 3; d7: home -5, isolated -24, weak -6, advance 2.
        {"4k3/3p4/8/8/8/3P4/8/4K3 w - - 0 1", (-24 - 6 + 3) - (-5 - 24 - 6 + 2), 0, "isolated d-pawns"},
        // Two isolated White pawns on d: -24 each and no doubled penalty; d3 is
        // also weak with its front square taken.
        {"4k3/3p4/8/8/3P4/3P4/8/4K3 w - - 0 1", (-24 - 6 - 4 + 3) + (-24 - 6 + 4) - (-5 - 24 - 6 + 2), 0,
         "doubled isolated d-pawns"},
        // c4 candidate 4 * 4 * (10 / 3) and advance; b3 weak and advance; b6
        // isolated, weak and advance.
        {"4k3/8/1p6/8/2P5/1P6/8/4K3 w - - 0 1", (48 + 4) + (-6 + 3) - (-16 - 6 + 3), 0, "candidate passer on c4"},
    };
    expectPawnGroups(cases, std::size(cases));
}

TEST(PassedPawns, BaseValueHalvingsAndKingTerms) {
    // Black has fewer than 660 in pieces: phase 10, so the base value is
    // rank * 3 * 7. The h-knights keep the rook cases out of the recognisers.
    const Case cases[] = {
        {"4k3/8/8/8/8/8/P7/4K3 w - - 0 1", -12 - 10 + 2, 0, "a passer on rank 2 gets no passed terms"},
        {"1k6/8/P7/8/8/8/8/4K3 b - - 0 1", -12 - 10 + 6, 126 / 2 + 20 / 5, "king in the square, Black to move"},
        {"8/3k4/P7/8/8/8/8/4K3 w - - 0 1", -12 - 10 + 6, 126 + 20 / 5, "d7 king one step outside the square"},
        {"8/3k4/P7/8/8/8/8/4K3 b - - 0 1", -12 - 10 + 6, 126 / 2 + 20 / 5, "d7 king, Black to move: inside"},
        {"7k/8/8/8/P7/8/8/1b5K w - - 0 1", -12 - 10 + 4, 84 / 2, "only Black has a bishop of the pawn's colour"},
        {"7k/8/8/8/P7/8/2B5/1b5K w - - 0 1", -12 - 10 + 4, 84, "both sides have one"},
        {"k7/8/4n3/4P3/8/8/8/7K w - - 0 1", -24 - 6 - 4 - 4 + 5, 105 + 8 / 4 - 12, "blockaded by a knight"},
        {"k6n/7n/8/4P3/8/8/8/4R2K w - - 0 1", -24 - 6 - 4 + 5, 105 + 8 / 4 + 8, "rook behind the passer"},
        {"k6n/4R2n/8/4P3/8/8/8/7K w - - 0 1", -24 - 6 - 4 + 5, 105 + 8 / 4 - 16, "rook in front of the passer"},
        {"7k/8/8/8/P7/8/6P1/6K1 w - - 0 1", (-12 - 10 + 4) + (-16 - 10 + 2), 84 + 40, "outside passer"},
    };
    expectPawnGroups(cases, std::size(cases));
}

TEST(PassedPawns, ConnectedAndDoubledPassers) {
    const Case cases[] = {
        // g7 is covered by f6, so not weak. f6: 126 + 20 / 5; g7 (outermost, nothing on the far wing): 147 + 40 / 6; pair 120.
        {"k7/6P1/5P2/8/8/8/8/7K w - - 0 1", (-6 - 4 + 6) + 7, 130 + 153 + 120, "f6 and g7"},
        // Only the front pawn of the doubled pair is passed: 105 + 8 / 4.
        {"k7/8/8/4P3/4P3/8/8/7K w - - 0 1", (-24 - 6 - 4 - 4 + 4) + (-24 - 6 - 4 + 5), 107, "doubled e-pawns"},
    };
    expectPawnGroups(cases, std::size(cases));
}

TEST(PassedPawns, FileRecordsOfBothColours) {
    setPosition("4k3/8/8/P7/8/1p6/p7/4K3 w - - 0 1");
    evaluatePosition(brett, 0);
    EXPECT_EQ(whitePassedRank[2], 5);
    EXPECT_EQ(blackPassedRank[2], 2);
    EXPECT_EQ(blackPassedRank[3], 3);
    EXPECT_EQ(whitePassedRank[3], 0);
}

}  // namespace
