// The table as the search threads share it: entries that another thread was
// writing while this one read them (torn), and entries of another position
// whose move means nothing here.
#include <gtest/gtest.h>

#include <cstring>

#include "board/board.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "board/scores.h"
#include "hash/keys.h"
#include "hash/ttable.h"
#include "search/alphabeta.h"
#include "search/nodemoves.h"
#include "search/searchstate.h"
#include "tests/search/searchfixture.h"

namespace {

using SharedTable = SearchTest;

int probeScore(int depth, int ply, int& result) {
    int alpha = -kInfinity, beta = kInfinity, score = 12345;
    std::uint8_t flags = 0;
    result = probeTable(1, depth, ply, alpha, beta, score, flags);
    return score;
}

// The words of one entry with the data word of another write: what a reader
// sees while a second thread overwrites the slot with another position.
TTEntry tornEntry(const TTEntry& first, const TTEntry& second) {
    TTEntry torn = first;
    std::memcpy(&torn.move, &second.move, 8);
    return torn;
}

TEST_F(SharedTable, ATornMateEntryIsNotTrustedAWholeOneIs) {
    position("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
    const std::uint64_t home = homeSlot(1);
    // This position's entry as one write stored it: an exact score of 5.
    TTEntry mine{};
    eintragFuellen(&mine, 5, 9, 1, -kInfinity, kInfinity, 0, 0);
    // Another position's mate, written over it by another thread.
    TTEntry other{};
    eintragFuellen(&other, 9995, 9, 1, -kInfinity, kInfinity, 0, 0);
    other.check ^= 0x5555;
    other.key ^= 0x7777;
    other.padding = entryDigest(other);

    storeTableEntry(ttable[home], tornEntry(mine, other));
    // storeTableEntry sealed the torn words as one write: tear them again.
    ttable[home].padding = other.padding;
    int result = 0;
    probeScore(9, 1, result);
    EXPECT_EQ(result, 0) << "a mate from torn words must not be read as this position's";
    EXPECT_EQ(PV, 0);

    // The same mate written whole by one thread is this position's and counts.
    TTEntry whole = mine;
    eintragFuellen(&whole, 9995, 9, 1, -kInfinity, kInfinity, 0, 0);
    storeTableEntry(ttable[home], whole);
    EXPECT_EQ(probeScore(9, 1, result), 9995);
    EXPECT_EQ(result, 1);

    // A torn entry of an ordinary score is taken like any other entry.
    storeTableEntry(ttable[home], mine);
    EXPECT_EQ(probeScore(9, 1, result), 5);
}

TEST_F(SharedTable, StoredEntriesCarryTheirDigestAndLoadWhole) {
    position("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
    storeTable(1, 9990, 6, 2, -kInfinity, kInfinity, 1234, 0);
    const TTEntry e = loadTableEntry(ttable[homeSlot(1)]);
    EXPECT_EQ(e.check, hashbd);
    EXPECT_EQ(e.key, hashkey);
    EXPECT_EQ(e.move, 1234);
    EXPECT_EQ(e.padding, entryDigest(e));
    int result = 0;
    EXPECT_EQ(probeScore(6, 2, result), 9990);
}

// Every child of the root finds an exact entry whose move is no move of the
// child's position (a foreign entry): the root's line must not show it.
TEST_F(SharedTable, AForeignMoveNeverReachesTheRootLine) {
    position("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    alleZuege(brett, 1);
    legaleZuege(brett, 1);
    const int a1h8 = mv("a1h8");  // no piece can go there in any child
    const int rootMoves = zugStack[1][kMoveCount];
    int root[kMaxMoves + 1];
    std::memcpy(root, zugStack[1], sizeof root);
    const std::uint64_t key = hashkey, check = hashbd;
    for (int i = 1; i <= rootMoves; ++i) {
        int child[kBoardWords];
        std::memcpy(child, brett, sizeof child);
        zugAusfuehren(child, root[i]);
        TTEntry e{hashbd, hashkey, 0, 0, 0, 0, 0};
        eintragFuellen(&e, 0, 40, 2, -kInfinity, kInfinity, a1h8, 0);
        storeTableEntry(ttable[homeSlot(-1)], e);
        hashkey = key;
        hashbd = check;
    }
    for (int& m : HVar[1]) m = 0;
    testing::internal::CaptureStdout();
    rootSearch(brett, kWhite, 3, -kInfinity, kInfinity, kPvNode);
    testing::internal::GetCapturedStdout();
    ASSERT_NE(HVar[1][1], 0);
    bool rootMoveFound = false;
    for (int i = 1; i <= rootMoves; ++i) rootMoveFound |= root[i] == HVar[1][1];
    EXPECT_TRUE(rootMoveFound);
    EXPECT_EQ(HVar[1][2], 0) << "the foreign move " << HVar[1][2] << " stayed in the line";
}

TEST_F(SharedTable, TheRootLineIsCutAtItsFirstIllegalMove) {
    position("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    // e4 Kd7 e5, then a move from an empty square, then a legal one again.
    const int line[] = {mv("e2e4"), mv("e8d7"), mv("e4e5"), mv("a1h8"), mv("d7e6"), 0};
    for (int& m : HVar[1]) m = 0;
    std::memcpy(&HVar[1][1], line, sizeof line);
    const std::uint64_t key = hashkey;
    keepLegalRootLine(brett);
    EXPECT_EQ(HVar[1][1], line[0]);
    EXPECT_EQ(HVar[1][2], line[1]);
    EXPECT_EQ(HVar[1][3], line[2]);
    EXPECT_EQ(HVar[1][4], 0);
    EXPECT_EQ(hashkey, key);
}

// A root move that is not legal here (left from an earlier search that its
// node limit stopped before a root move was searched; found by
// fuzz_uci_stream, where the computer then moved a piece from an empty
// square) leaves no line, so the caller takes a move of the root list.
TEST_F(SharedTable, ARootLineWhoseRootMoveIsNotLegalIsDropped) {
    position("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    for (int& m : HVar[1]) m = 0;
    HVar[1][1] = mv("d5e4");
    HVar[1][2] = mv("e8d7");
    keepLegalRootLine(brett);
    EXPECT_EQ(HVar[1][1], 0);
}

}  // namespace
