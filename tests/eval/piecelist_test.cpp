// The evaluation's piece sets: one per piece code, visited in square order,
// and the terms that depend on the order in which pieces are met.
#include "eval/piecelist.h"

#include <gtest/gtest.h>

#include <vector>

#include "eval/evaluate.h"
#include "evalfixture.h"

namespace {

std::vector<int> listed(const EvalPieces& p, int code) {
    std::vector<int> squares;
    for (const int s : SquaresOf(p.of(code))) squares.push_back(s);
    return squares;
}

TEST(PieceLists, OneSetPerCodeVisitedInSquareOrder) {
    // Unmoved rooks a1/h1 and a moved rook on d4; unmoved pawns b2, g2 and
    // a moved pawn on e4; two Black knights; White has promoted a queen.
    setPosition("1n2k1n1/8/8/8/3RP3/8/1P4P1/R2QK2R w KQ - 0 1");
    brett[squareOf(9, 8)] = kQueen;  // a second White queen on h8, after the set-up
    EvalPieces p;
    collectPieces(brett, p);
    EXPECT_EQ(listed(p, kRookUnmoved), (std::vector<int>{21, 91}));
    EXPECT_EQ(listed(p, kRook), (std::vector<int>{54}));
    EXPECT_EQ(listed(p, kPawnUnmoved), (std::vector<int>{32, 82}));
    EXPECT_EQ(listed(p, kPawn), (std::vector<int>{64}));
    EXPECT_EQ(listed(p, kQueen), (std::vector<int>{51, 98}));
    EXPECT_EQ(listed(p, kKingUnmoved), (std::vector<int>{61}));
    EXPECT_EQ(listed(p, -kKnight), (std::vector<int>{38, 88}));
    EXPECT_EQ(listed(p, -kKing), (std::vector<int>{68}));  // no castling rights: moved
    EXPECT_EQ(p.countOf(kBishop) + p.countOf(-kBishop) + p.countOf(-kPawn) + p.countOf(-kPawnUnmoved), 0);
    EXPECT_EQ(p.pawnSet(kWhite), squaresets::bitOf(32) | squaresets::bitOf(82) | squaresets::bitOf(64));
    EXPECT_EQ(p.pawnSet(kBlack), 0u);
}

TEST(PieceLists, SecondRookIsTheSecondInSquareOrderWhateverItsCode) {
    // Rooks a1 (unmoved), a4 and a6 (moved); the Black king on e8, with two
    // queens so that no recogniser answers. The second rook met is a4, which
    // sees own rooks both ways along the file.
    //   a1: line -6                                   = -6
    //   a4: open file 8, line -6, partners 10 + 10    = 22
    //   a6: open file 8, line -3                      =  5
    setPosition("4kqq1/8/R7/8/R7/8/8/R3K3 w Q - 0 1");
    ASSERT_EQ(brett[21], kRookUnmoved);
    evaluatePosition(brett, 0);
    EXPECT_EQ(evalGroups[kGroupRooks], -6 + 22 + 5);
}

TEST(PieceLists, LastBishopIsTheHighestSquare) {
    // White bishops on c1 and f4, Black bishops on b7 and g7: the last met
    // in square order are f4 and g7.
    setPosition("4k3/1b4b1/8/8/5B2/8/8/2B1K3 w - - 0 1");
    evaluatePosition(brett, 0);
    EXPECT_EQ(lastWhiteBishop, squareOf(7, 4));
    EXPECT_EQ(lastBlackBishop, squareOf(8, 7));
}

}  // namespace
