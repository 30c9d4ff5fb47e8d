// Move ordering: each step can only move a move in front of the results of
// the steps before it, so the last step has the highest priority.
#include "search/ordering.h"

#include <cassert>
#include <cstdint>

#include "board/board.h"
#include "search/searchstate.h"

int killerZug[kMaxPly][kKillerSlots];
int killerWertung[kMaxPly][kKillerSlots];
int history[2][kHistoryMoves];
int historyReductionTable[2][kHistoryMoves];

int nHistoryReductionCount = 0, nHistoryResearches = 0, nHistoryPruningCount = 0, nFailHighReductionCount = 0;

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

void killerZaehlerZuruecksetzen(int ply) {
    // Written without a branch per slot: the slots' fill changes from node to node.
    const int* moves = killerZug[ply];
    int* counts = killerWertung[ply];
    for (int k = 1; k <= 5; ++k) counts[k] = moves[k] != 0 ? 1 : counts[k];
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

// The exchange pattern of nachWertSortieren (descending) on packed words:
// the same pivots, the same scans and swaps, so ties end where it leaves them.
void sortKeysDescending(std::int64_t* keys, int lo, int hi) {
    for (;;) {
        const std::int64_t pivot = keys[(lo + hi) / 2] >> 32;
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

// Moves the first entry holding `move` to position 1, shifting those before it back.
void entryToFront(Entry* e, int n, int move) {
    if (move == 0) return;
    for (int j = 1; j <= n; ++j) {
        if (e[j].move != move) continue;
        const Entry found = e[j];
        for (int k = j; k > 1; --k) e[k] = e[k - 1];
        e[1] = found;
        return;
    }
}

// Captures first. The key of a move is its order score, plus kRecaptureBonus
// when it goes to `recaptureSquare` (-1 for none); the bonus is not stored.
// Stable: every entry with a key >= 1 goes before every other one, those by
// descending key (equal keys keep their order), the others in their order.
// This is where inserting each positive key before the first earlier
// smaller key leaves the moves.
void positiveKeysFirst(Entry* e, int n, int recaptureSquare) {
    Entry ahead[kMaxMoves + 1], behind[kMaxMoves + 1];
    int aheadKeys[kMaxMoves + 1];
    int na = 0, nb = 0;
    for (int i = 1; i <= n; ++i) {
        const int key = e[i].score + (zielFeldAr[e[i].move] == recaptureSquare ? kRecaptureBonus : 0);
        if (key < 1) {
            behind[nb++] = e[i];
            continue;
        }
        int p = na;
        while (p > 0 && aheadKeys[p - 1] < key) {
            ahead[p] = ahead[p - 1];
            aheadKeys[p] = aheadKeys[p - 1];
            --p;
        }
        ahead[p] = e[i];
        aheadKeys[p] = key;
        ++na;
    }
    if (na == 0) return;
    for (int k = 0; k < na; ++k) e[1 + k] = ahead[k];
    for (int k = 0; k < nb; ++k) e[1 + na + k] = behind[k];
}

// The square whose recaptures get the bonus in quiescence: the target of the
// move that led to the node (none at the root).
int recaptureSquare(int ply) { return ply != 1 ? letztesZielFeld[ply - 1] : -1; }

void loadList(const int* list, int n, Entry* e) {
    for (int i = 1; i <= n; ++i) e[i] = {list[i], list[kMoveOrder + i]};
}

void storeList(int* list, int n, const Entry* e) {
    for (int i = 1; i <= n; ++i) {
        list[i] = e[i].move;
        list[kMoveOrder + i] = e[i].score;
    }
}

}  // namespace

void schlagzuegeOrdnen(int ply) {
    int* list = zugStack[ply];
    const int n = list[kMoveCount];
    Entry e[kMaxMoves + 1];
    loadList(list, n, e);
    positiveKeysFirst(e, n, recaptureSquare(ply));
    storeList(list, n, e);
}

void zuegeOrdnen(const int* board, int depth, int ply) {
    assert(ply >= 1 && ply < kMaxPly);
    int* list = zugStack[ply];
    const int n = list[kMoveCount];
    Entry e[kMaxMoves + 1];
    loadByHistory(list, n, history[board[kSideToMove] > 0 ? 1 : 0], e);
    for (int k = 5; k >= 1; --k) entryToFront(e, n, killerZug[ply][k]);
    positiveKeysFirst(e, n, depth != 0 ? -1 : recaptureSquare(ply));
    if (PVNachVorne) entryToFront(e, n, PV);
    if (bisherBestenNehmen) entryToFront(e, n, HVar[ply][ply]);
    storeList(list, n, e);
}

void historyEintragen(int side, int move) {
    int& h = history[side > 0 ? 1 : 0][move];
    if (h < kHistoryMax) ++h;
}
