// The legality filter for a side in check against the trial of every move.
#include <gtest/gtest.h>

#include <vector>

#include "board/board.h"
#include "board/movegen.h"
#include "tests/support/position.h"

namespace {

struct InCheckCase {
    const char* name;
    const char* fen;
    std::vector<const char*> legal;  // the legal moves, hand-checked, in generation order
};

// The rows include moves that a simple rule about the checker's square would misjudge. In the en
// passant row the checking pawn stands on 54, but the capture 6453 lands on 53. In the pinned
// knight row, taking the checker on f3 would open the bishop's diagonal from b4 to e1.
const InCheckCase kCases[] = {
    {"double check leaves only king moves", "4k3/R7/8/8/8/5n2/8/r3K3 w - -", {"e1e2", "e1f2"}},
    {"a bishop blocks a rook's check", "4k3/8/8/8/8/8/3B4/r3K3 w - -", {"d2c1", "e1e2", "e1f2"}},
    {"en passant takes the checking pawn",
     "8/8/8/2k5/3Pp3/8/8/4K3 b - d3",
     {"c5c4", "c5c6", "c5b5", "c5d5", "c5d6", "c5d4", "c5b4", "c5b6", "e4d3"}},
    {"a pinned knight may not take the checker", "4k3/8/8/8/1b6/5n2/3N4/4K3 w - -", {"e1e2", "e1d1", "e1f1", "e1f2"}},
    {"a knight's check cannot be blocked", "4k3/8/8/8/8/3n4/8/2R1K3 w - -", {"e1e2", "e1d1", "e1f1", "e1d2"}},
    {"a rook's check taken by a bishop from afar", "4k2B/8/8/8/8/8/8/r3K3 w - -", {"e1e2", "e1f2", "e1d2", "h8a1"}},
};

// The trial of every generated move on record 1, in list order.
std::vector<int> legalByTrial() {
    std::vector<int> legal;
    for (int i = 1; i <= zugStack[1][kMoveCount]; ++i) {
        const int m = zugStack[1][i];
        // Asks zugLegal about one move at a time, with from and to squares looked up by move code,
        // and so gives a result independent of the list filter.
        if (zugLegal(brett, startFeldAr[m], zielFeldAr[m])) legal.push_back(m);
    }
    return legal;
}

TEST(LegalityInCheck, FilterKeepsExactlyTheMovesThatEndTheCheck) {
    for (const InCheckCase& c : kCases) {
        setUpFen(c.fen);
        alleZuege(brett, 1);
        // Must run before legaleZuege, which shortens the same record 1 in place.
        const std::vector<int> trial = legalByTrial();
        legaleZuege(brett, 1);
        // Compares order as well as content, so the filter may not rearrange the moves it keeps.
        EXPECT_EQ(listMoves(1), trial) << c.name;
        std::vector<int> expected;
        for (const char* m : c.legal) expected.push_back(mv(m));
        EXPECT_EQ(trial, expected) << c.name << ": the table is wrong";
    }
}

TEST(LegalityInCheck, SearchValuesAndScoresStayWithTheirMoves) {
    setUpFen("4k3/8/8/8/8/8/3B4/r3K3 w - -");
    alleZuege(brett, 1);
    int* list = zugStack[1];
    const int n = list[kMoveCount];
    // Tags each move with a value derived from its own code, such as 6241 for d2c1 (5241), so a
    // value left behind when the list closes up shows as a mismatch.
    for (int i = 1; i <= n; ++i) list[kMoveValues + i] = 1000 + list[i];
    legaleZuege(brett, 1);
    ASSERT_EQ(list[kMoveCount], 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(list[kMoveValues + i], 1000 + list[i]);
    // The first survivor is the quiet move d2c1, whose order score is 0.
    EXPECT_EQ(list[kMoveOrder + 1], 0);
}

}  // namespace
