// Piece terms, hanging pieces, the trade term and the phase index of the
// static evaluation, read group by group.
#include "eval/evaluate.h"

#include <gtest/gtest.h>

#include "evalfixture.h"

namespace {

// Evaluates positions at chosen plies and compares single entries of evalGroups, the score split
// by theme, with sums written out term by term. Entries are White's terms minus Black's, so equal
// features cancel and a Black piece shows with its sign turned. setPosition already evaluates once
// at ply 1, which renews the root counters; the call at ply 0 that usually follows supplies the
// numbers under test. The groups, hung and the root counters are globals overwritten by later
// evaluations, so values needed for a comparison are read or copied first.
struct GroupCase {
    const char* fen;
    EvalGroup group;
    int value;
    const char* what;
};

// Each row gets a fresh set-up and evaluation, and only the group it names is checked; the
// position may score in other groups without failing the row.
void expectGroups(const GroupCase* cases, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        setPosition(cases[i].fen);
        evaluatePosition(brett, 0);
        EXPECT_EQ(evalGroups[cases[i].group], cases[i].value) << cases[i].what << ": " << cases[i].fen;
    }
}

// 3310 is one side's full set of pieces at queen 1000, rook 500, bishop 330 and knight 325. Losing
// a knight leaves 2985 and phase 1, losing the queen 2310 and phase 4. The index rises as material
// falls and stops at 10, which 660, 659 and 0 all share.
TEST(PhaseIndex, ByPieceMaterial) {
    struct Case {
        int material, phase;
    };
    const Case cases[] = {{3310, 0}, {2985, 1}, {3309, 0}, {2310, 4}, {660, 10}, {659, 10}, {0, 10}, {1500, 7}};
    for (const Case& c : cases) EXPECT_EQ(phaseIndex(c.material), c.phase) << c.material;
}

TEST(PieceTerms, KnightsBishopsRooksQueens) {
    // Expected values are left as sums so that a failing row shows which term moved. The doubled
    // rooks, for example, get 8 - 6 each for their file and the 10 only once, 14 in all. Rows come
    // in near pairs, such as the rook on a1 with and without the castling right, where the 8 for
    // the open file appears only once the rook counts as moved.
    const GroupCase cases[] = {
        {"4k3/8/8/8/8/8/8/N3K3 w - - 0 1", kGroupKnights, -9, "knight on a1: edge, far from the king"},
        {"4k3/8/4N3/3P4/8/8/8/4K3 w - - 0 1", kGroupKnights, 8 + 12 + 2, "near the king, outpost e6, defended"},
        {"4k3/5p2/4N3/8/8/8/8/4K3 w - - 0 1", kGroupKnights, 8, "an f7 pawn can chase it: no outpost"},
        {"r1bqkb1r/pppppppp/2n2n2/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", kGroupKnights, -18,
         "undeveloped b1 and g1 knights"},
        {"r3k3/8/8/8/8/8/8/2B1KB2 w - - 0 1", kGroupBishops, 50 + 2, "pair, light bishop beside the e1 king"},
        {"r3k3/8/8/8/8/8/6P1/2B1KB2 w - - 0 1", kGroupBishops, 50, "g2 pawn at home: no fianchetto bonus"},
        {"r3k3/8/8/8/8/8/8/2B1K3 w - - 0 1", kGroupBishops, 0, "dark bishop, king-side king"},
        {"8/5kpB/8/8/8/8/8/4K3 w - - 0 1", kGroupBishops, -150 + 2, "h7 bishop shut in by g7, g6 covered"},
        {"8/5k1B/6p1/8/8/8/8/4K3 w - - 0 1", kGroupBishops, -150 + 2, "h7 bishop shut in by g6, g6 covered"},
        {"4k3/7B/6p1/8/8/8/8/4K3 w - - 0 1", kGroupBishops, 0 + 2, "g6 pawn not covered by Black"},
        {"6k1/R4Q2/8/8/1b6/1n6/1b6/6K1 b - - 0 1", kGroupRooks, 5 + 25 + 8 - 2, "rook on the 7th with a queen partner"},
        {"6k1/R4Q2/8/8/1b6/1n6/1b6/6K1 b - - 0 1", kGroupQueens, 20 - 1, "queen on the 7th with a rook partner"},
        {"4k2n/7n/8/8/8/8/8/R3K3 w Q - 0 1", kGroupRooks, -6, "unmoved rook: no file bonus, line to e8 -6"},
        {"4k2n/7n/8/8/8/8/8/R3K3 w - - 0 1", kGroupRooks, 8 - 6, "moved rook on the open file"},
        {"4k2n/p6n/8/8/8/8/8/R3K3 w - - 0 1", kGroupRooks, 5 - 6, "half-open file"},
        {"4k2n/7n/8/8/8/8/R7/R3K3 w - - 0 1", kGroupRooks, (8 - 6) + (8 - 6 + 10), "doubled rooks"},
        {"rnbqkbnr/pppppppp/8/8/8/3Q4/PPP1PPPP/RNB1KBNR w KQkq - 0 1", kGroupQueens, -30 - 1 + 1,
         "early queen with four minors at home"},
    };
    expectGroups(cases, std::size(cases));
}

// b2 is square 32, between a1 (21) and g1 (81), so in a walk over the board in either direction it
// is met first in one case and second in the other. All three squares are dark, so the 50 does not
// ask for bishops of opposite colours.
TEST(PieceTerms, BishopPairWhicheverBishopIsMetSecond) {
    struct Case {
        const char* withPair;
        const char* withoutB2;
    };
    const Case cases[] = {{"r3k3/8/8/8/8/8/1B6/4K1B1 w - - 0 1", "r3k3/8/8/8/8/8/8/4K1B1 w - - 0 1"},
                          {"r3k3/8/8/8/8/8/1B6/B3K3 w - - 0 1", "r3k3/8/8/8/8/8/8/B3K3 w - - 0 1"}};
    for (const Case& c : cases) {
        const char* fen = c.withPair;
        setPosition(fen);
        evaluatePosition(brett, 0);
        // Copied before the next set-up, which evaluates another position and overwrites the
        // groups.
        const int pair = evalGroups[kGroupBishops];
        setPosition(c.withoutB2);
        evaluatePosition(brett, 0);
        EXPECT_EQ(pair - evalGroups[kGroupBishops], 50) << fen;  // the b2 bishop adds only the pair
    }
}

// Beyond means towards the pawn's own home side: c7 and e6 can still advance to attack d5, while
// c5 and e4 have already passed that chance. For Black's d4 knight the direction turns, so e2
// chases it and c4 does not. A chased knight loses the 2 for its defender together with the 10. On
// the rim the outpost square itself is worth nothing, yet the 2 still counts until b6 can chase
// the knight.
TEST(PieceTerms, OutpostChasedOnlyByAPawnBesideAndBeyond) {
    // A knight on d5 (d4 for Black): 4 for the distance to the far king and
    // 10 for the outpost square, 2 more when a pawn defends it; an enemy pawn
    // on a neighbouring file beyond the knight's rank can chase it away.
    const GroupCase cases[] = {
        {"7k/8/8/3N4/8/8/8/4K3 w - - 0 1", kGroupKnights, 4 + 10, "no pawns"},
        {"7k/2p5/8/3N4/8/8/8/4K3 w - - 0 1", kGroupKnights, 4, "c7 pawn beyond, beside"},
        {"7k/8/4p3/3N4/8/8/8/4K3 w - - 0 1", kGroupKnights, 4, "e6 pawn one rank beyond"},
        {"7k/8/8/2pN4/8/8/8/4K3 w - - 0 1", kGroupKnights, 4 + 10, "c5 pawn on the knight's rank"},
        {"7k/8/8/3N4/4p3/8/8/4K3 w - - 0 1", kGroupKnights, 4 + 10, "e4 pawn behind"},
        {"7k/3p4/8/3N4/8/8/8/4K3 w - - 0 1", kGroupKnights, 4 + 10, "d7 pawn on the knight's own file"},
        {"7k/1p6/8/3N4/8/8/8/4K3 w - - 0 1", kGroupKnights, 4 + 10, "b7 pawn two files away"},
        {"7k/8/8/3N4/2P5/8/8/4K3 w - - 0 1", kGroupKnights, 4 + 10 + 2, "defended by c4"},
        {"7k/2p5/8/3N4/4P3/8/8/4K3 w - - 0 1", kGroupKnights, 4, "defended by e4 but chased by c7"},
        {"4k3/8/8/8/3n4/8/8/7K b - - 0 1", kGroupKnights, -(4 + 10), "Black: no pawns"},
        {"4k3/8/8/8/3n4/8/4P3/7K b - - 0 1", kGroupKnights, -4, "Black: e2 pawn beyond, beside"},
        {"4k3/8/8/8/2Pn4/8/8/7K b - - 0 1", kGroupKnights, -(4 + 10), "Black: c4 pawn on the knight's rank"},
        {"4k3/8/8/4p3/3n4/8/8/7K b - - 0 1", kGroupKnights, -(4 + 10 + 2), "Black: defended by e5"},
        {"7k/8/8/N7/1P6/8/8/4K3 w - - 0 1", kGroupKnights, -9 + 2, "a5 on the rim, defended by b4"},
        {"7k/8/1p6/N7/1P6/8/8/4K3 w - - 0 1", kGroupKnights, -9, "a5 chased by b6"},
    };
    expectGroups(cases, std::size(cases));
}

TEST(Hanging, LimitsByKindAndDefence) {
    struct Case {
        const char* fen;
        int hungWhite, hungBlack, group;
        const char* what;
    };
    // A defender saves the knight from a bishop but not from a pawn or another knight. Each
    // hanging piece costs its side 8, and a count of two costs 12 more: two knights give -8 - 8 -
    // 12 = -28. In the a1 row b2 attacks the knight while c4 and d3 cover b3 and c2, so it enters
    // the count twice but pays the 8 once: -20.
    const Case cases[] = {
        {"4k3/1b6/8/8/4N3/3P4/8/4K3 w - - 0 1", 0, 0, 0, "knight attacked by a bishop, defended"},
        {"4k3/1b6/8/8/4N3/8/8/4K3 w - - 0 1", 1, 0, -8, "knight attacked by a bishop, undefended"},
        {"4k3/8/3n4/8/4N3/3P4/8/4K3 w - - 0 1", 1, 1, 0, "knights attacking each other hang, defended or not"},
        {"4k3/8/8/8/1p4p1/2N2N2/8/4K3 w - - 0 1", 2, 0, -8 - 8 - 12, "two knights attacked by pawns"},
        {"4k3/8/8/8/2p5/3p4/1p6/N3K3 w - - 0 1", 2, 0, -8 - 12, "hanging and trapped: counted twice, -8 once"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", 0, 0, 0, "nothing to hang"},
    };
    for (const Case& c : cases) {
        setPosition(c.fen);
        evaluatePosition(brett, 0);
        // Index 1 holds White's count and index 0 Black's.
        EXPECT_EQ(hung[1], c.hungWhite) << c.what;
        EXPECT_EQ(hung[0], c.hungBlack) << c.what;
        EXPECT_EQ(evalGroups[kGroupHanging], c.group) << c.what;
    }
}

TEST(Trade, OnlyBeyondPlyOneAgainstTheRootCounters) {
    // White: queen and rook; Black: rook and knight (White ahead by 675).
    setPosition("3rk3/8/8/3n4/8/8/8/R2QK3 w - - 0 1");
    // Written after setPosition, whose evaluation at ply 1 would overwrite them. The side ahead
    // gains 3 for each enemy piece gone since the root, 4 - 2, and loses 9 for each of its own
    // pawns gone, 3 - 0: 6 - 27 = -21. The 9 and the 5 also differ from the board but do not enter
    // the sum.
    rootWhitePieces = 9, rootBlackPieces = 4, rootWhitePawns = 3, rootBlackPawns = 5;
    evaluatePosition(brett, 2);
    EXPECT_EQ(evalGroups[kGroupTrade], 3 * (4 - 2) - 9 * (3 - 0));
    for (int ply : {0, 1}) {
        // Made wrong again on each round, so that plies 0 and 1 must both prove that they renew
        // the counters. Kings are not counted: queen and rook give White 2.
        rootBlackPieces = 4;
        evaluatePosition(brett, ply);
        EXPECT_EQ(evalGroups[kGroupTrade], 0);
        EXPECT_EQ(rootWhitePieces, 2);
        EXPECT_EQ(rootBlackPieces, 2);
        EXPECT_EQ(rootWhitePawns, 0);
        EXPECT_EQ(rootBlackPawns, 0);
    }
    evaluatePosition(brett, 2);  // nothing traded since the root
    EXPECT_EQ(evalGroups[kGroupTrade], 0);
}

// The third position is answered by an endgame recogniser, so the sum must hold on that short path
// too, without leftovers in the other groups. The check against 0 keeps an evaluation that filled
// nothing from passing.
TEST(Evaluation, GroupsAddUpToTheScore) {
    for (const char* fen : {"r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8",
                            "2kr3r/ppp2ppp/2n5/2b1p3/4P1q1/2NP1N2/PPP2PPP/R2QR1K1 w - - 0 12",
                            "8/8/8/8/8/3k4/8/K1BN4 w - - 0 1"}) {
        setPosition(fen);
        const int score = evaluatePosition(brett, 0);
        int sum = 0;
        for (int g : evalGroups) sum += g;
        EXPECT_EQ(sum, score) << fen;
        EXPECT_NE(score, 0) << fen;
    }
}

// The undeveloped knights do cost points, 9 each, but both sides pay the same, so the group
// cancels to 0.
TEST(Evaluation, StartPositionIsBalanced) {
    setPosition("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    EXPECT_EQ(evaluatePosition(brett, 0), 0);
    EXPECT_EQ(evalGroups[kGroupKnights], 0);
    EXPECT_EQ(exakteEndspielWertung[0], 0);
}

}  // namespace
