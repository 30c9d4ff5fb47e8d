// A move made at a search node: whether it gives check, whether it leaves the
// mover's own king capturable, and the per-ply pawn flags it sets.
#include <gtest/gtest.h>

#include <cstdint>

#include "board/attacks.h"
#include "board/board.h"
#include "hash/keys.h"
#include "search/nodemoves.h"
#include "search/searchstate.h"
#include "tests/support/position.h"

namespace {

// Tests what a move made at a search node returns and records for the node below it. Each test
// sets up a position, lets makeNodeMove write the resulting board into a copy, and compares its
// answers with expected values or with a direct attack test on that copy. Besides the copy,
// results travel through globals: the keys hashkey and hashbd, and flag arrays written at the
// node's ply, here kPly. The child at kPly + 1 then asks moverKingCapturable whether the move just
// made left the mover's king open to capture. The source board stays as it was, so a test can make
// the same move again once it has put the keys back.
constexpr int kPly = 3;

// One row for the first test. The two answers are independent of each other: when a king steps
// next to the enemy king, both are true.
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
        // kUnknown promises nothing about the mover's king, which fits this table: in some rows,
        // such as the king on d1 facing a rook on a1, the mover starts in check.
        EXPECT_EQ(makeNodeMove(brett, copy, kPly, m, 0, OwnKing::kUnknown), c.check) << c.what;
        // The flag holds the checking move itself rather than 1, and 0 when there is no check.
        EXPECT_EQ(schachFlag[kPly], c.check ? m : 0) << c.what;
        // After the move the mover is the side not to move, so this direct test on the copy is the
        // reference for the answer below.
        EXPECT_EQ(sideNotToMoveInCheck(copy), c.capturable) << c.what;
        // The child passes its own ply, one more than the ply at which the move was recorded.
        EXPECT_EQ(moverKingCapturable(copy, kPly + 1), c.capturable) << c.what;
    }
}

// A side not in check can only have exposed its king along the lines through
// the squares its move emptied, or by moving the king; the node that makes
// the move records it, and its child tests only that.
TEST(NodeMove, AMoveOfASideNotInCheckExposesItsKingOnlyThroughWhatItChanged) {
    struct Case {
        const char* what;
        const char* fen;
        const char* move;
        bool capturable;
    };
    // The rows pair real pins with near misses: a bishop moving along the pin or taking the
    // pinning queen, a rook that cannot attack along a diagonal, and a second piece that still
    // covers the line.
    const Case cases[] = {
        {"pinned knight leaves the file", "r3k3/8/8/8/8/8/N7/K7 w q -", "a2c3", true},
        {"pinned bishop leaves the diagonal", "4k3/8/8/8/3q4/8/1B6/K7 w - -", "b2a3", true},
        {"pinned bishop moves along the pin", "4k3/8/8/8/3q4/8/1B6/K7 w - -", "b2c3", false},
        {"pinned bishop takes the pinning queen", "4k3/8/8/8/3q4/8/1B6/K7 w - -", "b2d4", false},
        {"a rook behind a bishop does not pin it", "4k3/8/8/8/3r4/8/1B6/K7 w - -", "b2a3", false},
        {"another piece still covers the line", "r3k3/8/8/8/8/B7/N7/K7 w q -", "a2c3", false},
        {"black pawn leaves the pinning rank", "8/8/8/R2pk3/8/8/8/7K b - -", "d5d4", true},
        {"black pawn takes the pinning bishop", "7k/6p1/5B2/8/8/8/8/K7 b - -", "g7f6", false},
        {"black pawn double step off the pinning diagonal", "7k/6p1/5B2/8/8/8/8/K7 b - -", "g7g5", true},
        {"quiet opening move", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "e2e4", false},
        {"king steps next to the enemy king", "8/8/8/3k4/8/3K4/8/8 w - -", "d3d4", true},
        {"castling", "6k1/8/8/8/8/8/8/4K2R w K -", "e1g1", false},
        {"king steps onto the rook's rank", "4k3/8/8/8/8/8/4K3/r7 w - -", "e2d1", true},
        {"black en passant opens the diagonal to the own king", "7k/8/8/8/3Pp3/8/8/B6K b - d3", "e4d3", true},
        {"black en passant exposes the own king on the rank", "8/8/8/8/1k1Pp2R/8/8/7K b - d3", "e4d3", true},
        {"pawn capture leaves the pinning file", "4r1k1/8/8/8/8/3b4/4P3/4K3 w - -", "e2d3", true},
        {"en passant exposes the own king on the rank", "8/8/8/K2Pp2r/8/8/8/7k w - e6", "d5e6", true},
    };
    for (const Case& c : cases) {
        setUpFen(c.fen);
        // kNotInCheck is only allowed when the mover starts out of check, so a row that broke this
        // would test nothing useful. The line above it in the rule is the same for the other king:
        // it must not be capturable to begin with.
        ASSERT_FALSE(sideNotToMoveInCheck(brett)) << c.what;
        ASSERT_EQ(imSchach(brett), 0) << c.what;
        int copy[kBoardWords];
        makeNodeMove(brett, copy, kPly, mv(c.move), 0, OwnKing::kNotInCheck);
        // With kNotInCheck the node does not decide the question itself. It records the move,
        // which tells the child which squares changed and so which lines to test.
        EXPECT_EQ(moverKingState[kPly].state, mv(c.move)) << c.what;
        EXPECT_EQ(sideNotToMoveInCheck(copy), c.capturable) << c.what;
        EXPECT_EQ(moverKingCapturable(copy, kPly + 1), c.capturable) << c.what;
    }
}

// The recorded answer belongs to the position the move gave: another position
// at the same ply answers by its own board. A node whose list was filtered
// records every move as safe; one that knows nothing leaves the test to the child.
TEST(NodeMove, TheRecordedKingStateHoldsForItsOwnPositionOnly) {
    int pinned[kBoardWords];
    setUpFen("r3k3/8/8/8/8/8/N7/K7 w q -");
    makeNodeMove(brett, pinned, kPly, mv("a2c3"), 0, OwnKing::kUnknown);
    // Nothing was known about the king, so the record says so, and the child has to find the pin
    // from the board it is given.
    EXPECT_EQ(moverKingState[kPly].state, kKingStateUnknown);
    EXPECT_TRUE(moverKingCapturable(pinned, kPly + 1));
    // hashbd now belongs to the position after a2c3. It is kept because the next setup and move
    // replace it.
    const std::uint64_t pinnedKey = hashbd;

    int copy[kBoardWords];
    setUpFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
    // This overwrites the record at the same ply with "safe", the answer that would be wrong for
    // the pinned position.
    makeNodeMove(brett, copy, kPly, mv("e2e4"), 0, OwnKing::kListLegal);
    EXPECT_EQ(moverKingState[kPly].state, kKingStateSafe);
    EXPECT_FALSE(moverKingCapturable(copy, kPly + 1));

    // Goes back to the pinned position while the record still carries the key of the e2e4
    // position. The keys differ, so the record must not be used; going by ply alone would return
    // false here.
    hashbd = pinnedKey;
    EXPECT_TRUE(moverKingCapturable(pinned, kPly + 1));
}

// A move the futility rule skips is not made on a copy: when it gives no
// check, the keys and per-ply flags must be those making it gives.
TEST(NodeMove, AQuietMoveWithoutACopyLeavesTheKeysAndFlagsOfTheMadeMove) {
    struct Case {
        const char* what;
        const char* fen;
        const char* move;
        bool withoutCopy;  // gives no check and is no king move
    };
    const Case cases[] = {
        {"quiet opening move", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "g1f3", true},
        {"capture", "4k3/8/8/3p4/8/2N5/8/4K3 w - -", "c3d5", true},
        {"white pawn to the seventh rank", "4k3/8/4P3/8/8/8/8/K7 w - -", "e6e7", true},
        {"black pawn to the second rank", "7k/8/8/8/8/4p3/8/K7 b - -", "e3e2", true},
        {"en passant", "4k3/8/8/3pP3/8/8/8/K7 w - d6", "e5d6", true},
        {"en passant opens a diagonal to the enemy king", "6k1/8/8/3pP3/8/1B6/8/4K3 w - d6", "e5d6", false},
        {"promotion by capture", "1r6/P7/8/8/8/8/8/K5k1 w - -", "a7b8", true},
        {"promotion checks along the rank", "k7/4P3/8/8/8/8/8/4K3 w - -", "e7e8", false},
        {"black promotion", "7k/8/8/8/8/8/p7/4K3 b - -", "a2a1", false},
        {"black promotion without check", "7k/8/8/8/8/8/p6K/8 b - -", "a2a1", true},
        {"knight unmasks the rook on the file", "4k3/8/8/8/4N3/8/8/K3R3 w - -", "e4c5", false},
        {"bishop checks", "4k3/8/8/8/8/8/8/4KB2 w - -", "f1b5", false},
        {"rook steps onto the king's file", "4k3/8/8/8/8/8/8/K2R4 w - -", "d1e1", false},
        {"knight checks", "4k3/8/8/8/8/8/8/K5N1 w - -", "g1f6", false},
        {"king move", "4k3/8/8/8/8/8/8/K7 w - -", "a1b1", false},
    };
    for (const Case& c : cases) {
        setUpFen(c.fen);
        // Making a move changes both global keys but not brett, so saving the keys is enough to
        // start again from the same position.
        const std::uint64_t keyBefore = hashkey, checkBefore = hashbd;
        int copy[kBoardWords];
        const bool check = makeNodeMove(brett, copy, kPly, mv(c.move), 7, OwnKing::kNotInCheck);
        const std::uint64_t key = hashkey, repetitionKey = hashbd;
        const int flags[] = {schachFlag[kPly], schlagFlag[kPly], promotionsFlag[kPly], letztesZielFeld[kPly],
                             bauernDrohung[kPly], moverKingState[kPly].state};
        // Checks the table itself: a row may be marked true only if the move gives no check and is
        // no king move. a1b1 is the table's only king move, so a new king move row would need this
        // condition extended.
        EXPECT_EQ(!check && mv(c.move) != mv("a1b1"), c.withoutCopy) << c.what;

        hashkey = keyBefore;
        hashbd = checkBefore;
        // Fills the flags with -1 so that one the second call fails to write shows up as a
        // difference, instead of passing on the value left by the first call.
        schachFlag[kPly] = schlagFlag[kPly] = promotionsFlag[kPly] = letztesZielFeld[kPly] = bauernDrohung[kPly] = -1;
        moverKingState[kPly] = {0, -1};
        // The return value says whether the move was handled without a copy. A wrong answer ends
        // the test, as the comparisons below depend on it.
        ASSERT_EQ(makeQuietNodeMoveWithoutCopy(brett, kPly, mv(c.move), 7, OwnKing::kNotInCheck), c.withoutCopy)
            << c.what;
        if (!c.withoutCopy) {
            // A refused move must leave the keys alone. If they had already been advanced, making
            // the move in full afterwards would apply the change twice.
            EXPECT_EQ(hashkey, keyBefore) << c.what;
            EXPECT_EQ(schachFlag[kPly], -1) << c.what;
            continue;
        }
        EXPECT_EQ(hashkey, key) << c.what;
        EXPECT_EQ(hashbd, repetitionKey) << c.what;
        // The record must carry the key of the position after the move, because the child compares
        // it before relying on the state.
        EXPECT_EQ(moverKingState[kPly].key, repetitionKey) << c.what;
        // Same order as in flags above, since the loop compares the two by index and prints that
        // index on failure.
        const int without[] = {schachFlag[kPly], schlagFlag[kPly], promotionsFlag[kPly], letztesZielFeld[kPly],
                               bauernDrohung[kPly], moverKingState[kPly].state};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(without[k], flags[k]) << c.what << ", flag " << k;
    }
}

TEST(NodeMove, PawnThreatAndPromotionFlags) {
    struct Case {
        const char* what;
        const char* fen;
        const char* move;
        int threat, promotion;
    };
    // The threat flag covers a pawn's arrival on the last two ranks before promotion: sixth and
    // seventh for White, third and second for Black. Promoting sets the other flag and not this
    // one, and a knight on the seventh rank sets neither.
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
        makeNodeMove(brett, copy, kPly, mv(c.move), 0, OwnKing::kUnknown);
        EXPECT_EQ(bauernDrohung[kPly], c.threat) << c.what;
        EXPECT_EQ(promotionsFlag[kPly], c.promotion) << c.what;
        // A move is a number whose last two digits are the target square, so the remainder by 100
        // gives that square.
        EXPECT_EQ(letztesZielFeld[kPly], mv(c.move) % 100) << c.what;
    }
}

}  // namespace
