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
