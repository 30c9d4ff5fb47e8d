// Transposition table: sizes, bound kinds, mate scores, replacement, probes.
#include "hash/ttable.h"

#include <gtest/gtest.h>

#include "board/board.h"
#include "board/gamerecord.h"
#include "frontend/options.h"
#include "frontend/startup.h"
#include "hash/keys.h"
#include "search/searchstate.h"

namespace {

constexpr std::uint64_t kDefaultEntries = 262144;

class TTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ttblsz = kDefaultEntries;
        startInitialisierung(brett);
        spielzugnr = 1;
        hashkey = 5;
        hashbd = 0x1234567890abcdefULL;
    }
    // A test that allocated other sizes leaves the default table behind.
    void TearDown() override {
        ttblsz = kDefaultEntries;
        allocateTables(brett);
        spielzugnr = 0;
    }
    struct Probe {
        int result, alpha, beta, score;
        std::uint8_t flags;
    };
    static Probe probeAt(int side, int depth, int ply, int alpha, int beta) {
        Probe p{0, alpha, beta, 12345, 0};
        p.result = probeTable(side, depth, ply, p.alpha, p.beta, p.score, p.flags);
        return p;
    }
    static Probe probe(int side, int depth, int alpha, int beta) { return probeAt(side, depth, 1, alpha, beta); }
};

TEST_F(TTableTest, DefaultSizesAndHalves) {
    EXPECT_EQ(ttblsz * sizeof(TTEntry), 6291456u);
    EXPECT_EQ(ttblszHalbe, 131072u);
    EXPECT_EQ(2 * kEvalCacheEntries * sizeof(EvalCacheEntry), 4u * 1024 * 1024);
    hashkey = 131072u * 7 + 5;
    EXPECT_EQ(homeSlot(1), 131077u);
    EXPECT_EQ(homeSlot(-1), 5u);
}

TEST_F(TTableTest, BoundKindAtTheWindowEdges) {
    struct Case {
        int score, alpha, beta;
        std::uint8_t kind;
    };
    const Case cases[] = {
        {100, 0, 100, kTTLowerBound}, {0, 0, 100, kTTUpperBound}, {50, 0, 100, kTTExact},
        {150, 0, 100, kTTLowerBound}, {-5, 0, 100, kTTUpperBound},
    };
    for (const Case& c : cases) {
        clearTables();
        storeTable(1, c.score, 4, 1, c.alpha, c.beta, 6264, 8);
        const TTEntry& e = ttable[homeSlot(1)];
        EXPECT_EQ(e.flags, c.kind | 8) << "score " << c.score;
        EXPECT_EQ(e.score, c.score);
        EXPECT_EQ(e.move, 6264);
        EXPECT_EQ(e.depth, 4);
        EXPECT_EQ(e.check, hashbd);
        EXPECT_EQ(e.key, hashkey);
    }
}

TEST_F(TTableTest, ProbeNarrowsTheWindowOrReportsAnExactScore) {
    struct Case {
        int stored, alpha, beta;  // the store's window picks the bound kind
        int probeAlpha, probeBeta;
        int wantAlpha, wantBeta, wantScore;
    };
    const Case cases[] = {
        {50, 60, 200, 0, 100, 0, 51, 12345},         // upper bound lowers beta
        {50, 60, 200, 0, 40, 0, 40, 12345},          // ... but never raises it
        {50, -100, 20, 0, 100, 49, 100, 12345},      // lower bound raises alpha
        {50, -100, 20, 70, 100, 70, 100, 12345},     // ... but never lowers it
        {50, 0, 100, -300, 300, -300, -20000, 50},   // exact
    };
    for (const Case& c : cases) {
        clearTables();
        storeTable(-1, c.stored, 3, 1, c.alpha, c.beta, 3132, 0);
        const Probe p = probe(-1, 3, c.probeAlpha, c.probeBeta);
        EXPECT_EQ(p.result, 1);
        EXPECT_EQ(p.alpha, c.wantAlpha);
        EXPECT_EQ(p.beta, c.wantBeta);
        EXPECT_EQ(p.score, c.wantScore);
        EXPECT_EQ(PV, 3132);
    }
}

TEST_F(TTableTest, ExactMateScoresAreStoredRelativeToTheNode) {
    // A mate in 10 plies from the root (9990) found at ply 3 is 7 plies from
    // the node: stored as 9993, read back as 9990 at ply 3 and, when the same
    // position is met at ply 5 (or two half-moves later at ply 1), 9988 and 9992.
    spielzugnr = 30;
    storeTable(1, 9990, 5, 3, -32000, 32000, 0, 0);
    EXPECT_EQ(ttable[homeSlot(1)].score, 9993);
    EXPECT_EQ(probeAt(1, 5, 3, -32000, 32000).score, 9990);
    EXPECT_EQ(probeAt(1, 5, 5, -32000, 32000).score, 9988);
    spielzugnr = 32;
    EXPECT_EQ(probeAt(1, 5, 1, -32000, 32000).score, 9992);

    hashkey = 6;
    storeTable(1, -9990, 5, 3, -32000, 32000, 0, 0);
    EXPECT_EQ(ttable[homeSlot(1)].score, -9993);
    EXPECT_EQ(probeAt(1, 5, 5, -32000, 32000).score, -9988);

    // The infinity is no mate distance: inside a window around it, it stays itself.
    hashkey = 7;
    storeTable(1, 32000, 5, 3, 31970, 32030, 0, 0);
    EXPECT_EQ(probeAt(1, 5, 1, -32000, 32000).score, 32000);
}

TEST_F(TTableTest, MateBoundsAreStoredUnchanged) {
    spielzugnr = 30;
    storeTable(1, 9990, 5, 1, -32000, 9000, 0, 0);
    EXPECT_EQ(ttable[homeSlot(1)].score, 9990);
    EXPECT_EQ(ttable[homeSlot(1)].flags, kTTLowerBound);
}

TEST_F(TTableTest, TooShallowEntryGivesTheMoveButNoScore) {
    storeTable(1, 40, 3, 1, 0, 100, 5254, 0);
    nHashHitsW = 0;
    const Probe p = probe(1, 4, 0, 100);
    EXPECT_EQ(p.result, 0);
    EXPECT_EQ(PV, 5254);
    EXPECT_EQ(p.alpha, 0);
    EXPECT_EQ(p.beta, 100);
    EXPECT_EQ(nHashHitsW, 1u);
}

TEST_F(TTableTest, ShallowMateEntryStillAnswers) {
    storeTable(1, 9950, 2, 1, 0, 9999, 0, 0);
    EXPECT_EQ(probe(1, 8, 0, 9999).result, 1);
}

TEST_F(TTableTest, UnknownPositionClearsPVAndAnswersNothing) {
    storeTable(1, 40, 3, 1, 0, 100, 5254, 0);
    hashbd ^= 1;
    PV = 999;
    EXPECT_EQ(probe(1, 1, 0, 100).result, 0);
    EXPECT_EQ(PV, 0);
    hashbd ^= 1;
    EXPECT_EQ(probe(-1, 1, 0, 100).result, 0);  // the other side's half
}

TEST_F(TTableTest, ShallowerResultGoesToTheFollowingSlots) {
    const std::uint64_t home = homeSlot(1);
    storeTable(1, 10, 6, 1, 0, 100, 1111, 0);
    storeTable(1, 20, 4, 1, 0, 100, 2222, 0);
    EXPECT_EQ(ttable[home].depth, 6);
    EXPECT_EQ(ttable[home + 1].depth, 4);
    EXPECT_EQ(ttable[home + 1].move, 2222);
    // The probe stops at the home slot, which holds the deeper result.
    EXPECT_EQ(probe(1, 1, -500, 500).score, 10);
    EXPECT_EQ(PV, 1111);

    storeTable(1, 30, 5, 1, 0, 100, 3333, 0);  // deeper than slot 1: replaces it
    EXPECT_EQ(ttable[home + 1].move, 3333);
    storeTable(1, 40, 8, 1, 0, 100, 4444, 0);  // at least as deep: the home slot
    EXPECT_EQ(ttable[home].move, 4444);
}

TEST_F(TTableTest, ShallowerResultIsDroppedWhenAllFourSlotsAreDeeper) {
    const std::uint64_t home = homeSlot(1);
    for (int i = 0; i < 4; ++i) ttable[home + i] = TTEntry{hashbd, hashkey, 0, kTTExact, 9, 0, 0};
    storeTable(1, 20, 4, 1, 0, 100, 2222, 0);
    EXPECT_EQ(nTTableUnresolvedCollisions, 1u);
    EXPECT_EQ(nHashInsW, 0u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ttable[home + i].move, 0);
}

TEST_F(TTableTest, AnotherPositionIsOverwrittenWhateverItsDepth) {
    const std::uint64_t home = homeSlot(-1);
    ttable[home] = TTEntry{hashbd + 1, hashkey, 77, kTTExact, 20, 0, 0};
    storeTable(-1, 20, 1, 1, 0, 100, 2222, 0);
    EXPECT_EQ(ttable[home].move, 2222);
    EXPECT_EQ(nHashInsB, 1u);
}

TEST_F(TTableTest, FollowingSlotsWrapInsideTheHalf) {
    hashkey = ttblszHalbe - 1;
    const std::uint64_t home = homeSlot(1);
    EXPECT_EQ(home, ttblsz - 1);
    storeTable(1, 10, 6, 1, 0, 100, 1111, 0);
    storeTable(1, 20, 4, 1, 0, 100, 2222, 0);
    EXPECT_EQ(ttable[ttblszHalbe].move, 2222);
}

TEST_F(TTableTest, HitCountersBySideAndLearnedEntries) {
    storeTable(1, 10, 6, 1, 0, 100, 1111, kTTLearned);
    storeTable(-1, 10, 6, 1, 0, 100, 1111, 0);
    probe(1, 1, 0, 100);
    probe(-1, 1, 0, 100);
    probe(-1, 1, 0, 100);
    EXPECT_EQ(nHashInsW, 1u);
    EXPECT_EQ(nHashInsB, 1u);
    EXPECT_EQ(nHashHitsW, 1u);
    EXPECT_EQ(nHashHitsB, 2u);
    EXPECT_EQ(nFTableHitsW, 1u);
    EXPECT_EQ(nFTableHitsB, 0u);
    clearTables();
    EXPECT_EQ(nHashInsW + nHashHitsB + nFTableHitsW, 0u);
    EXPECT_EQ(ttable[homeSlot(1)].check, 0u);
}

TEST(TableSize, SettingsValueToEntries) {
    struct Case {
        long n;
        std::uint64_t entries;
    };
    const Case cases[] = {{18, 262144}, {1, 2}, {0, 1}, {64, 1}, {82, 262144}, {-1, 0}, {-64, 0}};
    for (const Case& c : cases) EXPECT_EQ(hashSizeEntries(c.n), c.entries) << "HASH_SIZE " << c.n;
}

TEST(TableSize, UsableSizeIsAPowerOfTwoOfAtLeastTwo) {
    struct Case {
        std::uint64_t requested, used;
    };
    const Case cases[] = {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {1000, 512}, {262144, 262144}};
    for (const Case& c : cases) EXPECT_EQ(usableTableEntries(c.requested), c.used) << c.requested;
}

TEST_F(TTableTest, TinySettingsGiveTwoWorkingEntries) {
    for (long n : {0L, 64L, -3L}) {
        ttblsz = hashSizeEntries(n);
        allocateTables(brett);
        EXPECT_EQ(ttblsz, 2u);
        EXPECT_EQ(ttblszHalbe, 1u);
        for (int side : {1, -1}) {
            for (std::uint64_t k : {0ULL, 1ULL, 0xffffffffffffffffULL}) {
                hashkey = k;
                storeTable(side, 33, 2, 1, 0, 100, 4344, 0);
                EXPECT_EQ(probe(side, 2, -500, 500).score, 33);
            }
            EXPECT_EQ(homeSlot(side), side == 1 ? 1u : 0u);
        }
    }
}

using TableSizeDeathTest = TTableTest;

TEST_F(TableSizeDeathTest, SizesThatCannotBeAllocatedEndWithExitCodeOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // 61..63 make the byte count wrap; 46 asks for more than the address space
    // (AddressSanitizer's allocator aborts on such a request instead of failing).
#if defined(__SANITIZE_ADDRESS__)
    for (long n : {61L, 62L, 63L}) {
#else
    for (long n : {61L, 62L, 63L, 46L}) {
#endif
        ttblsz = hashSizeEntries(n);
        EXPECT_EXIT(allocateTables(brett), ::testing::ExitedWithCode(1), "") << "HASH_SIZE " << n;
    }
}

}  // namespace
