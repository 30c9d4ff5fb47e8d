// The pawn terms' tables entry by entry: the isolated pawn by file, the weak
// pawn by the number of attacks on it, the passer's king and blockade terms
// by rank, and the terms that depend on the opponent's phase.
#include <gtest/gtest.h>

#include "eval/evaluate.h"
#include "evalfixture.h"

namespace {

struct Case {
    const char* what;
    const char* fen;
    EvalGroup group;
    int value;
};

TEST(PawnTables, IsolatedPawnByFile) {
    // A lone pawn on rank 3: isolated by file, weak -6 - 4 (no enemy pawn on
    // its file), advance 3.
    const Case cases[] = {
        {"a-file -12", "4k3/8/8/8/8/P7/8/4K3 w - - 0 1", kGroupPawns, -12 - 10 + 3},
        {"b-file -16", "4k3/8/8/8/8/1P6/8/4K3 w - - 0 1", kGroupPawns, -16 - 10 + 3},
        {"c-file -20", "4k3/8/8/8/8/2P5/8/4K3 w - - 0 1", kGroupPawns, -20 - 10 + 3},
        {"d-file -24", "4k3/8/8/8/8/3P4/8/4K3 w - - 0 1", kGroupPawns, -24 - 10 + 3},
        {"e-file -24", "4k3/8/8/8/8/4P3/8/4K3 w - - 0 1", kGroupPawns, -24 - 10 + 3},
        {"f-file -20", "4k3/8/8/8/8/5P2/8/4K3 w - - 0 1", kGroupPawns, -20 - 10 + 3},
        {"g-file -16", "4k3/8/8/8/8/6P1/8/4K3 w - - 0 1", kGroupPawns, -16 - 10 + 3},
        {"h-file -12", "4k3/8/8/8/8/7P/8/4K3 w - - 0 1", kGroupPawns, -12 - 10 + 3},
    };
    for (const Case& c : cases) EXPECT_EQ(groupValue(c.fen, c.group), c.value) << c.what << ": " << c.fen;
}

TEST(PawnTables, WeakPawnByAttacks) {
    // The d4 pawn: isolated -24, weak by the number of Black knights on it
    // (four or more count as four), -4 without an enemy pawn on the file,
    // advance 4. The h7 rook and the White queen and rook keep the recognisers out.
    const Case cases[] = {
        {"one attack -10", "4k3/7r/2n5/8/3P4/8/8/R3K2Q w - - 0 1", kGroupPawns, -24 - 10 - 4 + 4},
        {"two attacks -15", "4k3/7r/2n1n3/8/3P4/8/8/R3K2Q w - - 0 1", kGroupPawns, -24 - 15 - 4 + 4},
        {"three attacks -21", "4k3/7r/2n1n3/1n6/3P4/8/8/R3K2Q w - - 0 1", kGroupPawns, -24 - 21 - 4 + 4},
        {"four attacks -28", "4k3/7r/2n1n3/1n3n2/3P4/8/8/R3K2Q w - - 0 1", kGroupPawns, -24 - 28 - 4 + 4},
        {"five attacks -28", "4k3/7r/2n1n3/1n3n2/3P4/8/4n3/R3K2Q w - - 0 1", kGroupPawns, -24 - 28 - 4 + 4},
    };
    for (const Case& c : cases) EXPECT_EQ(groupValue(c.fen, c.group), c.value) << c.what << ": " << c.fen;
}

TEST(PawnTables, PasserTermsByRankAndPhase) {
    const Case cases[] = {
        // e7: 7 * 3 * 7 = 147 (Black's phase 10), own king beside it 40 / 1.
        {"own king next to a passer on rank 7", "8/4P3/4K3/8/8/8/8/k7 w - - 0 1", kGroupPassed, 147 + 40},
        {"blockaded on rank 7", "4n3/4P3/4K3/8/8/8/8/k7 w - - 0 1", kGroupPassed, 147 + 40 - 24},
        // e3: 3 * 3 * 7 = 63, the e1 king two squares away adds 0 / 2.
        {"blockaded on rank 3", "8/8/8/8/4n3/4P3/8/k3K3 w - - 0 1", kGroupPassed, 63 - 6},
        // a4: 84; outside passer 2 * 10 while Black still has a piece (4 * 10 without).
        {"outside passer against a piece", "7k/8/7n/8/P7/8/6P1/6K1 w - - 0 1", kGroupPassed, 84 + 20},
        // Black keeps queen, rooks and knights (2650, phase 2): a5 scores 5 * 1 * 7,
        // the e1 king four squares away 8 / 4.
        {"passer against most of the pieces", "4k2r/7r/6nn/P6q/8/8/8/4K2Q w - - 0 1", kGroupPassed, 35 + 2},
        // The same phase: the c4 candidate 4 * 4 and advance 4; b3 weak -6 and
        // advance 3; b6 isolated -16, weak -6, advance 3.
        {"candidate against most of the pieces", "4k2r/7r/1p4nn/7q/2P5/1P6/8/4K2Q w - - 0 1", kGroupPawns,
         (16 + 4) + (-6 + 3) - (-16 - 6 + 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(groupValue(c.fen, c.group), c.value) << c.what << ": " << c.fen;
}

}  // namespace
