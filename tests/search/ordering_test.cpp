// Move ordering: the history quicksort, killers, captures and first moves.
#include <gtest/gtest.h>

#include <vector>

#include "board/board.h"
#include "board/movegen.h"
#include "search/ordering.h"
#include "search/searchstate.h"
#include "tests/support/position.h"

namespace {

constexpr int kPly = 4;

// Fills record kPly with moves and order scores; search values get 1000 + i.
void fillList(const std::vector<int>& moves, const std::vector<int>& scores) {
    int* list = zugStack[kPly];
    list[kMoveCount] = static_cast<int>(moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        list[i + 1] = moves[i];
        list[kMoveOrder + i + 1] = scores[i];
        list[kMoveValues + i + 1] = 1000 + static_cast<int>(i) + 1;
    }
}

std::vector<int> orderScores() {
    std::vector<int> s;
    for (int i = 1; i <= zugStack[kPly][kMoveCount]; ++i) s.push_back(zugStack[kPly][kMoveOrder + i]);
    return s;
}

class MoveOrdering : public ::testing::Test {
protected:
    void SetUp() override {
        setUpFen("4k3/8/8/8/8/8/8/4K3 w - -");
        suchTabellenZuruecksetzen();
        killerTabellenLoeschen();
        PVNachVorne = 0;
        bisherBestenNehmen = 0;
        letztesZielFeld[kPly - 1] = 0;
    }
};

TEST_F(MoveOrdering, EqualHistoryFollowsTheHoareExchanges) {
    fillList({2122, 3132, 4142, 5152, 6162}, {0, 0, 0, 0, 0});
    zuegeOrdnen(brett, 3, kPly);
    // All-zero history: swaps (1,5), (2,4), (3,3), then the halves 1..2 and 4..5.
    EXPECT_EQ(listMoves(kPly), (std::vector<int>{5152, 6162, 4142, 2122, 3132}));
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(zugStack[kPly][kMoveValues + i], 1000 + i) << "search values stay";
}

TEST_F(MoveOrdering, HistoryCountsSortDescending) {
    fillList({2122, 3132, 4142, 5152}, {0, 0, 0, 0});
    history[1][4142] = 9;
    history[1][3132] = 5;
    history[1][5152] = 7;
    zuegeOrdnen(brett, 3, kPly);
    EXPECT_EQ(listMoves(kPly), (std::vector<int>{4142, 5152, 3132, 2122}));
}

TEST_F(MoveOrdering, PriorityOfPreviousMoveTableMoveCapturesKillersHistory) {
    // Moves: quiet a, capture +300, quiet killer k1, capture -200, quiet killer k2 (also a
    // capture +50), quiet pv, quiet previous-iteration move.
    const int a = 2122, cap = 3132, k1 = 4142, bad = 5152, k2 = 6162, pv = 7172, prev = 8182;
    fillList({a, cap, k1, bad, k2, pv, prev}, {0, 300, 0, -200, 50, 0, 0});
    history[1][a] = 50;  // best history, still behind everything named
    killerZug[kPly][1] = k1;
    killerZug[kPly][2] = k2;
    PV = pv;
    PVNachVorne = 1;
    HVar[kPly][kPly] = prev;
    bisherBestenNehmen = 1;
    zuegeOrdnen(brett, 3, kPly);
    const std::vector<int> order = listMoves(kPly);
    ASSERT_EQ(order.size(), 7u);
    EXPECT_EQ(order[0], prev);
    EXPECT_EQ(order[1], pv);
    EXPECT_EQ(order[2], cap);
    EXPECT_EQ(order[3], k2);  // a killer that captures sits among the captures
    EXPECT_EQ(order[4], k1);
    EXPECT_EQ(order[5], a);
    EXPECT_EQ(order[6], bad);  // a losing capture is not moved forward
}

TEST_F(MoveOrdering, SingleMoveStillTakesTheFirstMoveSteps) {
    fillList({2122}, {0});
    killerZug[kPly][1] = 9999;  // not in the list: nothing moves
    zuegeOrdnen(brett, 2, kPly);
    EXPECT_EQ(listMoves(kPly), (std::vector<int>{2122}));
}

TEST_F(MoveOrdering, CaptureOrderWithRecaptureBonusAtDepthZero) {
    letztesZielFeld[kPly - 1] = 55;
    fillList({2122, 3155, 4142, 5152}, {400, 100, 0, 900});
    zuegeOrdnen(brett, 0, kPly);
    EXPECT_EQ(listMoves(kPly), (std::vector<int>{3155, 5152, 2122, 4142}));
    EXPECT_EQ(orderScores(), (std::vector<int>{100, 900, 400, 0})) << "the bonus is not stored";
}

TEST(Killers, MostRecentBestMovesOfAPly) {
    killerTabellenLoeschen();
    const int ply = 7;
    for (int m : {1111, 2222, 3333, 4444, 5555}) {
        killerZaehlerZuruecksetzen(ply);
        killerEintragen(ply, m);
    }
    EXPECT_EQ((std::vector<int>(killerZug[ply] + 1, killerZug[ply] + 6)),
              (std::vector<int>{5555, 4444, 3333, 2222, 1111}));
    // A move held in slot 3 goes to slot 1 with counter 2.
    killerZaehlerZuruecksetzen(ply);
    killerEintragen(ply, 3333);
    EXPECT_EQ((std::vector<int>(killerZug[ply] + 1, killerZug[ply] + 6)),
              (std::vector<int>{3333, 5555, 4444, 2222, 1111}));
    EXPECT_EQ(killerWertung[ply][1], 2);
    // A new move goes to slot 1 and the former slot 5 is dropped.
    killerZaehlerZuruecksetzen(ply);
    killerEintragen(ply, 6666);
    EXPECT_EQ((std::vector<int>(killerZug[ply] + 1, killerZug[ply] + 6)),
              (std::vector<int>{6666, 3333, 5555, 4444, 2222}));
    EXPECT_EQ(killerWertung[ply][1], 1);
}

TEST(History, CountStopsAtItsLimit) {
    history[0][2133] = kHistoryMax - 1;
    historyEintragen(-1, 2133);
    historyEintragen(-1, 2133);
    EXPECT_EQ(history[0][2133], kHistoryMax);
    EXPECT_EQ(history[1][2133], 0);
}

}  // namespace

// The history sort's order among equal counts, and captures first among
// equal and non-positive order scores.
namespace {

// Quiet moves 1001..1000+n in record kPly; the positions 1..n they came
// from, in the order zuegeOrdnen leaves them.
std::vector<int> orderedPositions(int n) {
    std::vector<int> moves, scores;
    for (int i = 1; i <= n; ++i) {
        moves.push_back(1000 + i);
        scores.push_back(0);
    }
    fillList(moves, scores);
    zuegeOrdnen(brett, 3, kPly);
    std::vector<int> out;
    for (int m : listMoves(kPly)) out.push_back(m - 1000);
    return out;
}

TEST_F(MoveOrdering, AllEqualCountsByListLength) {
    // Traced step by step from the exchange rule: pivot the middle element,
    // swap from both ends inwards, sort the left part, continue with the right.
    struct Case {
        int n;
        std::vector<int> order;
    };
    const Case cases[] = {
        {1, {1}},
        {2, {2, 1}},
        {3, {3, 2, 1}},
        {4, {3, 4, 1, 2}},
        {6, {4, 5, 6, 1, 2, 3}},
        {7, {5, 6, 7, 4, 1, 2, 3}},
        {8, {6, 5, 8, 7, 2, 1, 4, 3}},
        {9, {7, 6, 9, 8, 5, 2, 1, 4, 3}},
        {12, {9, 8, 7, 12, 11, 10, 3, 2, 1, 6, 5, 4}},
        {16, {11, 12, 9, 10, 15, 16, 13, 14, 3, 4, 1, 2, 7, 8, 5, 6}},
        {31, {21, 22, 23, 20, 17, 18, 19, 24, 29, 30, 31, 28, 25, 26, 27, 16,
              5,  6,  7,  4,  1,  2,  3,  8,  13, 14, 15, 12, 9,  10, 11}},
        {40, {27, 26, 28, 30, 29, 22, 21, 23, 25, 24, 37, 36, 38, 40, 39, 32, 31, 33, 35, 34,
              7,  6,  8,  10, 9,  2,  1,  3,  5,  4,  17, 16, 18, 20, 19, 12, 11, 13, 15, 14}},
    };
    for (const Case& c : cases) EXPECT_EQ(orderedPositions(c.n), c.order) << "length " << c.n;
}

TEST_F(MoveOrdering, EqualEndsWithHigherCountsBetween) {
    // Counts 0 0 3 0 0 1 0 3 0 0, pivot the fifth (0): both 3s first (3 then 8),
    // then the 1 (6), then the zeros in the order the exchanges leave them.
    history[1][1003] = 3;
    history[1][1008] = 3;
    history[1][1006] = 1;
    EXPECT_EQ(orderedPositions(10), (std::vector<int>{3, 8, 6, 7, 9, 10, 2, 1, 5, 4}));
}

TEST_F(MoveOrdering, EqualScoresKeepTheirOrderAndNonPositiveScoresStayBehind) {
    // Falling history counts keep the generation order through the history sort.
    const std::vector<int> moves = {2122, 3132, 4142, 5152, 6162, 7172};
    for (std::size_t i = 0; i < moves.size(); ++i) history[1][moves[i]] = 60 - 10 * static_cast<int>(i);
    // Scores -900, 0, 300, 300, 0, 500: 500 first, then the two 300s in their
    // order, then the rest as they stood.
    fillList(moves, {-900, 0, 300, 300, 0, 500});
    zuegeOrdnen(brett, 3, kPly);
    EXPECT_EQ(listMoves(kPly), (std::vector<int>{7172, 4142, 5152, 2122, 3132, 6162}));
}

TEST_F(MoveOrdering, NoRecaptureBonusAtTheRoot) {
    // The last move went to d5 (55); at the root the capture on d5 gets no
    // bonus and keeps its place behind the better capture.
    letztesZielFeld[0] = 55;
    int* root = zugStack[1];
    root[kMoveCount] = 2;
    root[1] = 2122;
    root[2] = 3155;
    root[kMoveOrder + 1] = 400;
    root[kMoveOrder + 2] = 100;
    schlagzuegeOrdnen(1);
    EXPECT_EQ(listMoves(1), (std::vector<int>{2122, 3155}));
    // Deeper in the tree the bonus of 2000 puts it first.
    letztesZielFeld[kPly - 1] = 55;
    fillList({2122, 3155}, {400, 100});
    schlagzuegeOrdnen(kPly);
    EXPECT_EQ(listMoves(kPly), (std::vector<int>{3155, 2122}));
    letztesZielFeld[0] = 0;
}

}  // namespace
