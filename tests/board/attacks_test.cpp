// Attack and check tests.
#include <gtest/gtest.h>

#include "board/attacks.h"
#include "board/board.h"
#include "tests/support/position.h"

namespace {

struct AttackCase {
    const char* fen;
    int square;
    int colour;
    int expected;
};

TEST(Attacks, SquareAttackedByColour) {
    const AttackCase cases[] = {
        // Initial position: f3 by knight g1 and pawns; e4 by nobody.
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 73, kWhite, 1},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 64, kWhite, 0},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 64, kBlack, 0},
        // A Black pawn on e5 attacks d4 and f4, not e4.
        {"4k3/8/8/4p3/8/8/8/4K3 w - -", 54, kBlack, 1},
        {"4k3/8/8/4p3/8/8/8/4K3 w - -", 74, kBlack, 1},
        {"4k3/8/8/4p3/8/8/8/4K3 w - -", 64, kBlack, 0},
        // Unmoved and moved rooks attack along lines.
        {"4k3/8/8/8/8/8/8/R3K2R w KQ -", 28, kWhite, 1},
        {"4k3/8/8/8/8/8/8/R3K2R w - -", 98, kWhite, 1},
        // Unmoved king attacks its neighbour squares.
        {"4k3/8/8/8/8/8/8/4K3 w - -", 52, kWhite, 1},
        {"4k3/8/8/8/8/8/8/R3K3 w Q -", 52, kWhite, 1},
        // Bishop b2 behind pawn c3 does not reach d4; the pawn does.
        {"4k3/8/8/8/8/2P5/1B6/4K3 w - -", 54, kWhite, 1},
        {"4k3/8/8/8/8/2N5/1B6/4K3 w - -", 54, kWhite, 0},
        // No wrap-around through the border: rook h1 does not attack a2.
        {"4k3/8/8/8/8/8/8/4K2R w - -", 22, kWhite, 0},
        {"4k3/8/8/8/8/8/7R/4K3 w - -", 22, kWhite, 1},
        // Queen on the diagonal and on the line; knight.
        {"4k3/8/8/8/8/8/8/Q3K3 b - -", 87, kWhite, 1},
        {"4k3/8/8/8/8/8/8/Q3K3 b - -", 27, kWhite, 1},
        {"4k3/8/8/8/8/8/8/1N2K3 w - -", 43, kWhite, 1},
        {"4k3/8/8/8/8/8/8/1N2K3 w - -", 44, kWhite, 0},
    };
    for (const AttackCase& c : cases) {
        setUpFen(c.fen);
        EXPECT_EQ(feldAngegriffen(brett, c.square, c.colour), c.expected) << c.fen << " square " << c.square;
    }
}

TEST(Attacks, CheckTestLooksAtTheKingOfTheSideToMove) {
    struct CheckCase {
        const char* fen;
        int expected;
    };
    const CheckCase cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 0},
        {"4k3/8/3N4/8/8/8/8/4K3 b - -", 1},          // knight checks the Black king
        {"4k3/8/8/8/8/8/3p4/4K3 w - -", 1},          // Black pawn d2 checks e1
        {"4k3/8/8/8/8/8/4p3/4K3 w - -", 0},          // a pawn in front does not
        {"4k3/8/8/8/8/8/8/r3K3 w - -", 1},           // rook along the rank
        {"4k3/8/8/8/8/8/8/r1N1K3 w - -", 0},         // blocked
        {"4k3/8/8/8/1b6/8/8/4K3 w - -", 1},          // bishop on the diagonal
        {"4k3/8/8/8/8/8/8/4K2q w - -", 1},           // queen beside on the rank
    };
    for (const CheckCase& c : cases) {
        setUpFen(c.fen);
        EXPECT_EQ(imSchach(brett), c.expected) << c.fen;
    }
    // The same placement with the other side to move tests the other king.
    setUpFen("4k3/8/3N4/8/8/8/8/4K3 b - -");
    brett[kSideToMove] = kWhite;
    EXPECT_EQ(imSchach(brett), 0);
}

TEST(Attacks, PawnsOnTheirStartSquaresAttackToo) {
    // Codes 2 and -2 attack like moved pawns: e2 covers d3 and f3, d7 covers c6 and e6.
    const AttackCase cases[] = {
        {"4k3/8/8/8/8/8/4P3/4K3 w - -", 53, kWhite, 1},
        {"4k3/8/8/8/8/8/4P3/4K3 w - -", 73, kWhite, 1},
        {"4k3/3p4/8/8/8/8/8/4K3 w - -", 46, kBlack, 1},
        {"4k3/3p4/8/8/8/8/8/4K3 w - -", 66, kBlack, 1},
    };
    for (const AttackCase& c : cases) {
        setUpFen(c.fen);
        EXPECT_EQ(feldAngegriffen(brett, c.square, c.colour), c.expected) << c.fen << " square " << c.square;
    }
    setUpFen("4k3/3p4/4K3/8/8/8/8/8 w - -");  // the d7 pawn checks the e6 king
    EXPECT_EQ(imSchach(brett), 1);
}

}  // namespace
