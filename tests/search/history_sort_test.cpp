// The history sort's order among equal counts: the exchanges of the
// quicksort around the middle element decide it, for every list length.
#include <gtest/gtest.h>

#include <vector>

#include "board/board.h"
#include "board/movegen.h"
#include "search/ordering.h"
#include "search/searchstate.h"
#include "tests/support/position.h"

namespace {

constexpr int kPly = 6;

class HistorySort : public ::testing::Test {
protected:
    void SetUp() override {
        setUpFen("4k3/8/8/8/8/8/8/4K3 w - -");
        suchTabellenZuruecksetzen();
        killerTabellenLoeschen();
        PVNachVorne = 0;
        bisherBestenNehmen = 0;
        letztesZielFeld[kPly - 1] = 0;
    }
    // Moves 1001..1000+n, quiet, in that order; returns the list after ordering
    // as the positions 1..n the moves came from.
    static std::vector<int> orderedPositions(int n) {
        int* list = zugStack[kPly];
        list[kMoveCount] = n;
        for (int i = 1; i <= n; ++i) {
            list[i] = 1000 + i;
            list[kMoveOrder + i] = 0;
        }
        zuegeOrdnen(brett, 3, kPly);
        std::vector<int> out;
        for (int i = 1; i <= list[kMoveCount]; ++i) out.push_back(list[i] - 1000);
        return out;
    }
};

TEST_F(HistorySort, AllEqualCountsByListLength) {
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

TEST_F(HistorySort, EqualEndsWithHigherCountsBetween) {
    // Counts 0 0 3 0 0 1 0 3 0 0, pivot the fifth (0): both 3s first (3 then 8),
    // then the 1 (6), then the zeros in the order the exchanges leave them.
    history[1][1003] = 3;
    history[1][1008] = 3;
    history[1][1006] = 1;
    EXPECT_EQ(orderedPositions(10), (std::vector<int>{3, 8, 6, 7, 9, 10, 2, 1, 5, 4}));
}

}  // namespace
