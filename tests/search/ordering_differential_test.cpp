// The move ordering against a plain step-by-step model of it: the history
// quicksort (nachWertSortieren), killers moved to the front one by one, the
// stable insertion of positive keys, then the table move and the previous
// iteration's move. Random lists with many equal history values decide
// whether the order among ties is reproduced exactly.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "board/board.h"
#include "board/movegen.h"
#include "search/ordering.h"
#include "search/searchstate.h"
#include "tests/support/position.h"

namespace {

constexpr int kPly = 6;

struct Move {
    int code;
    int score;
};

// Moves the first entry holding `code` to the front.
void modelToFront(std::vector<Move>& list, int code) {
    for (std::size_t j = 0; j < list.size(); ++j) {
        if (list[j].code != code) continue;
        const Move m = list[j];
        list.erase(list.begin() + static_cast<long>(j));
        list.insert(list.begin(), m);
        return;
    }
}

// Inserts every move with a key >= 1 before the first earlier move with a smaller key.
void modelInsertPositive(std::vector<Move>& list, std::vector<int> keys) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int key = keys[i];
        if (key < 1) continue;
        std::size_t p = 0;
        while (p < i && keys[p] >= key) ++p;
        const Move m = list[i];
        list.erase(list.begin() + static_cast<long>(i));
        list.insert(list.begin() + static_cast<long>(p), m);
        keys.erase(keys.begin() + static_cast<long>(i));
        keys.insert(keys.begin() + static_cast<long>(p), key);
    }
}

// The ordering of `moves` done step by step; `side` indexes the history table.
std::vector<Move> modelOrder(std::vector<Move> moves, int side, int depth) {
    const int n = static_cast<int>(moves.size());
    if (n >= 2) {
        // The reference quicksort works on record kPly itself.
        int* list = zugStack[kPly];
        list[kMoveCount] = n;
        std::vector<int> values(static_cast<std::size_t>(n) + 1);
        for (int i = 1; i <= n; ++i) {
            list[i] = moves[static_cast<std::size_t>(i - 1)].code;
            list[kMoveOrder + i] = moves[static_cast<std::size_t>(i - 1)].score;
            values[static_cast<std::size_t>(i)] = history[side][list[i]];
        }
        nachWertSortieren(1, n, values.data(), kPly, true);
        for (int i = 1; i <= n; ++i) moves[static_cast<std::size_t>(i - 1)] = {list[i], list[kMoveOrder + i]};
    }
    for (int k = 5; k >= 1; --k)
        if (killerZug[kPly][k] != 0) modelToFront(moves, killerZug[kPly][k]);
    std::vector<int> keys;
    for (const Move& m : moves)
        keys.push_back(m.score + (depth == 0 && zielFeldAr[m.code] == letztesZielFeld[kPly - 1] ? 2000 : 0));
    modelInsertPositive(moves, keys);
    if (PVNachVorne && PV != 0) modelToFront(moves, PV);
    if (bisherBestenNehmen && HVar[kPly][kPly] != 0) modelToFront(moves, HVar[kPly][kPly]);
    return moves;
}

std::vector<Move> orderedList() {
    std::vector<Move> out;
    for (int i = 1; i <= zugStack[kPly][kMoveCount]; ++i) out.push_back({zugStack[kPly][i], zugStack[kPly][kMoveOrder + i]});
    return out;
}

bool sameOrder(const std::vector<Move>& a, const std::vector<Move>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].code != b[i].code || a[i].score != b[i].score) return false;
    return true;
}

// One random list: distinct move codes, history values from a small range
// (many ties) or a wide one, a few captures, and random first-move hints.
struct Case {
    std::vector<Move> moves;
    int depth;
};

Case randomCase(std::mt19937& rng, int n) {
    std::uniform_int_distribution<int> square(21, 98);
    std::vector<int> used(10000, 0);
    Case c;
    c.depth = static_cast<int>(rng() % 3);  // 0 takes the quiescence recapture rule
    const int valueRange = std::vector<int>{1, 2, 3, 8, 1000}[rng() % 5];
    const int side = 1;
    while (static_cast<int>(c.moves.size()) < n) {
        const int from = square(rng), to = square(rng);
        const int code = from * 100 + to;
        if (from == to || used[code]) continue;
        used[code] = 1;
        int score = 0;
        const unsigned kind = rng() % 8;
        if (kind == 0) score = static_cast<int>(rng() % 4) * 100;  // equal capture keys are common
        if (kind == 1) score = -static_cast<int>(rng() % 300);
        c.moves.push_back({code, score});
        history[side][code] = static_cast<int>(rng() % static_cast<unsigned>(valueRange));
    }
    for (int k = 1; k <= 5; ++k)
        killerZug[kPly][k] = (rng() % 3 != 0) ? c.moves[rng() % c.moves.size()].code : 0;
    // Killer slots never hold a move twice.
    for (int k = 2; k <= 5; ++k)
        for (int j = 1; j < k; ++j)
            if (killerZug[kPly][k] == killerZug[kPly][j]) killerZug[kPly][k] = 0;
    PVNachVorne = static_cast<int>(rng() % 2);
    PV = rng() % 4 == 0 ? 9999 : c.moves[rng() % c.moves.size()].code;
    bisherBestenNehmen = static_cast<int>(rng() % 2);
    HVar[kPly][kPly] = rng() % 4 == 0 ? 0 : c.moves[rng() % c.moves.size()].code;
    letztesZielFeld[kPly - 1] = rng() % 2 ? zielFeldAr[c.moves[rng() % c.moves.size()].code] : 0;
    return c;
}

TEST(MoveOrderingModel, RandomListsWithTiesMatchTheStepByStepOrder) {
    setUpFen("4k3/8/8/8/8/8/8/4K3 w - -");
    std::mt19937 rng(20261220);
    // Short lists (every small length), typical ones and the longest possible.
    std::vector<int> lengths;
    for (int n = 1; n <= 12; ++n) lengths.push_back(n);
    for (int n : {20, 31, 32, 33, 45, 64, 100, 150, kMaxMoves}) lengths.push_back(n);
    for (int n : lengths)
        for (int round = 0; round < 60; ++round) {
            suchTabellenZuruecksetzen();
            killerTabellenLoeschen();
            const Case c = randomCase(rng, n);
            const std::vector<Move> expected = modelOrder(c.moves, 1, c.depth);
            int* list = zugStack[kPly];
            list[kMoveCount] = n;
            for (int i = 1; i <= n; ++i) {
                list[i] = c.moves[static_cast<std::size_t>(i - 1)].code;
                list[kMoveOrder + i] = c.moves[static_cast<std::size_t>(i - 1)].score;
                list[kMoveValues + i] = -i;
            }
            zuegeOrdnen(brett, c.depth, kPly);
            ASSERT_TRUE(sameOrder(orderedList(), expected)) << "length " << n << ", round " << round;
            for (int i = 1; i <= n; ++i) ASSERT_EQ(list[kMoveValues + i], -i) << "search values stay in place";
        }
}

// The list of record kPly set to the moves of `c`; search values -1, -2, ...
void fillRecord(const Case& c) {
    int* list = zugStack[kPly];
    const int n = static_cast<int>(c.moves.size());
    list[kMoveCount] = n;
    for (int i = 1; i <= n; ++i) {
        list[i] = c.moves[static_cast<std::size_t>(i - 1)].code;
        list[kMoveOrder + i] = c.moves[static_cast<std::size_t>(i - 1)].score;
        list[kMoveValues + i] = -i;
    }
}

TEST(MoveOrderingModel, OrderingInTwoPartsGivesTheSameListAsAtOnce) {
    setUpFen("4k3/8/8/8/8/8/8/4K3 w - -");
    std::mt19937 rng(4242);
    int partial = 0;
    for (int n : {1, 2, 3, 4, 5, 8, 13, 21, 31, 40, 64, kMaxMoves})
        for (int round = 0; round < 80; ++round) {
            suchTabellenZuruecksetzen();
            killerTabellenLoeschen();
            const Case c = randomCase(rng, n);
            const std::vector<Move> expected = modelOrder(c.moves, 1, c.depth);
            fillRecord(c);
            const int head = zuegeVorordnen(brett, c.depth, kPly);
            ASSERT_GE(head, 0);
            ASSERT_LE(head, n);
            const std::vector<Move> got = orderedList();
            for (int i = 0; i < head; ++i)
                ASSERT_TRUE(got[static_cast<std::size_t>(i)].code == expected[static_cast<std::size_t>(i)].code &&
                            got[static_cast<std::size_t>(i)].score == expected[static_cast<std::size_t>(i)].score)
                    << "head position " << i + 1 << ", length " << n << ", round " << round;
            if (head < n) {
                ++partial;
                // History values that change while the head is searched do not
                // move the rest: it is ordered by the values it was given.
                for (const Move& m : c.moves) history[1][m.code] += static_cast<int>(rng() % 5);
                restZuegeOrdnen(kPly);
            }
            ASSERT_TRUE(sameOrder(orderedList(), expected)) << "length " << n << ", round " << round;
            for (int i = 1; i <= n; ++i) ASSERT_EQ(zugStack[kPly][kMoveValues + i], -i);
        }
    EXPECT_GT(partial, 200) << "the two-part path must be taken";
}

TEST(MoveOrderingModel, AllEqualHistoryOfEveryLengthMatchesTheQuicksort) {
    setUpFen("4k3/8/8/8/8/8/8/4K3 w - -");
    suchTabellenZuruecksetzen();
    killerTabellenLoeschen();
    PVNachVorne = bisherBestenNehmen = 0;
    for (int n = 1; n <= kMaxMoves; ++n) {
        std::vector<Move> moves;
        for (int i = 0; i < n; ++i) moves.push_back({(21 + i % 78) * 100 + 21 + i / 78, 0});
        const std::vector<Move> expected = modelOrder(moves, 1, 2);
        int* list = zugStack[kPly];
        list[kMoveCount] = n;
        for (int i = 1; i <= n; ++i) {
            list[i] = moves[static_cast<std::size_t>(i - 1)].code;
            list[kMoveOrder + i] = 0;
        }
        zuegeOrdnen(brett, 2, kPly);
        ASSERT_TRUE(sameOrder(orderedList(), expected)) << "length " << n;
    }
}

}  // namespace
