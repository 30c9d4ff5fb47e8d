// The piece terms' tables entry by entry: knight near the enemy king, rook
// and queen lines to it, the outpost squares, the trapped bishop on a7, and
// the files a moved king looks at.
#include <gtest/gtest.h>

#include "eval/evaluate.h"
#include "evalfixture.h"
#include "frontend/options.h"

namespace {

struct Case {
    const char* what;
    const char* fen;
    int value;
};

TEST(PieceTables, KnightByDistanceToTheEnemyKing) {
    // Knights on the g-file (no edge, no outpost) against the h8 king.
    const Case cases[] = {
        {"distance 1", "7k/6N1/8/8/8/8/8/4K3 b - - 0 1", 0},
        {"distance 2", "7k/8/6N1/8/8/8/8/4K3 b - - 0 1", 8},
        {"distance 3", "7k/8/8/6N1/8/8/8/4K3 b - - 0 1", 6},
        {"distance 4", "7k/8/8/8/6N1/8/8/4K3 b - - 0 1", 4},
        {"distance 5", "7k/8/8/8/8/6N1/8/4K3 b - - 0 1", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(groupValue(c.fen, kGroupKnights), c.value) << c.what;
}

TEST(PieceTables, RookAndQueenLinesToTheEnemyKing) {
    // A moved rook on a file without pawns (+8), or a queen, by the smaller of
    // its file and rank distances to the h8 king; Black's minor pieces keep
    // the recognisers out.
    const Case rooks[] = {
        {"rook distance 0", "6bk/7n/8/8/8/8/7R/4K3 b - - 0 1", 8 + 0},
        {"rook distance 1", "6bk/7n/8/6R1/8/8/8/4K3 b - - 0 1", 8 - 2},
        {"rook distance 2", "6bk/7n/5R2/8/8/8/8/4K3 b - - 0 1", 8 - 3},
        {"rook distance 3", "6bk/7n/8/4R3/8/8/8/4K3 b - - 0 1", 8 - 5},
        {"rook distance 4", "6bk/7n/8/8/3R4/8/8/4K3 b - - 0 1", 8 - 6},
        {"rook distance 5", "6bk/7n/8/8/8/2R5/8/4K3 b - - 0 1", 8 - 8},
        {"rook distance 6", "6bk/7n/8/8/8/8/1R6/4K3 b - - 0 1", 8 - 9},
        {"rook distance 7", "6bk/7n/8/8/8/8/8/R3K3 b - - 0 1", 8 - 11},
    };
    for (const Case& c : rooks) EXPECT_EQ(groupValue(c.fen, kGroupRooks), c.value) << c.what;
    const Case queens[] = {
        {"queen distance 0", "6bk/7n/8/8/8/8/7Q/4K3 b - - 0 1", 0},
        {"queen distance 1", "6bk/7n/8/6Q1/8/8/8/4K3 b - - 0 1", -1},
        {"queen distance 2", "6bk/7n/5Q2/8/8/8/8/4K3 b - - 0 1", -2},
        {"queen distance 3", "6bk/7n/8/4Q3/8/8/8/4K3 b - - 0 1", -3},
        {"queen distance 4", "6bk/7n/8/8/3Q4/8/8/4K3 b - - 0 1", -4},
        {"queen distance 5", "6bk/7n/8/8/8/2Q5/8/4K3 b - - 0 1", -5},
        {"queen distance 6", "6bk/7n/8/8/8/8/1Q6/4K3 b - - 0 1", -6},
        {"queen distance 7", "6bk/7n/8/8/8/8/8/Q3K3 b - - 0 1", -7},
    };
    for (const Case& c : queens) EXPECT_EQ(groupValue(c.fen, kGroupQueens), c.value) << c.what;
}

TEST(PieceTables, OutpostSquares) {
    // A lone bishop (its king off the first rank: no fianchetto) scores twice
    // the outpost value of its square; no pawns can chase it.
    const Case cases[] = {
        {"d4 2", "k7/8/8/8/3B4/8/7K/8 b - - 0 1", 4},   {"e4 2", "k7/8/8/8/4B3/8/7K/8 b - - 0 1", 4},
        {"c5 3", "k7/8/8/2B5/8/8/7K/8 b - - 0 1", 6},   {"d5 5", "k7/8/8/3B4/8/8/7K/8 b - - 0 1", 10},
        {"e5 5", "k7/8/8/4B3/8/8/7K/8 b - - 0 1", 10},  {"f5 3", "k7/8/8/5B2/8/8/7K/8 b - - 0 1", 6},
        {"c6 4", "k7/8/2B5/8/8/8/7K/8 b - - 0 1", 8},   {"d6 6", "k7/8/3B4/8/8/8/7K/8 b - - 0 1", 12},
        {"e6 6", "k7/8/4B3/8/8/8/7K/8 b - - 0 1", 12},  {"f6 4", "k7/8/5B2/8/8/8/7K/8 b - - 0 1", 8},
        {"d7 1", "k7/3B4/8/8/8/8/7K/8 b - - 0 1", 2},   {"e7 1", "k7/4B3/8/8/8/8/7K/8 b - - 0 1", 2},
        {"c4 0", "k7/8/8/8/2B5/8/7K/8 b - - 0 1", 0},   {"d3 0", "k7/8/8/8/8/3B4/7K/8 b - - 0 1", 0},
        // Black reads the table mirrored: d4 is its d5, e2 its e7.
        {"black on d4", "8/7k/8/8/3b4/8/8/K7 w - - 0 1", -10},
        {"black on e2", "8/7k/8/8/8/8/4b3/K7 w - - 0 1", -2},
    };
    for (const Case& c : cases) EXPECT_EQ(groupValue(c.fen, kGroupBishops), c.value) << c.what;
}

TEST(PieceTables, BishopShutInOnA7) {
    // The b7 pawn shuts it in and the c7 king covers b6; a dark bishop with the
    // king on e1 gets no fianchetto bonus.
    EXPECT_EQ(groupValue("8/Bpk5/8/8/8/8/8/4K3 w - - 0 1", kGroupBishops), -150);
}

TEST(PieceTables, FilesAtAMovedKing) {
    // No pawns at all; Black has queen and rook (phase 7): each examined file
    // adds (21 - 30) / 2 = -4 and 21 - 30 = -9, each shelter file 2 * 7 - 20 = -6.
    // A c1 king looks at c, a and b, an f1 king at f, h and g.
    bKingSafetyEval = 0;
    const Case cases[] = {
        {"king on c1", "q3k2r/8/8/8/3Q4/8/8/2K5 w - - 0 1", 3 * (-4 - 9) + 3 * -6},
        {"king on f1", "q3k2r/8/8/8/3Q4/8/8/5K2 w - - 0 1", 3 * (-4 - 9) + 3 * -6},
    };
    for (const Case& c : cases) EXPECT_EQ(groupValue(c.fen, kGroupKing), c.value) << c.what;
    bKingSafetyEval = 1;
}

}  // namespace
