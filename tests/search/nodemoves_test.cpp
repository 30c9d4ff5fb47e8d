// A move made at a search node: whether it gives check, whether it leaves the
// mover's own king capturable, and the per-ply pawn flags it sets.
#include <gtest/gtest.h>

#include "board/board.h"
#include "search/nodemoves.h"
#include "search/searchstate.h"
#include "tests/support/position.h"

namespace {

constexpr int kPly = 3;

struct MoveCase {
    const char* what;
    const char* fen;
    const char* move;
    bool check;        // the opponent's king is attacked after the move
    bool capturable;   // the mover's own king is attacked after the move
};

TEST(NodeMove, GivesCheckAndLeavesTheKingCapturable) {
    const MoveCase cases[] = {
        {"short castling: the rook on f1 checks f8", "5k2/8/8/8/8/8/8/4K2R w K -", "e1g1", true, false},
        {"long castling: the rook on d1 checks d8", "3k4/8/8/8/8/8/8/R3K3 w Q -", "e1c1", true, false},
        {"black short castling: the rook on f8 checks f1", "4k2r/8/8/8/8/8/8/5K2 b k -", "e8g8", true, false},
        {"castling without check", "6k1/8/8/8/8/8/8/4K2R w K -", "e1g1", false, false},
        // The captured d5 pawn stood between the b3 bishop and the g8 king.
        {"en passant opens a diagonal", "6k1/8/8/3pP3/8/1B6/8/4K3 w - d6", "e5d6", true, false},
        // Both pawns leave the fifth rank between the a5 rook and the h5 king.
        {"en passant opens the rank", "8/8/8/R2pP2k/8/8/8/4K3 w - d6", "e5d6", true, false},
        {"en passant exposes the own king on the rank", "8/8/8/K2Pp2r/8/8/8/7k w - e6", "d5e6", false, true},
        {"promotion: the new queen checks along the rank", "k7/4P3/8/8/8/8/8/4K3 w - -", "e7e8", true, false},
        {"promotion by capture checks", "k2r4/4P3/8/8/8/8/8/4K3 w - -", "e7d8", true, false},
        {"knight unmasks the rook on the file", "4k3/8/8/8/4N3/8/8/K3R3 w - -", "e4c5", true, false},
        {"pawn push unmasks the bishop", "7k/8/8/8/3P4/8/1B6/K7 w - -", "d4d5", true, false},
        {"king step unmasks the rook", "8/8/8/8/R2K3k/8/8/8 w - -", "d4d5", true, false},
        {"king step along the rank stays in the rook's line", "8/8/8/8/R2K3k/8/8/8 w - -", "d4e4", false, false},
        {"pinned knight leaves the file", "r3k3/8/8/8/8/8/N7/K7 w q -", "a2c3", false, true},
        {"king steps away along the checking rook's rank", "4k3/8/8/8/8/8/8/r2K4 w - -", "d1e1", false, true},
        {"king steps off the checking rook's rank", "4k3/8/8/8/8/8/8/r2K4 w - -", "d1d2", false, false},
        {"king steps next to the enemy king (each attacks the other)", "8/8/8/3k4/8/3K4/8/8 w - -", "d3d4", true, true},
        {"king takes a rook the bishop defends", "4k3/8/8/8/5b2/8/3r4/4K3 w - -", "e1d2", false, true},
        {"quiet opening move", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "e2e4", false, false},
    };
    for (const MoveCase& c : cases) {
        setUpFen(c.fen);
        int copy[kBoardWords];
        const int m = mv(c.move);
        EXPECT_EQ(makeNodeMove(brett, copy, kPly, m, 0), c.check) << c.what;
        EXPECT_EQ(schachFlag[kPly], c.check ? m : 0) << c.what;
        EXPECT_EQ(sideNotToMoveInCheck(copy), c.capturable) << c.what;
    }
}

TEST(NodeMove, PawnThreatAndPromotionFlags) {
    struct Case {
        const char* what;
        const char* fen;
        const char* move;
        int threat, promotion;
    };
    const Case cases[] = {
        {"white pawn to the sixth rank", "4k3/8/8/4P3/8/8/8/4K3 w - -", "e5e6", 1, 0},
        {"white pawn to the seventh rank", "4k3/8/4P3/8/8/8/8/4K3 w - -", "e6e7", 1, 0},
        {"white pawn to the fifth rank", "4k3/8/8/8/4P3/8/8/4K3 w - -", "e4e5", 0, 0},
        {"white pawn promotes", "4k3/P7/8/8/8/8/8/4K3 w - -", "a7a8", 0, 1},
        {"black pawn to the third rank", "4k3/8/8/8/4p3/8/8/4K3 b - -", "e4e3", 1, 0},
        {"black pawn to the second rank", "4k3/8/8/8/8/4p3/8/K7 b - -", "e3e2", 1, 0},
        {"black pawn promotes by capture", "4k3/8/8/8/8/8/p7/1R2K3 b - -", "a2b1", 0, 1},
        {"knight to the seventh rank", "4k3/8/8/3N4/8/8/8/4K3 w - -", "d5c7", 0, 0},
    };
    for (const Case& c : cases) {
        setUpFen(c.fen);
        int copy[kBoardWords];
        makeNodeMove(brett, copy, kPly, mv(c.move), 0);
        EXPECT_EQ(bauernDrohung[kPly], c.threat) << c.what;
        EXPECT_EQ(promotionsFlag[kPly], c.promotion) << c.what;
        EXPECT_EQ(letztesZielFeld[kPly], mv(c.move) % 100) << c.what;
    }
}

}  // namespace
