// The root moves a search may try: all legal moves, or only those an
// interface names, less those a multi-line search has already shown.
#pragma once

#include "search/searchstate.h"

// The interface named the root moves to search (set between searches, read
// by every search thread).
extern bool rootMovesRestricted;
// A multi-line search keeps the moves of its earlier lines out (the main
// thread's alone: it changes them while helpers search).
extern bool rootMovesExcluded;

// True while some root move is kept out of this thread's search; the root of
// every iteration then filters its legal moves with filterRootMoves. Helpers
// search every root move the interface allows.
inline bool rootFilterActive() { return rootMovesRestricted || (rootMovesExcluded && isMainSearchThread()); }

// Only these `count` moves (legal moves of the root position) are searched;
// a count of 0 allows every move again.
void restrictRootMoves(const int* moves, int count);
// `move` is searched no more by the main thread until clearExcludedRootMoves.
void excludeRootMove(int move);
void clearExcludedRootMoves();
// True when the root may try `move`.
bool rootMoveAllowed(int move);

// Keeps the moves of the legal root list `list` (a move list of ply 1) that
// the root may try, in their order with their order scores and values. The
// principal variation's first move becomes the first kept move when the root
// may not try it, so that a search cut short still chooses an allowed move.
// A filter that allows none of the list's moves leaves the list as it is.
void filterRootMoves(int* list);
