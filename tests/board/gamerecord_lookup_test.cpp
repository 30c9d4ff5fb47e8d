// Game-record lookups: repetitions and the 50-move counter.
#include <gtest/gtest.h>

#include <vector>

#include "board/gamerecord.h"

namespace {

// Fills the repetition keys of entries 0.. with `keys`.
void setKeys(const std::vector<int>& keys) {
    spiellisteLoeschen();
    for (std::size_t i = 0; i < keys.size(); ++i) spielliste[i][kRepKeyLow] = keys[i];
}

}  // namespace

TEST(GameRecord, RepetitionsCountOnlyEntriesWithTheSameSideToMove) {
    struct Case {
        std::vector<int> keys;  // entry n is the last
        int limit;
        int expected;
    };
    const Case cases[] = {
        {{7, 1, 2, 3, 7}, 2, 0},                // n = 4 is too early
        {{9, 7, 1, 2, 3, 7}, 2, 1},             // entry n-4
        {{9, 2, 7, 4, 7, 6, 7}, 2, 1},          // entry n-2 is not compared
        {{1, 7, 2, 3, 4, 5, 7}, 2, 0},          // entry n-5: the other side to move
        {{7, 1, 7, 2, 7, 3, 4, 5, 7}, 2, 2},    // n-4 and n-6 ... stops at the limit
        {{7, 1, 7, 2, 7, 3, 4, 5, 7}, 3, 3},
        {{7, 0, 2, 0, 3, 0, 7}, 2, 1},          // down to entry 0
    };
    for (const Case& c : cases) {
        setKeys(c.keys);
        EXPECT_EQ(wiederholungenZaehlen(static_cast<int>(c.keys.size()) - 1, c.limit), c.expected)
            << "entries " << c.keys.size();
    }
}

TEST(GameRecord, FiftyMovesAfterOneHundredHalfMoves) {
    spiellisteLoeschen();
    spielliste[4][kHalfMoveClock] = 99;
    EXPECT_FALSE(fuenfzigZuegeErreicht(5));
    spielliste[4][kHalfMoveClock] = 100;
    EXPECT_TRUE(fuenfzigZuegeErreicht(5));
    EXPECT_FALSE(fuenfzigZuegeErreicht(4));
}
