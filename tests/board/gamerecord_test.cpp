// Game-record bookkeeping used by move generation and the search.
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/gamerecord.h"
#include "hash/keys.h"
#include "tests/support/position.h"

namespace {

// The counter for an index builds on the entry before it and on the board as it stands before the
// move. With 7 in entry 4, a quiet move at index 5 gives 8. The index 5 cases share that entry, so
// it has to keep its 7 from one to the next.
TEST(GameRecord, HalfMoveCounter) {
    setUpFen("4k3/p7/8/8/8/8/8/R3K1N1 w - -");
    spielliste[4][kHalfMoveClock] = 7;
    struct Case {
        int index;
        const char* move;
        int expected;
    };
    const Case cases[] = {
        {0, "g1f3", 0},   // the first move of a game always starts at 0
        {5, "g1f3", 8},   // a quiet knight move counts on
        {5, "a1a7", 0},   // a capture resets
        {5, "e1e2", 8},
    };
    for (const Case& c : cases) {
        halbzugZaehlerSetzen(c.index, brett, mv(c.move));
        EXPECT_EQ(spielliste[c.index][kHalfMoveClock], c.expected) << c.move << " at " << c.index;
    }
    setUpFen("4k3/p7/8/8/8/8/4P3/4K3 w - -");
    // A nonzero predecessor makes the reset visible: a move that counted on would store 8 in entry
    // 5.
    spielliste[4][kHalfMoveClock] = 7;
    halbzugZaehlerSetzen(5, brett, mv("e2e4"));  // a pawn move resets
    EXPECT_EQ(spielliste[5][kHalfMoveClock], 0);
}

TEST(GameRecord, StoredEntryHoldsSquaresKingsSideAndKeys) {
    setUpFen("r3k2r/8/8/8/8/8/8/R3K2R b KQkq -");
    // Filled in before the save because stellungSpeichern must leave the move, its counter and its
    // score as they were.
    spielliste[9][kPlayedMove] = 1234;
    spielliste[9][kHalfMoveClock] = 17;
    spielliste[9][kMoveScore] = -55;
    stellungSpeichern(9, brett);
    const int* e = spielliste[9];
    for (int i = 0; i < kSquareWords; ++i) EXPECT_EQ(e[kSquaresFirst + i], brett[i]) << i;
    EXPECT_EQ(e[kEntryBlackKing], 68);
    EXPECT_EQ(e[kEntryWhiteKing], 61);
    EXPECT_EQ(e[kEntrySideToMove], kBlack);
    EXPECT_EQ(wiederholungsSchluessel(9), hashbd);
    // The 64-bit key is split over two int words; the casts compare 32 bits at a time whatever the
    // sign.
    EXPECT_EQ(static_cast<unsigned>(e[kEntryHashkeyLow]), static_cast<unsigned>(hashkey));
    EXPECT_EQ(static_cast<unsigned>(e[kEntryHashkeyHigh]), static_cast<unsigned>(hashkey >> 32));
    EXPECT_EQ(e[kPlayedMove], 1234);
    EXPECT_EQ(e[kHalfMoveClock], 17);
    EXPECT_EQ(e[kMoveScore], -55);
}

}  // namespace
