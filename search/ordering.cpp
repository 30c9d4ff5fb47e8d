// Move ordering: each step can only move a move in front of the results of
// the steps before it, so the last step has the highest priority.
//
// The rule every path keeps: the history step is the quicksort of
// nachWertSortieren (descending), so moves of equal history value end where
// that quicksort leaves them, and every later step is stable. Three routes
// give that one order:
//   zuegeOrdnen sorts the whole list by history with sortKeysDescending (the
//   quicksort's own exchanges on packed words; ranges of two to four and
//   ranges of equal values take the arrangement the quicksort gives them
//   from tables built by replaying it) and then arranges it with
//   arrangeNamedFirst;
//   zuegeVorordnen arranges the list as generated with the same
//   arrangeNamedFirst, ranking equal capture keys by history value, and
//   leaves the moves behind the head to restZuegeOrdnen, which sorts all
//   values as zuegeOrdnen would and takes the rest's moves in that order;
//   where two head moves tie on key and history value, only the quicksort
//   knows their order: zuegeVorordnen then orders the list with zuegeOrdnen.
// tests/search/ordering_differential_test.cpp checks all three against a
// plain step-by-step model built on nachWertSortieren, on random lists with
// many ties, and the equal-value tables for every list length.
#include "search/ordering.h"

#include <cassert>
#include <cstdint>
#include <utility>

#include "board/board.h"
#include "search/searchstate.h"

thread_local constinit int killerZug[kMaxPly][kKillerSlots];
thread_local constinit int killerWertung[kMaxPly][kKillerSlots];
thread_local constinit int history[2][kHistoryMoves];
thread_local constinit int historyReductionTable[2][kHistoryMoves];

thread_local constinit int nHistoryReductionCount = 0, nHistoryResearches = 0, nHistoryPruningCount = 0,
                           nFailHighReductionCount = 0;

namespace {

constexpr int kRecaptureBonus = 2000;

// Swaps positions i and j of a list: move codes and order scores.
inline void swapMoves(int* list, int i, int j) {
    const int m = list[i];
    list[i] = list[j];
    list[j] = m;
    const int s = list[kMoveOrder + i];
    list[kMoveOrder + i] = list[kMoveOrder + j];
    list[kMoveOrder + j] = s;
}

}  // namespace

void killerTabellenLoeschen() {
    for (int p = 0; p < kMaxPly; ++p)
        for (int k = 0; k < kKillerSlots; ++k) {
            killerZug[p][k] = 0;
            killerWertung[p][k] = -32000;
        }
}

void clearHistory() {
    for (int side = 0; side < 2; ++side)
        for (int m = 0; m < kHistoryMoves; ++m) {
            history[side][m] = 0;
            historyReductionTable[side][m] = 100;
        }
}

void suchTabellenZuruecksetzen() {
    clearHistory();
    for (int& m : HVar[1]) m = 0;
    PV = 0;
    bisherBestenNehmen = 0;
    aktuelleWertung = 0;
}

namespace {

// Puts (move, count) into killer slot `slot`, moving slots slot..last-1 one
// slot back (the entry in slot `last` is dropped or was the move itself).
void placeKiller(int* moves, int* counts, int slot, int last, int move, int count) {
    for (int s = 5; s >= 2; --s) {
        if (s <= slot || s > last) continue;
        moves[s] = moves[s - 1];
        counts[s] = counts[s - 1];
    }
    moves[slot] = move;
    counts[slot] = count;
}

}  // namespace

void killerEintragen(int ply, int move) {
    assert(ply >= 0 && ply < kMaxPly);
    int* moves = killerZug[ply];
    int* counts = killerWertung[ply];
    for (int i = 1; i <= 5; ++i) {
        if (moves[i] != move) continue;
        const int c = counts[i] + 1;
        int j = 1;
        while (j <= 4 && counts[j] > c) ++j;
        placeKiller(moves, counts, j < i ? j : i, i, move, c);
        return;
    }
    int k = 1;
    while (k <= 4 && counts[k] >= 2) ++k;
    placeKiller(moves, counts, k, 5, move, 1);
}

void nachWertSortieren(int lo, int hi, int* values, int ply, bool descending) {
    int* list = zugStack[ply];
    for (;;) {
        const int pivot = values[(lo + hi) / 2];
        int i = lo, j = hi;
        do {
            if (descending) {
                while (values[i] > pivot) ++i;
                while (values[j] < pivot) --j;
            } else {
                while (values[i] < pivot) ++i;
                while (values[j] > pivot) --j;
            }
            if (i <= j) {
                const int v = values[i];
                values[i] = values[j];
                values[j] = v;
                swapMoves(list, i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j > lo) nachWertSortieren(lo, j, values, ply, descending);
        if (i >= hi) return;
        lo = i;
    }
}

namespace {

// A move with its order score: the unit in which the ordering steps below
// rearrange a list, working on a local copy that is written back once.
struct Entry {
    int move;
    int score;
};

// The history sort works on one 64-bit word per move: the history value in the
// upper half, the list position in the lower half. A swap then moves a single
// word, and the comparisons against the pivot value become plain comparisons
// of words against two thresholds.
constexpr std::int64_t kKeyScale = std::int64_t{1} << 32;

// The quicksort's exchanges replayed on plain values (descending, the same
// pivot and scans as sortKeysDescending): pos[] follows the entries around.
// The tables below are built with it.
constexpr void replayExchanges(int* v, std::uint8_t* pos, int lo, int hi) {
    for (;;) {
        const int pivot = v[(lo + hi) / 2];
        int i = lo, j = hi;
        do {
            while (v[i] > pivot) ++i;
            while (v[j] < pivot) --j;
            if (i <= j) {
                std::swap(v[i], v[j]);
                std::swap(pos[i], pos[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j > lo) replayExchanges(v, pos, lo, j);
        if (i >= hi) return;
        lo = i;
    }
}

// A range whose values are all equal is rearranged by the quicksort in a way
// that depends on its length only: neither scan ever moves, every pair
// i <= j is swapped, and the same happens in the parts. kEqualOrders.at[n][k]
// is the offset (from the start of a range of length n) of the entry that
// ends at offset k.
struct EqualOrders {
    std::uint8_t at[kMaxMoves + 1][kMaxMoves];
};

constexpr EqualOrders makeEqualOrders() {
    EqualOrders t{};
    for (int n = 1; n <= kMaxMoves; ++n) {
        int v[kMaxMoves] = {};
        std::uint8_t pos[kMaxMoves] = {};
        for (int k = 0; k < n; ++k) pos[k] = static_cast<std::uint8_t>(k);
        if (n >= 2) replayExchanges(v, pos, 0, n - 1);
        for (int k = 0; k < n; ++k) t.at[n][k] = pos[k];
    }
    return t;
}

// Not constexpr: replaying all lengths takes more steps than some compilers
// allow a constant expression; a compiler that cannot fold it fills the
// table at start-up instead.
const EqualOrders kEqualOrders = makeEqualOrders();

// 0, 1 or 2 as a is below, equal to or above b.
constexpr int compareCode(std::int64_t a, std::int64_t b) { return (a >= b) + (a > b); }

// Index of the comparison pattern of three values into kThreeOrders.
constexpr int threePattern(std::int64_t a, std::int64_t b, std::int64_t c) {
    return compareCode(a, b) * 9 + compareCode(b, c) * 3 + compareCode(a, c);
}

// Where the quicksort puts the entries of a range of three, by comparison
// pattern: at[p][k] is the offset of the entry that ends at offset k. The
// result depends on the pattern only, so one set of values per pattern
// (each value 0..2; impossible patterns stay zero and never occur) fixes it.
struct ThreeOrders {
    std::uint8_t at[27][3];
};

constexpr ThreeOrders makeThreeOrders() {
    ThreeOrders t{};
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 3; ++c) {
                int v[3] = {a, b, c};
                std::uint8_t pos[3] = {0, 1, 2};
                replayExchanges(v, pos, 0, 2);
                for (int k = 0; k < 3; ++k) t.at[threePattern(a, b, c)][k] = pos[k];
            }
    return t;
}

constexpr ThreeOrders kThreeOrders = makeThreeOrders();

// Index of the comparison pattern of four values into kFourOrders.
constexpr int fourPattern(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
    const int ab = compareCode(a, b), ac = compareCode(a, c), ad = compareCode(a, d);
    const int bc = compareCode(b, c), bd = compareCode(b, d), cd = compareCode(c, d);
    return ((((ab * 3 + ac) * 3 + ad) * 3 + bc) * 3 + bd) * 3 + cd;
}

// The same for ranges of four: every pattern occurs among the values 0..3.
struct FourOrders {
    std::uint8_t at[729][4];
};

constexpr FourOrders makeFourOrders() {
    FourOrders t{};
    for (int m = 0; m < 256; ++m) {
        int v[4] = {m & 3, (m >> 2) & 3, (m >> 4) & 3, m >> 6};
        const int pattern = fourPattern(v[0], v[1], v[2], v[3]);
        std::uint8_t pos[4] = {0, 1, 2, 3};
        replayExchanges(v, pos, 0, 3);
        for (int k = 0; k < 4; ++k) t.at[pattern][k] = pos[k];
    }
    return t;
}

constexpr FourOrders kFourOrders = makeFourOrders();

// True when keys[lo..hi] all carry the value `value`.
bool allValuesEqual(const std::int64_t* keys, int lo, int hi, std::int64_t value) {
    for (int k = lo; k <= hi; ++k)
        if ((keys[k] >> 32) != value) return false;
    return true;
}

// The exchange pattern of nachWertSortieren (descending) on packed words:
// the same pivots, the same scans and swaps, so ties end where it leaves them.
// The short ranges the recursion ends in take their arrangement without a
// scan (two entries are exchanged unless the second has the smaller value;
// three and four take it from their comparison pattern), and a range of
// equal values takes its known arrangement at once.
void sortKeysDescending(std::int64_t* keys, int lo, int hi) {
    for (;;) {
        const int n = hi - lo + 1;
        if (n == 2) {
            const std::int64_t a = keys[lo], b = keys[hi];
            const bool exchange = (b >> 32) >= (a >> 32);
            keys[lo] = exchange ? b : a;
            keys[hi] = exchange ? a : b;
            return;
        }
        if (n == 3) {
            const std::int64_t x[3] = {keys[lo], keys[lo + 1], keys[hi]};
            const std::uint8_t* to = kThreeOrders.at[threePattern(x[0] >> 32, x[1] >> 32, x[2] >> 32)];
            keys[lo] = x[to[0]];
            keys[lo + 1] = x[to[1]];
            keys[hi] = x[to[2]];
            return;
        }
        if (n == 4) {
            const std::int64_t x[4] = {keys[lo], keys[lo + 1], keys[lo + 2], keys[hi]};
            const std::uint8_t* to = kFourOrders.at[fourPattern(x[0] >> 32, x[1] >> 32, x[2] >> 32, x[3] >> 32)];
            for (int k = 0; k < 4; ++k) keys[lo + k] = x[to[k]];
            return;
        }
        const std::int64_t pivot = keys[(lo + hi) / 2] >> 32;
        if ((keys[lo] >> 32) == pivot && (keys[hi] >> 32) == pivot && allValuesEqual(keys, lo, hi, pivot)) {
            std::int64_t range[kMaxMoves];
            for (int k = 0; k < n; ++k) range[k] = keys[lo + k];
            for (int k = 0; k < n; ++k) keys[lo + k] = range[kEqualOrders.at[n][k]];
            return;
        }
        const std::int64_t above = pivot * kKeyScale + (kKeyScale - 1);  // word > above: value > pivot
        const std::int64_t below = pivot * kKeyScale;                    // word < below: value < pivot
        int i = lo, j = hi;
        do {
            while (keys[i] > above) ++i;
            while (keys[j] < below) --j;
            if (i <= j) {
                const std::int64_t w = keys[i];
                keys[i] = keys[j];
                keys[j] = w;
                ++i;
                --j;
            }
        } while (i <= j);
        if (j > lo) sortKeysDescending(keys, lo, j);
        if (i >= hi) return;
        lo = i;
    }
}

// Copies the list into entries 1..n in the order the history sort gives.
void loadByHistory(const int* list, int n, const int* counts, Entry* e) {
    if (n < 2) {
        for (int i = 1; i <= n; ++i) e[i] = {list[i], list[kMoveOrder + i]};
        return;
    }
    std::int64_t keys[kMaxMoves + 1];
    for (int i = 1; i <= n; ++i) keys[i] = std::int64_t{counts[list[i]]} * kKeyScale + i;
    sortKeysDescending(keys, 1, n);
    for (int i = 1; i <= n; ++i) {
        const int from = static_cast<int>(keys[i] & (kKeyScale - 1));
        e[i] = {list[from], list[kMoveOrder + from]};
    }
}

// The order key of a move for the captures step: its order score, plus
// kRecaptureBonus when it goes to `recaptureSquare` (-1 for none).
inline int captureKey(const Entry& e, int recaptureSquare) {
    if (recaptureSquare < 0) return e.score;
    return e.score + (zielFeldAr[e.move] == recaptureSquare ? kRecaptureBonus : 0);
}

// Appends `e` with key `key` to the run ahead[0..n) kept in descending key
// order, behind the entries with an equal key.
inline void insertByKey(Entry* ahead, int* aheadKeys, int& n, const Entry& e, int key) {
    int p = n;
    while (p > 0 && aheadKeys[p - 1] < key) {
        ahead[p] = ahead[p - 1];
        aheadKeys[p] = aheadKeys[p - 1];
        --p;
    }
    ahead[p] = e;
    aheadKeys[p] = key;
    ++n;
}

// Role of each move code named for the arrangement below: 0 none, 1..5 the
// killer slot, kRoleTable the table move, kRolePrevious the previous
// iteration's move. Set for the few named moves and cleared again after use.
constexpr int kMarkedCodes = 10000;
constexpr std::uint8_t kRoleTable = 6, kRolePrevious = 7;
thread_local std::uint8_t moveRole[kMarkedCodes];

// Role of a move code of the list, 0 for an unnamed move.
inline int roleOf(int move) { return move < kMarkedCodes ? moveRole[move] : 0; }

// Marks the previous iteration's move, the table move and the killers of
// `ply` (0 for a move that is not to be put first). A move named twice keeps
// its first role: the previous move before the table move before the killers,
// a lower killer slot before a higher one. Returns the number of marked codes,
// which are listed in `marked`.
int markNamedMoves(int ply, int previousMove, int tableMove, int* marked) {
    int n = 0;
    auto mark = [&](int move, std::uint8_t role) {
        if (move <= 0 || move >= kMarkedCodes || moveRole[move] != 0) return;
        moveRole[move] = role;
        marked[n++] = move;
    };
    mark(previousMove, kRolePrevious);
    mark(tableMove, kRoleTable);
    for (int k = 1; k <= 5; ++k) mark(killerZug[ply][k], static_cast<std::uint8_t>(k));
    return n;
}

void unmarkMoves(const int* marked, int n) {
    for (int k = 0; k < n; ++k) moveRole[marked[k]] = 0;
}

// A move on its way to its place: the entry, its capture key, its rank among
// the moves of an equal key and the position it was read from.
struct Candidate {
    Entry e;
    int key;
    int rank;
    int origin;
};

// Appends `c` to the run ahead[0..n) kept in descending key order, behind the
// entries with an equal key.
inline void insertCandidate(Candidate* ahead, int& n, const Candidate& c) {
    int p = n;
    while (p > 0 && ahead[p - 1].key < c.key) {
        ahead[p] = ahead[p - 1];
        --p;
    }
    ahead[p] = c;
    ++n;
}

// The arrangement that both zuegeOrdnen and zuegeVorordnen end in. The steps
// it stands for, each moving moves in front of the previous steps' result:
//   the killers to the front, slot 5 first, so that slot 1's ends first;
//   every move with a capture key >= 1 inserted before the first earlier
//   move with a smaller key (a stable sort of those moves by descending key,
//   the others keeping their order behind them);
//   the table move to the front, then the previous iteration's move.
// Done in one pass: the result is the previous move, the table move, the
// positive-key moves (the positive killers in slot order entering the sort
// first), the other killers in slot order, then the remaining moves.
//
// The moves are entryAt(i) for i = 1..n, in the order the remaining moves
// keep; among the positive-key moves that are no killers, rankAt(i) decides
// equal keys (the higher rank first). When two of those share key and rank
// the arrangement is left undone and -1 returned, with nothing written.
// Otherwise list[1..n] holds the result, origin[p] the i of the move now at
// position p, and the return value is the number of positions before the
// remaining moves. With restRequired, a list that leaves no move behind the
// head returns -1 as well, before writing.
template <class EntryAt, class RankAt>
inline int arrangeNamedFirst(int* list, std::uint8_t* origin, int n, int ply, int recaptureSquare,
                             int previousMove, int tableMove, EntryAt entryAt, RankAt rankAt, bool restRequired) {
    int marked[kRolePrevious];
    const int nMarked = markNamedMoves(ply, previousMove, tableMove, marked);

    Candidate named[kRolePrevious + 1];
    bool found[kRolePrevious + 1] = {};
    // The positive-key moves that are no killers, by descending key and rank.
    Candidate positive[kMaxMoves];
    int np = 0;
    bool tie = false;
    Entry rest[kMaxMoves];
    std::uint8_t restOrigin[kMaxMoves];
    int nr = 0;
    for (int i = 1; i <= n; ++i) {
        const Entry e = entryAt(i);
        const int role = roleOf(e.move);
        if (role != 0) {
            named[role] = {e, captureKey(e, recaptureSquare), 0, i};
            found[role] = true;
            continue;
        }
        const int key = captureKey(e, recaptureSquare);
        if (key < 1) {
            rest[nr] = e;
            restOrigin[nr++] = static_cast<std::uint8_t>(i);
            continue;
        }
        const int rank = rankAt(i);
        int p = np;
        while (p > 0 && (positive[p - 1].key < key || (positive[p - 1].key == key && positive[p - 1].rank < rank))) {
            positive[p] = positive[p - 1];
            --p;
        }
        if (p > 0 && positive[p - 1].key == key && positive[p - 1].rank == rank) tie = true;
        positive[p] = {e, key, rank, i};
        ++np;
    }
    unmarkMoves(marked, nMarked);
    if (tie || (restRequired && nr == 0)) return -1;

    Candidate ahead[kMaxMoves];
    int na = 0;
    for (int k = 1; k <= 5; ++k)
        if (found[k] && named[k].key >= 1) insertCandidate(ahead, na, named[k]);
    for (int k = 0; k < np; ++k) insertCandidate(ahead, na, positive[k]);

    int out = 1;
    auto put = [&](const Candidate& c) {
        list[out] = c.e.move;
        list[kMoveOrder + out] = c.e.score;
        origin[out] = static_cast<std::uint8_t>(c.origin);
        ++out;
    };
    if (found[kRolePrevious]) put(named[kRolePrevious]);
    if (found[kRoleTable]) put(named[kRoleTable]);
    for (int k = 0; k < na; ++k) put(ahead[k]);
    for (int k = 1; k <= 5; ++k)
        if (found[k] && named[k].key < 1) put(named[k]);
    const int head = out - 1;
    for (int k = 0; k < nr; ++k) {
        list[out] = rest[k].move;
        list[kMoveOrder + out] = rest[k].score;
        origin[out] = restOrigin[k];
        ++out;
    }
    assert(out == n + 1);
    return head;
}

// Arranges the history-sorted entries e[1..n] and writes them into `list`;
// equal keys keep the history order.
void arrangeAndStore(int* list, const Entry* e, int n, int ply, int recaptureSquare, int previousMove,
                     int tableMove) {
    std::uint8_t origin[kMaxMoves + 1];
    [[maybe_unused]] const int head = arrangeNamedFirst(
        list, origin, n, ply, recaptureSquare, previousMove, tableMove, [&](int i) { return e[i]; },
        [](int i) { return -i; }, false);
    assert(head >= 0);
}

// The square whose recaptures get the bonus in quiescence: the target of the
// move that led to the node (none at the root).
int recaptureSquare(int ply) { return ply != 1 ? letztesZielFeld[ply - 1] : -1; }

}  // namespace

void schlagzuegeOrdnen(int ply) {
    int* list = zugStack[ply];
    const int n = list[kMoveCount];
    const int square = recaptureSquare(ply);
    Entry ahead[kMaxMoves], behind[kMaxMoves];
    int aheadKeys[kMaxMoves];
    int na = 0, nb = 0;
    for (int i = 1; i <= n; ++i) {
        const Entry e{list[i], list[kMoveOrder + i]};
        const int key = captureKey(e, square);
        if (key >= 1)
            insertByKey(ahead, aheadKeys, na, e, key);
        else
            behind[nb++] = e;
    }
    for (int k = 0; k < na; ++k) list[1 + k] = ahead[k].move, list[kMoveOrder + 1 + k] = ahead[k].score;
    for (int k = 0; k < nb; ++k) list[1 + na + k] = behind[k].move, list[kMoveOrder + 1 + na + k] = behind[k].score;
}

void zuegeOrdnen(const int* board, int depth, int ply) {
    assert(ply >= 1 && ply < kMaxPly);
    int* list = zugStack[ply];
    const int n = list[kMoveCount];
    Entry e[kMaxMoves + 1];
    loadByHistory(list, n, history[board[kSideToMove] > 0 ? 1 : 0], e);
    arrangeAndStore(list, e, n, ply, depth != 0 ? -1 : recaptureSquare(ply), bisherBestenNehmen ? HVar[ply][ply] : 0,
                    PVNachVorne ? PV : 0);
}

namespace {

// What a node whose list is ordered only in its head keeps for the rest.
struct PendingOrder {
    int count;                            // moves in the list
    int head;                             // positions 1..head are final
    std::uint8_t origin[kMaxMoves + 1];   // generator position of the move at each list position
    int value[kMaxMoves + 1];             // its history value when the list was ordered, by generator position
};
thread_local PendingOrder pending[kMaxPly];

}  // namespace

int zuegeVorordnen(const int* board, int depth, int ply) {
    assert(ply >= 1 && ply < kMaxPly);
    int* list = zugStack[ply];
    const int n = list[kMoveCount];
    if (n < 2) {
        zuegeOrdnen(board, depth, ply);
        return n;
    }
    const int* counts = history[board[kSideToMove] > 0 ? 1 : 0];
    PendingOrder& po = pending[ply];
    // The list is read in generator order, so the history value ranks equal
    // keys: the history order, unless two moves share key and value (then
    // only the quicksort knows their order, and the list is ordered at once).
    // A list without moves behind the head is ordered at once as well. The
    // values are kept for restZuegeOrdnen as the moves are read.
    auto readMove = [&](int i) {
        const Entry e{list[i], list[kMoveOrder + i]};
        po.value[i] = counts[e.move];
        return e;
    };
    const int head = arrangeNamedFirst(list, po.origin, n, ply, depth != 0 ? -1 : recaptureSquare(ply),
                                       bisherBestenNehmen ? HVar[ply][ply] : 0, PVNachVorne ? PV : 0, readMove,
                                       [&](int i) { return po.value[i]; }, true);
    if (head < 0) {
        zuegeOrdnen(board, depth, ply);
        return n;
    }
    po.count = n;
    po.head = head;
    return head;
}

void restZuegeOrdnen(int ply) {
    assert(ply >= 1 && ply < kMaxPly);
    PendingOrder& po = pending[ply];
    int* list = zugStack[ply];
    const int n = po.count;
    assert(list[kMoveCount] == n && po.head < n);
    std::int64_t keys[kMaxMoves + 1];
    for (int o = 1; o <= n; ++o) keys[o] = std::int64_t{po.value[o]} * kKeyScale + o;
    sortKeysDescending(keys, 1, n);
    Entry byOrigin[kMaxMoves + 1];
    bool inRest[kMaxMoves + 1] = {};
    for (int pos = po.head + 1; pos <= n; ++pos) {
        const int o = po.origin[pos];
        byOrigin[o] = {list[pos], list[kMoveOrder + pos]};
        inRest[o] = true;
    }
    int out = po.head + 1;
    for (int k = 1; k <= n; ++k) {
        const int o = static_cast<int>(keys[k] & (kKeyScale - 1));
        if (!inRest[o]) continue;
        list[out] = byOrigin[o].move;
        list[kMoveOrder + out] = byOrigin[o].score;
        ++out;
    }
    assert(out == n + 1);
    po.head = n;
}

void historyEintragen(int side, int move) {
    int& h = history[side > 0 ? 1 : 0][move];
    if (h < kHistoryMax) ++h;
}
