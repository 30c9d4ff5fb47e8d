// Transposition table: a probe confirms both keys, and probe and store look
// at the home slot and three following slots.
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/gamerecord.h"
#include "frontend/options.h"
#include "frontend/startup.h"
#include "hash/keys.h"
#include "hash/ttable.h"
#include "search/searchstate.h"

namespace {

class ProbeSequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ttblsz = 262144;
        startInitialisierung(brett);
        spielzugnr = 1;
        hashkey = 5;
        hashbd = 0x1234567890abcdefULL;
    }
    void TearDown() override { spielzugnr = 0; }
    // The i-th slot of the White half after the home slot of hashkey.
    static TTEntry& following(int i) { return ttable[ttblszHalbe + ((hashkey + i) & (ttblszHalbe - 1))]; }
};

TEST_F(ProbeSequenceTest, TheKeyMustMatchAsWellAsTheCheckWord) {
    storeTable(1, 40, 3, 1, 0, 100, 5254, 0);
    // Another position with the same check word and the same home slot.
    hashkey += ttblszHalbe * 4;
    PV = 999;
    int alpha = 0, beta = 100, score = 12345;
    std::uint8_t flags = 0;
    EXPECT_EQ(probeTable(1, 1, 1, alpha, beta, score, flags), 0);
    EXPECT_EQ(PV, 0);
    EXPECT_EQ(nHashHitsW, 0u);
    EXPECT_EQ(beta, 100);
    EXPECT_EQ(score, 12345);
}

TEST_F(ProbeSequenceTest, ProbeFindsThePositionInTheThirdFollowingSlot) {
    // Near the end of the half as well, where the following slots wrap to its start.
    for (std::uint64_t home : {std::uint64_t{5}, ttblszHalbe - 2}) {
        clearTables();
        hashkey = home;
        for (int i = 0; i < 3; ++i) following(i) = TTEntry{hashbd + 1 + i, hashkey + i, 1111, kTTExact, 9, 10, 0};
        following(3) = TTEntry{hashbd, hashkey, 3456, kTTExact, 5, 77, 0};
        int alpha = -500, beta = 500, score = 0;
        std::uint8_t flags = 0;
        EXPECT_EQ(probeTable(1, 5, 1, alpha, beta, score, flags), 1) << home;
        EXPECT_EQ(score, 77) << home;
        EXPECT_EQ(PV, 3456) << home;
    }
}

TEST_F(ProbeSequenceTest, StoreUsesTheThirdFollowingSlotBeforeGivingUp) {
    // Home and two following slots hold this position more deeply; the third
    // following slot holds it at depth 2 and takes the depth-4 result.
    for (int i = 0; i < 3; ++i) following(i) = TTEntry{hashbd, hashkey, 1111, kTTExact, 9, 10, 0};
    following(3) = TTEntry{hashbd, hashkey, 1111, kTTExact, 2, 10, 0};
    storeTable(1, 20, 4, 1, 0, 100, 2222, 0);
    EXPECT_EQ(nTTableUnresolvedCollisions, 0u);
    EXPECT_EQ(nHashInsW, 1u);
    EXPECT_EQ(following(3).move, 2222);
    EXPECT_EQ(following(3).depth, 4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(following(i).move, 1111) << i;
}

TEST_F(ProbeSequenceTest, AShallowEntryAnswersOnlyWithAMateScore) {
    // 9000 is no mate score, 9001 is.
    for (int stored : {9000, 9001}) {
        clearTables();
        storeTable(1, stored, 2, 1, -32000, 9999, 0, 0);
        int alpha = -32000, beta = 32000, score = 0;
        std::uint8_t flags = 0;
        EXPECT_EQ(probeTable(1, 8, 1, alpha, beta, score, flags), stored == 9001 ? 1 : 0) << stored;
    }
}

TEST_F(ProbeSequenceTest, AnEqualDepthReplacesTheFollowingSlot) {
    // Depth 6 at home, depth 4 in the first following slot: another depth-4
    // result of the position takes that slot, not the next one.
    storeTable(1, 10, 6, 1, 0, 100, 1111, 0);
    storeTable(1, 20, 4, 1, 0, 100, 2222, 0);
    storeTable(1, 30, 4, 1, 0, 100, 3333, 0);
    EXPECT_EQ(following(0).move, 1111);
    EXPECT_EQ(following(1).move, 3333);
    EXPECT_EQ(following(2).check, 0u);
}

}  // namespace
