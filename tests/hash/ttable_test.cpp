// Transposition table: sizes, bound kinds, mate scores, the probe's answers
// and the slots that store and probe look at.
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
    // The i-th slot after the home slot of hashkey in `side`'s half (0: the home slot).
    static TTEntry& slot(int side, int i) {
        return ttable[(side > 0 ? ttblszHalbe : 0) + ((hashkey + i) & (ttblszHalbe - 1))];
    }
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

// What a probe gives for a position stored once at its home slot by
// storeTable(1, score, depth, 1, alpha, beta, 3132, 0), after the probe's
// keys or side were changed as the row says. PV is 999 before the probe.
TEST_F(TTableTest, ProbeAnswersNarrowsOrDeclines) {
    struct Case {
        const char* what;
        int score, depth, alpha, beta;  // the store; its window picks the bound kind
        std::uint64_t checkFlip;        // XORed into hashbd before the probe
        std::uint64_t keyAdd;           // added to hashkey before the probe
        int side, probeDepth, probeAlpha, probeBeta;
        int result, wantAlpha, wantBeta, wantScore, wantPV;
        std::uint64_t hits;
    };
    const std::uint64_t sameHome = 4 * kDefaultEntries / 2;  // another key with the same home slot
    const Case cases[] = {
        {"an upper bound lowers beta", 50, 3, 60, 200, 0, 0, 1, 3, 0, 100, 1, 0, 51, 12345, 3132, 1},
        {"... but never raises it", 50, 3, 60, 200, 0, 0, 1, 3, 0, 40, 1, 0, 40, 12345, 3132, 1},
        {"a lower bound raises alpha", 50, 3, -100, 20, 0, 0, 1, 3, 0, 100, 1, 49, 100, 12345, 3132, 1},
        {"... but never lowers it", 50, 3, -100, 20, 0, 0, 1, 3, 70, 100, 1, 70, 100, 12345, 3132, 1},
        {"an exact score is reported", 50, 3, 0, 100, 0, 0, 1, 3, -300, 300, 1, -300, -20000, 50, 3132, 1},
        {"too shallow: the move, a hit, no score", 40, 3, 0, 100, 0, 0, 1, 4, 0, 100, 0, 0, 100, 12345, 3132, 1},
        {"shallow, but 9000 is no mate score", 9000, 2, -32000, 9999, 0, 0, 1, 8, -32000, 32000, 0, -32000, 32000, 12345,
         3132, 1},
        {"shallow, and 9001 is a mate score", 9001, 2, -32000, 9999, 0, 0, 1, 8, -32000, 32000, 1, -32000, -20000, 9001,
         3132, 1},
        {"a shallow exact mate answers", 9950, 2, 0, 9999, 0, 0, 1, 8, 0, 9999, 1, 0, -20000, 9950, 3132, 1},
        {"another check word: unknown", 40, 3, 0, 100, 1, 0, 1, 1, 0, 100, 0, 0, 100, 12345, 0, 0},
        {"the same check word and home slot, another key", 40, 3, 0, 100, 0, sameHome, 1, 1, 0, 100, 0, 0, 100, 12345, 0,
         0},
        {"the other side's half", 40, 3, 0, 100, 0, 0, -1, 1, 0, 100, 0, 0, 100, 12345, 0, 0},
    };
    for (const Case& c : cases) {
        clearTables();
        hashkey = 5;
        hashbd = 0x1234567890abcdefULL;
        storeTable(1, c.score, c.depth, 1, c.alpha, c.beta, 3132, 0);
        hashbd ^= c.checkFlip;
        hashkey += c.keyAdd;
        PV = 999;
        const Probe p = probe(c.side, c.probeDepth, c.probeAlpha, c.probeBeta);
        EXPECT_EQ(p.result, c.result) << c.what;
        EXPECT_EQ(p.alpha, c.wantAlpha) << c.what;
        EXPECT_EQ(p.beta, c.wantBeta) << c.what;
        EXPECT_EQ(p.score, c.wantScore) << c.what;
        EXPECT_EQ(PV, c.wantPV) << c.what;
        EXPECT_EQ(nHashHitsW + nHashHitsB, c.hits) << c.what;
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

// Where storeTable(side, 20, depth, 1, 0, 100, 2222, 0) puts a result, given
// what the home slot and its three following slots hold: the slots are
// searched for the position, a result at least as deep as the home entry
// takes the home slot, a shallower one the first following slot holding a
// result no deeper (another position's entry is overwritten whatever its
// depth), and when all four are deeper it is dropped and counted.
TEST_F(TTableTest, StoreChoosesTheSlot) {
    // A slot's content before the store: empty, this position or another
    // position at a depth, with a move that tells the entries apart.
    enum Holds { kNothing, kThis, kOther };
    struct Slot {
        Holds holds;
        int depth, move;
    };
    struct Case {
        const char* what;
        int side;
        std::uint64_t key;
        Slot before[4];
        int depth;
        int wantMoves[4];
        std::uint64_t collisions, inserts;
    };
    const std::uint64_t last = kDefaultEntries / 2 - 1;  // the half's last home slot
    const Case cases[] = {
        {"an empty home slot", 1, 5, {}, 4, {2222, 0, 0, 0}, 0, 1},
        {"a deeper home entry sends it to the first following slot", 1, 5, {{kThis, 6, 1111}}, 4,
         {1111, 2222, 0, 0}, 0, 1},
        {"at least as deep as home: the home slot", 1, 5, {{kThis, 6, 1111}, {kThis, 5, 3333}}, 6,
         {2222, 3333, 0, 0}, 0, 1},
        {"deeper than the following slot: it is replaced", 1, 5, {{kThis, 6, 1111}, {kThis, 4, 3333}}, 5,
         {1111, 2222, 0, 0}, 0, 1},
        {"as deep as the following slot: it is replaced, not the next", 1, 5, {{kThis, 6, 1111}, {kThis, 4, 3333}}, 4,
         {1111, 2222, 0, 0}, 0, 1},
        {"the third following slot before giving up", 1, 5,
         {{kThis, 9, 1111}, {kThis, 9, 1111}, {kThis, 9, 1111}, {kThis, 2, 1111}}, 4, {1111, 1111, 1111, 2222}, 0, 1},
        {"all four deeper: dropped and counted", 1, 5,
         {{kThis, 9, 1111}, {kThis, 9, 1111}, {kThis, 9, 1111}, {kThis, 9, 1111}}, 4, {1111, 1111, 1111, 1111}, 1, 0},
        {"another position at home, however deep", -1, 5, {{kOther, 20, 77}}, 1, {2222, 0, 0, 0}, 0, 1},
        {"the following slots wrap inside the half", 1, last, {{kThis, 6, 1111}}, 4, {1111, 2222, 0, 0}, 0, 1},
        {"... in Black's half as well", -1, last, {{kThis, 6, 1111}}, 4, {1111, 2222, 0, 0}, 0, 1},
    };
    for (const Case& c : cases) {
        clearTables();
        hashkey = c.key;
        for (int i = 0; i < 4; ++i) {
            const Slot& b = c.before[i];
            if (b.holds != kNothing)
                slot(c.side, i) = TTEntry{b.holds == kThis ? hashbd : hashbd + 1, hashkey, static_cast<std::uint16_t>(b.move),
                                          kTTExact, static_cast<std::int8_t>(b.depth), 10, 0};
        }
        storeTable(c.side, 20, c.depth, 1, 0, 100, 2222, 0);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(slot(c.side, i).move, c.wantMoves[i]) << c.what << ", slot " << i;
        for (int i = 0; i < 4; ++i) {
            if (slot(c.side, i).move == 2222) {
                EXPECT_EQ(slot(c.side, i).depth, c.depth) << c.what;
            }
        }
        EXPECT_EQ(nTTableUnresolvedCollisions, c.collisions) << c.what;
        EXPECT_EQ(c.side > 0 ? nHashInsW : nHashInsB, c.inserts) << c.what;
    }
}

// A probe finds the position in the third following slot, behind three
// entries of other positions, also where the following slots wrap.
TEST_F(TTableTest, ProbeLooksAtTheThreeFollowingSlots) {
    for (const std::uint64_t home : {std::uint64_t{5}, ttblszHalbe - 2}) {
        clearTables();
        hashkey = home;
        for (int i = 0; i < 3; ++i) slot(1, i) = TTEntry{hashbd + 1 + i, hashkey + i, 1111, kTTExact, 9, 10, 0};
        slot(1, 3) = TTEntry{hashbd, hashkey, 3456, kTTExact, 5, 77, 0};
        const Probe p = probe(1, 5, -500, 500);
        EXPECT_EQ(p.result, 1) << home;
        EXPECT_EQ(p.score, 77) << home;
        EXPECT_EQ(PV, 3456) << home;
    }
}

// The probe stops at the first slot holding the position's check word: the
// home slot's deeper result is read, not the shallower one behind it.
TEST_F(TTableTest, ProbeReadsTheFirstSlotOfThePosition) {
    storeTable(1, 10, 6, 1, 0, 100, 1111, 0);
    storeTable(1, 20, 4, 1, 0, 100, 2222, 0);
    EXPECT_EQ(probe(1, 1, -500, 500).score, 10);
    EXPECT_EQ(PV, 1111);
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
