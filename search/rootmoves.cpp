// The root moves a search may try.
#include "search/rootmoves.h"

#include <cassert>

#include "board/movegen.h"
#include "search/searchstate.h"

// Two duplicate-free move sets decide what the root may try: an allow list for all search threads
// and an exclusion list that binds the main thread alone. Each change to a set ends in
// updateActive, which keeps the two flags equal to "set not empty". The filter then compacts a
// root list in place.
bool rootMovesRestricted = false;
bool rootMovesExcluded = false;

namespace {

int allowed[kMaxMoves];
int allowedCount = 0;
int excluded[kMaxMoves];
int excludedCount = 0;

bool contains(const int* moves, int count, int move) {
    for (int i = 0; i < count; ++i)
        if (moves[i] == move) return true;
    return false;
}

void updateActive() {
    rootMovesRestricted = allowedCount > 0;
    rootMovesExcluded = excludedCount > 0;
}

}  // namespace

void restrictRootMoves(const int* moves, int count) {
    assert(count >= 0 && count <= kMaxMoves);
    allowedCount = 0;
    for (int i = 0; i < count; ++i)
        if (!contains(allowed, allowedCount, moves[i])) allowed[allowedCount++] = moves[i];
    updateActive();
}

void excludeRootMove(int move) {
    if (excludedCount < kMaxMoves && !contains(excluded, excludedCount, move)) excluded[excludedCount++] = move;
    updateActive();
}

void clearExcludedRootMoves() {
    excludedCount = 0;
    updateActive();
}

bool rootMoveAllowed(int move) {
    // An empty allow list means no restriction, not that every move is barred.
    if (allowedCount != 0 && !contains(allowed, allowedCount, move)) return false;
    return !isMainSearchThread() || !contains(excluded, excludedCount, move);
}

void filterRootMoves(int* list) {
    const int n = list[kMoveCount];
    // A filter that would leave no move (it names none of this position's)
    // keeps them all: a position with legal moves always gets one.
    int allowedHere = 0;
    for (int i = 1; i <= n; ++i)
        if (rootMoveAllowed(list[i])) ++allowedHere;
    if (allowedHere == 0) return;
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        if (!rootMoveAllowed(list[i])) continue;
        ++kept;
        // `kept` never passes `i`, so copying forward overwrites no unread entry: with the second
        // of three moves barred, the third goes from place 3 to 2.
        list[kept] = list[i];
        list[kMoveValues + kept] = list[kMoveValues + i];
        list[kMoveOrder + kept] = list[kMoveOrder + i];
    }
    list[kMoveCount] = kept;
    // At least one move was kept, so list[1] is valid here; the zero drops the old reply to the
    // barred move.
    if (!rootMoveAllowed(HVar[1][1])) {
        HVar[1][1] = list[1];
        HVar[1][2] = 0;
    }
}
