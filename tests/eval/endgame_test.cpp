// Endgame recognisers: which positions they answer and with what score.
#include "eval/endgame.h"

#include <gtest/gtest.h>

#include "eval/evaluate.h"
#include "evalfixture.h"

namespace {

// Feeds small endings to recogniseEndgame and checks three things together: whether it answers,
// the value it gives and the mark it leaves for the ply. recognise sets up the position and
// presets the mark at ply 3 to 7, so that an untouched entry can be told from a written 0 or 1.
// Some tests then call evaluatePosition on the same board to see how the full evaluation uses an
// answer or goes on without one.
struct Recognised {
    bool answered;
    int value;
    int flag;
};

Recognised recognise(const char* fen) {
    setPosition(fen);
    exakteEndspielWertung[3] = 7;
    Recognised r{false, 0, 0};
    r.answered = recogniseEndgame(brett, 3, &r.value);
    r.flag = exakteEndspielWertung[3];
    return r;
}

TEST(Recognisers, WhichEndingsAnswer) {
    struct Case {
        const char* fen;
        bool answered;
        const char* what;
    };
    // The rows sit on both sides of the limits. Rook and pawn against two pawns is 500 + 100 - 200
    // = 400 and just answers, while without the pawn it is 300 and does not. Two bishops at 660
    // pass where two knights at 650 fail. The losing side may not own too much either: rook and
    // knight make 500 + 325 = 825, over 700.
    const Case cases[] = {
        {"8/8/8/8/8/3k4/8/K1BN4 w - - 0 1", true, "king, bishop and knight against king"},
        {"8/8/2k5/8/3r4/8/8/Q3K3 w - - 0 1", true, "queen against rook"},
        {"8/pp6/8/4k3/8/8/5P2/R3K3 w - - 0 1", true, "rook and pawn against two pawns: exactly 400"},
        {"8/pp6/8/4k3/8/8/8/R3K3 w - - 0 1", false, "rook against two pawns: 300"},
        {"8/8/8/4k3/8/8/8/1NN1K3 w - - 0 1", false, "two knights: 650 is not above 650"},
        {"8/8/8/4k3/8/8/8/1BB1K3 w - - 0 1", true, "two bishops: 660"},
        {"8/8/8/4k3/8/8/P7/1NN1K3 w - - 0 1", false, "two knights and a pawn: no queen or rook"},
        {"3qk3/8/8/8/8/8/8/R3K3 w - - 0 1", true, "Black's queen against a rook"},
        {"rn2k3/8/8/8/8/8/8/Q3K3 w - - 0 1", false, "queen against rook and knight: 825 is above 700"},
    };
    for (const Case& c : cases) {
        const Recognised r = recognise(c.fen);
        EXPECT_EQ(r.answered, c.answered) << c.what;
        EXPECT_EQ(r.flag, c.answered ? 1 : 7) << c.what;
    }
}

// Here the mark and the answer part ways: a pawn ending is marked 1 although the recogniser
// declines, so a mark of 1 does not mean that a value was supplied.
TEST(Recognisers, PawnEndingOnlyMarksThePly) {
    const Recognised r = recognise("8/8/4k3/8/4P3/4K3/8/8 w - - 0 1");
    EXPECT_FALSE(r.answered);
    EXPECT_EQ(r.flag, 1);
    EXPECT_EQ(recognise("8/8/3k4/8/8/4K3/8/8 w - - 0 1").flag, 7);  // bare kings: nothing marked

    setPosition("8/8/4k3/8/4P3/4K3/8/8 w - - 0 1");
    const int score = evaluatePosition(brett, 0);
    EXPECT_EQ(exakteEndspielWertung[0], 1);
    EXPECT_EQ(evalGroups[kGroupRecogniser], 0);
    EXPECT_NE(score, 0);  // the full evaluation ran
    setPosition("8/8/3k4/8/8/4K3/8/8 w - - 0 1");
    evaluatePosition(brett, 0);
    // The slot held 1 for the pawn ending just before; for bare kings it must read 0, so no mark
    // may carry over from one position to the next.
    EXPECT_EQ(exakteEndspielWertung[0], 0);
}

TEST(Recognisers, KingBishopKnightDrivesToTheBishopsCorner) {
    struct Case {
        const char* fen;
        int value;
        const char* what;
    };
    // The table is stored for a dark bishop; with a light one the file is mirrored, so h1 reads
    // the 99 of a1 and a1 reads only 40. In the first row the king on a1 is 4 steps from c3, 2
    // from c1 and 4 from e1, counting files plus ranks: 99 - 300 - 10 = -211. The last row gives
    // +211 with the colours exchanged.
    const Case cases[] = {
        // corner - 300 - kings' distance - bishop's and knight's distances
        {"8/8/8/8/8/2K5/8/k1B1N3 b - - 0 1", 99 - 300 - 4 - 2 - 4, "dark bishop, Black king on a1"},
        {"8/8/8/8/8/2K5/8/k2BN3 b - - 0 1", 40 - 300 - 4 - 3 - 4, "light bishop, a1 looked up as h1"},
        {"8/8/8/8/8/5K2/8/3BN2k b - - 0 1", 99 - 300 - 4 - 4 - 3, "light bishop, h1 looked up as a1"},
        {"K1b1n3/8/2k5/8/8/8/8/8 w - - 0 1", -(99 - 300 - 4 - 2 - 4), "Black wins: the score turns"},
    };
    for (const Case& c : cases) {
        const Recognised r = recognise(c.fen);
        EXPECT_TRUE(r.answered) << c.what;
        EXPECT_EQ(r.value, c.value) << c.what;
    }
}

TEST(Recognisers, MopUpDrivesTheLosingKingToTheEdge) {
    struct Case {
        const char* fen;
        int value;
        const char* what;
    };
    // Divisions drop the fraction: 3 * 94 / 10 is 28 and 7 * 16 / 10 is 11, together 39. In the
    // second row the nearness terms are 11 for the king and 7 for the knight, so 18 * 16 / 10 is
    // 28 and the total 2 + 65 + 28 = 95.
    const Case cases[] = {
        // ring 0, edge 3 * 94 / 10, kings 14 - 7 = 7 -> 7 * 16 / 10
        {"8/8/2k5/8/3r4/8/8/Q3K3 w - - 0 1", 28 + 11, "queen against rook"},
        // ring 2 (king on rank 6), edge 7 in the corner, kings 14 - 3, knight 14 - 7
        {"k7/8/1K6/8/8/8/1N6/R7 b - - 0 1", 2 + 65 + 18 * 16 / 10, "rook and knight, king in the corner"},
    };
    for (const Case& c : cases) {
        const Recognised r = recognise(c.fen);
        EXPECT_TRUE(r.answered) << c.what;
        EXPECT_EQ(r.value, c.value) << c.what;
        // recognise left the position on brett, so the full evaluation can run on it at once and
        // must return the recogniser's value with nothing added.
        EXPECT_EQ(evaluatePosition(brett, 0), c.value) << c.what << ": the recogniser alone";
    }
}

}  // namespace
