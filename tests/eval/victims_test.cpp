// The victim values of the attack pass, one table entry at a time, and the
// attack limits above which a defended rook or queen hangs.
#include <gtest/gtest.h>

#include "eval/attackmap.h"
#include "eval/evaluate.h"
#include "evalfixture.h"

namespace {

int attackPass(const std::string& fen) {
    setPosition(fen);
    kingAttack = KingAttack{};
    int wl, wd, bl, bd;
    return buildAttackMaps(brett, 0, 0, &wl, &wd, &bl, &bd);
}

struct Contribution {
    const char* what;
    const char* with;
    const char* without;  // the same position without the White attacker
    int difference;       // what the attacker adds, and what the victim's own score changes by
};

void expectContributions(const Contribution* cases, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_EQ(attackPass(cases[i].with) - attackPass(cases[i].without), cases[i].difference)
            << cases[i].what << ": " << cases[i].with;
}

// A White pawn on a2 reaches b3 and an off-board square (0).
TEST(VictimValues, PawnOnItsCaptureSquares) {
    const Contribution cases[] = {
        {"empty square 1", "7k/8/8/8/8/8/P7/7K w - -", "7k/8/8/8/8/8/8/7K w - -", 1},
        {"pawn 1", "7k/8/8/8/8/1p6/P7/7K w - -", "7k/8/8/8/8/1p6/8/7K w - -", 1},
        {"knight 3", "7k/8/8/8/8/1n6/P7/7K w - -", "7k/8/8/8/8/1n6/8/7K w - -", 3},
        // The b3 bishop's ray to a2 now stops at the pawn: 1 for the pawn
        // instead of 5 for one more empty square, so Black loses 4.
        {"bishop 3", "7k/8/8/8/8/1b6/P7/7K w - -", "7k/8/8/8/8/1b6/8/7K w - -", 3 + 4},
        {"rook 6", "7k/8/8/8/8/1r6/P7/7K w - -", "7k/8/8/8/8/1r6/8/7K w - -", 6},
        {"queen 10", "7k/8/8/8/8/1q6/P7/7K w - -", "7k/8/8/8/8/1q6/8/7K w - -", 10},
        {"king 15", "8/8/8/8/8/1k6/P7/7K b - -", "8/8/8/8/8/1k6/8/7K b - -", 15},
    };
    expectContributions(cases, std::size(cases));
}

// A White knight on a1 reaches b3 and the empty c2 (4).
TEST(VictimValues, KnightOnItsTargets) {
    const Contribution cases[] = {
        {"pawn 1", "7k/8/8/8/8/1p6/8/N6K w - -", "7k/8/8/8/8/1p6/8/7K w - -", 4 + 1},
        // The b3 knight reaches a1 too: 1 for the White knight there instead of 4.
        {"knight 1", "7k/8/8/8/8/1n6/8/N6K w - -", "7k/8/8/8/8/1n6/8/7K w - -", 4 + 1 + 3},
        {"bishop 1", "7k/8/8/8/8/1b6/8/N6K w - -", "7k/8/8/8/8/1b6/8/7K w - -", 4 + 1},
        {"rook 3", "7k/8/8/8/8/1r6/8/N6K w - -", "7k/8/8/8/8/1r6/8/7K w - -", 4 + 3},
        {"king 15", "8/8/8/8/8/1k6/8/N6K b - -", "8/8/8/8/8/1k6/8/7K b - -", 4 + 15},
    };
    expectContributions(cases, std::size(cases));
}

// A White bishop on a1 with the first piece on b2: no empty square (-9), the
// victim, and past an enemy piece the x-ray value of the next one (the c3 square).
TEST(VictimValues, BishopFirstPieceAndXray) {
    const Contribution cases[] = {
        // The b2 pawn reaches a1: 3 for the bishop there instead of 1 (Black +2).
        {"pawn 1", "k7/8/8/8/8/8/1p6/B6K w - -", "k7/8/8/8/8/8/1p6/7K w - -", -9 + 1 - 2},
        {"knight 1", "k7/8/8/8/8/8/1n6/B6K w - -", "k7/8/8/8/8/8/1n6/7K w - -", -9 + 1},
        // The b2 bishop's ray stops at a1: 1 for the bishop instead of 5 for the square.
        {"bishop 1", "k7/8/8/8/8/8/1b6/B6K w - -", "k7/8/8/8/8/8/1b6/7K w - -", -9 + 1 + 4},
        {"rook 3", "k7/8/8/8/8/8/1r6/B6K w - -", "k7/8/8/8/8/8/1r6/7K w - -", -9 + 3},
        {"queen 7", "k7/8/8/8/8/8/1q6/B6K w - -", "k7/8/8/8/8/8/1q6/7K w - -", -9 + 7},
        {"king 15", "8/8/8/8/8/8/1k6/B6K b - -", "8/8/8/8/8/8/1k6/7K b - -", -9 + 15},
        {"x-ray pawn 1", "k7/8/8/8/8/2p5/1n6/B6K w - -", "k7/8/8/8/8/2p5/1n6/7K w - -", -9 + 1 + 1},
        {"x-ray knight 1", "k7/8/8/8/8/2n5/1n6/B6K w - -", "k7/8/8/8/8/2n5/1n6/7K w - -", -9 + 1 + 1},
        {"x-ray bishop 1", "k7/8/8/8/8/2b5/1n6/B6K w - -", "k7/8/8/8/8/2b5/1n6/7K w - -", -9 + 1 + 1},
        {"x-ray rook 3", "k7/8/8/8/8/2r5/1n6/B6K w - -", "k7/8/8/8/8/2r5/1n6/7K w - -", -9 + 1 + 3},
        {"x-ray king 3", "8/8/8/8/8/2k5/1n6/B6K w - -", "8/8/8/8/8/2k5/1n6/7K w - -", -9 + 1 + 3},
    };
    expectContributions(cases, std::size(cases));
}

// A moved White rook on a1: six empty squares along the first rank up to its
// own king on h1 (2 each),
// the first piece on a2 and, past an enemy piece, the x-ray value of a3.
TEST(VictimValues, RookFirstPieceAndXray) {
    const Contribution cases[] = {
        {"pawn 1", "7k/8/8/8/8/8/p7/R6K w - -", "7k/8/8/8/8/8/p7/7K w - -", 12 + 1},
        {"knight 1", "7k/8/8/8/8/8/n7/R6K w - -", "7k/8/8/8/8/8/n7/7K w - -", 12 + 1},
        {"bishop 1", "7k/8/8/8/8/8/b7/R6K w - -", "7k/8/8/8/8/8/b7/7K w - -", 12 + 1},
        // The a2 rook's ray stops at a1: 1 for the rook instead of 2 for the square.
        {"rook 1", "7k/8/8/8/8/8/r7/R6K w - -", "7k/8/8/8/8/8/r7/7K w - -", 12 + 1 + 1},
        {"queen 5", "7k/8/8/8/8/8/q7/R6K w - -", "7k/8/8/8/8/8/q7/7K w - -", 12 + 5},
        {"king 15", "8/8/8/8/8/8/k7/R6K b - -", "8/8/8/8/8/8/k7/7K b - -", 12 + 15},
        {"x-ray pawn 1", "7k/8/8/8/8/p7/n7/R6K w - -", "7k/8/8/8/8/p7/n7/7K w - -", 12 + 1 + 1},
        {"x-ray knight 1", "7k/8/8/8/8/n7/n7/R6K w - -", "7k/8/8/8/8/n7/n7/7K w - -", 12 + 1 + 1},
        {"x-ray bishop 1", "7k/8/8/8/8/b7/n7/R6K w - -", "7k/8/8/8/8/b7/n7/7K w - -", 12 + 1 + 1},
        {"x-ray rook 1", "7k/8/8/8/8/r7/n7/R6K w - -", "7k/8/8/8/8/r7/n7/7K w - -", 12 + 1 + 1},
        {"x-ray king 3", "8/8/8/8/8/k7/n7/R6K w - -", "8/8/8/8/8/k7/n7/7K w - -", 12 + 1 + 3},
    };
    expectContributions(cases, std::size(cases));
}

// The king's neighbours, whole positions: the White king on e1 reaches five
// squares, the Black king on h8 three (g8, g7, h7).
TEST(VictimValues, KingNeighbours) {
    struct Case {
        const char* what;
        const char* fen;
        int score;
    };
    const Case cases[] = {
        {"empty squares 1", "7k/8/8/8/8/8/8/4K3 w - -", 5 - 3},
        // d2 knight: six empty targets (e4, f3, f1, b1, b3, c4) at 4.
        {"knight 1", "7k/8/8/8/8/8/3n4/4K3 w - -", 5 - 24 - 3},
        // d2 pawn: c1 empty 1, the e1 king 15.
        {"pawn 1", "7k/8/8/8/8/8/3p4/4K3 w - -", 5 - 16 - 3},
        // e2 bishop: nine empty squares (f3, g4, h5, f1, d1, d3, c4, b5, a6) at 5.
        {"bishop 1", "7k/8/8/8/8/8/4b3/4K3 w - -", 5 - 45 - 3},
        // d2 rook: fourteen empty squares at 2.
        {"rook 1", "7k/8/8/8/8/8/3r4/4K3 w - -", 5 - 28 - 3},
        // d2 queen: 23 squares reached (d1; d3..d8; c2, b2, a2; e2..h2; e3..h6; e1; c1; c3, b4, a5).
        {"queen 1", "7k/8/8/8/8/8/3q4/4K3 w - -", 5 - 23 - 3},
    };
    for (const Case& c : cases) EXPECT_EQ(attackPass(c.fen), c.score) << c.what;
}

// A defended White rook or queen on d4 (the c3 pawn guards it) hangs only
// when the attack word is above the limit of its kind.
TEST(HangingLimits, DefendedRookAndQueen) {
    struct Case {
        const char* what;
        const char* fen;
        int whiteHanging;
    };
    const Case cases[] = {
        {"rook attacked by a rook (0x81)", "3r3k/8/8/8/3R4/2P5/8/K7 w - -", 0},
        {"rook attacked by two rooks (0x82)", "3r3k/8/8/8/3R3r/2P5/PP6/K7 w - -", 1},
        {"rook attacked by a bishop (0x101)", "7k/6b1/8/8/3R4/2P5/8/K7 w - -", 1},
        {"queen attacked by a queen (0x41)", "3q2k1/8/8/8/3Q4/2P5/8/K7 w - -", 0},
        {"queen attacked by a king (0x21)", "7q/8/8/4k3/3Q4/2P5/8/K7 b - -", 0},
        {"queen attacked by two queens (0x42)", "k2q3q/8/8/8/3Q4/2P5/8/K7 w - -", 1},
    };
    for (const Case& c : cases) {
        setPosition(c.fen);
        evaluatePosition(brett, 0);
        EXPECT_EQ(hung[1], c.whiteHanging) << c.what;
    }
}

}  // namespace
