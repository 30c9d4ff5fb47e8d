// Captures first: equal order scores keep their order, scores of 0 or below
// stay behind, and the recapture bonus never applies at the root.
#include <gtest/gtest.h>

#include <vector>

#include "board/board.h"
#include "board/movegen.h"
#include "search/ordering.h"
#include "search/searchstate.h"
#include "tests/support/position.h"

namespace {

class CaptureOrder : public ::testing::Test {
protected:
    void SetUp() override {
        setUpFen("4k3/8/8/8/8/8/8/4K3 w - -");
        suchTabellenZuruecksetzen();
        killerTabellenLoeschen();
        PVNachVorne = 0;
        bisherBestenNehmen = 0;
    }
    static void fill(int ply, const std::vector<int>& moves, const std::vector<int>& scores) {
        int* list = zugStack[ply];
        list[kMoveCount] = static_cast<int>(moves.size());
        for (std::size_t i = 0; i < moves.size(); ++i) {
            list[i + 1] = moves[i];
            list[kMoveOrder + i + 1] = scores[i];
        }
    }
};

TEST_F(CaptureOrder, EqualScoresKeepTheirOrderAndNonPositiveScoresStayBehind) {
    // Falling history counts keep the generation order through the history sort.
    const std::vector<int> moves = {2122, 3132, 4142, 5152, 6162, 7172};
    for (std::size_t i = 0; i < moves.size(); ++i) history[1][moves[i]] = 60 - 10 * static_cast<int>(i);
    // Scores -900, 0, 300, 300, 0, 500: 500 first, then the two 300s in their
    // order, then the rest as they stood.
    fill(4, moves, {-900, 0, 300, 300, 0, 500});
    zuegeOrdnen(brett, 3, 4);
    EXPECT_EQ(listMoves(4), (std::vector<int>{7172, 4142, 5152, 2122, 3132, 6162}));
}

TEST_F(CaptureOrder, NoRecaptureBonusAtTheRoot) {
    // The last move went to d5 (55); at the root the capture on d5 gets no
    // bonus and keeps its place behind the better capture.
    letztesZielFeld[0] = 55;
    fill(1, {2122, 3155}, {400, 100});
    schlagzuegeOrdnen(1);
    EXPECT_EQ(listMoves(1), (std::vector<int>{2122, 3155}));
    // One ply deeper the bonus of 2000 puts it first.
    letztesZielFeld[1] = 55;
    fill(2, {2122, 3155}, {400, 100});
    schlagzuegeOrdnen(2);
    EXPECT_EQ(listMoves(2), (std::vector<int>{3155, 2122}));
}

}  // namespace
