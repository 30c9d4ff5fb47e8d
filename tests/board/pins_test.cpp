// The legality filter on pinned pieces, and capture generation for kings,
// rooks and pawns that have not moved.
#include <gtest/gtest.h>

#include <vector>

#include "board/board.h"
#include "board/movegen.h"
#include "tests/support/position.h"

namespace {

// The legal moves of the position on brett, in generation order.
std::vector<int> legalMoves() {
    alleZuege(brett, 1);
    legaleZuege(brett, 1);
    return listMoves(1);
}

TEST(LegalityFilter, PinnedPiecesKeepNoMove) {
    struct Case {
        const char* what;
        const char* fen;
        std::vector<int> legal;
    };
    const Case cases[] = {
        // Only the king's steps remain; the pinned piece's moves would open the line.
        {"knight pinned by an unmoved rook on the a-file", "r3k3/8/8/8/8/8/N7/K7 w q -", {2131, 2132}},
        {"bishop pinned by an unmoved rook on the h-file", "4k2r/8/8/8/8/8/7B/7K w k -", {9181, 9182}},
        {"black knight pinned by an unmoved rook", "k7/n7/8/8/8/8/8/R3K3 b Q -", {2838, 2837}},
        {"knight pinned by a moved rook", "r3k3/8/8/8/8/8/N7/K7 w - -", {2131, 2132}},
        {"knight pinned by a bishop", "4k3/8/8/8/8/2b5/1N6/K7 w - -", {2122, 2131}},
        {"knight pinned by a queen on the diagonal", "4k3/8/8/8/8/2q5/1N6/K7 w - -", {2122, 2131}},
        {"knight pinned by a queen on the file", "q3k3/8/8/8/8/8/N7/K7 w - -", {2131, 2132}},
    };
    for (const Case& c : cases) {
        setUpFen(c.fen);
        EXPECT_EQ(legalMoves(), c.legal) << c.what;
    }
}

TEST(CaptureGeneration, PiecesThatHaveNotMovedCapture) {
    struct Case {
        const char* what;
        const char* fen;
        int capture;  // the only capture, of an undefended piece
        int score;
    };
    const Case cases[] = {
        {"white king on e1 with its castling right", "4k3/8/8/8/8/8/3p4/4K2R w K -", 6152, 100},
        {"black king on e8 with its castling right", "r3k3/3P4/8/8/8/8/8/4K3 b q -", 6857, 100},
        {"white rook on a1 with its castling right", "r3k3/8/8/8/8/8/8/R3K3 w Q -", 2128, 500},
        {"black rook on a8 with its castling right", "r3k3/8/8/8/8/8/8/R3K3 b q -", 2821, 500},
        {"white pawn on its start square", "4k3/8/8/8/8/3n4/4P3/4K3 w - -", 6253, 325},
        {"black pawn on its start square", "4k3/4p3/3N4/8/8/8/8/4K3 b - -", 6756, 325},
    };
    for (const Case& c : cases) {
        setUpFen(c.fen);
        schlagzuege(brett, 1, 1);
        EXPECT_EQ(listMoves(1), std::vector<int>{c.capture}) << c.what;
        EXPECT_EQ(orderScoreOf(1, c.capture), c.score) << c.what;
    }
}

}  // namespace
