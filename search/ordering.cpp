// Move ordering: each step can only move a move in front of the results of
// the steps before it, so the last step has the highest priority.
#include "search/ordering.h"

#include <cassert>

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

// Moves the entry at position j to position p < j, shifting p..j-1 back.
inline void moveForward(int* list, int j, int p) {
    const int m = list[j];
    const int s = list[kMoveOrder + j];
    for (int k = j; k > p; --k) {
        list[k] = list[k - 1];
        list[kMoveOrder + k] = list[kMoveOrder + k - 1];
    }
    list[p] = m;
    list[kMoveOrder + p] = s;
}

// Position of `move` in the list, 0 when absent.
inline int findMove(const int* list, int move) {
    for (int i = 1; i <= list[kMoveCount]; ++i)
        if (list[i] == move) return i;
    return 0;
}

inline void moveToFront(int* list, int move) {
    if (move == 0) return;
    const int j = findMove(list, move);
    if (j > 1) moveForward(list, j, 1);
}

// Stable insertion of every move with a key >= 1 before the first earlier
// move with a smaller key. keys[] travels with the moves.
void insertPositiveKeys(int* list, int* keys) {
    const int n = list[kMoveCount];
    for (int i = 1; i <= n; ++i) {
        const int key = keys[i];
        if (key < 1) continue;
        int p = 1;
        while (p < i && keys[p] >= key) ++p;
        if (p == i) continue;
        moveForward(list, i, p);
        for (int k = i; k > p; --k) keys[k] = keys[k - 1];
        keys[p] = key;
    }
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
    for (int k = 1; k <= 5; ++k)
        if (killerZug[ply][k] != 0) killerWertung[ply][k] = 1;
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

void schlagzuegeOrdnen(int ply) {
    int* list = zugStack[ply];
    int keys[kMaxMoves + 1];
    const int n = list[kMoveCount];
    for (int i = 1; i <= n; ++i) {
        keys[i] = list[kMoveOrder + i];
        if (ply != 1 && zielFeldAr[list[i]] == letztesZielFeld[ply - 1]) keys[i] += kRecaptureBonus;
    }
    insertPositiveKeys(list, keys);
}

void zuegeOrdnen(const int* board, int depth, int ply) {
    assert(ply >= 1 && ply < kMaxPly);
    int* list = zugStack[ply];
    const int n = list[kMoveCount];
    if (n >= 2) {
        int values[kMaxMoves + 1];
        const int side = board[kSideToMove] > 0 ? 1 : 0;
        for (int i = 1; i <= n; ++i) values[i] = history[side][list[i]];
        nachWertSortieren(1, n, values, ply, true);
    }
    for (int k = 5; k >= 1; --k) moveToFront(list, killerZug[ply][k]);
    if (depth != 0) {
        int keys[kMaxMoves + 1];
        for (int i = 1; i <= n; ++i) keys[i] = list[kMoveOrder + i];
        insertPositiveKeys(list, keys);
    } else {
        schlagzuegeOrdnen(ply);
    }
    if (PVNachVorne) moveToFront(list, PV);
    if (bisherBestenNehmen) moveToFront(list, HVar[ply][ply]);
}

void historyEintragen(int side, int move) {
    int& h = history[side > 0 ? 1 : 0][move];
    if (h < kHistoryMax) ++h;
}
