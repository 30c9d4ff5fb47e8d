// Move ordering and the tables that carry ordering knowledge from node to
// node: killers per ply, history and history reductions.
#pragma once

#include "board/movegen.h"

constexpr int kKillerSlots = 6;  // slots 1..5 used
constexpr int kHistoryMoves = 9898;
constexpr int kHistoryMax = 64000;

extern thread_local constinit int killerZug[kMaxPly][kKillerSlots];
extern thread_local constinit int killerWertung[kMaxPly][kKillerSlots];
extern thread_local constinit int history[2][kHistoryMoves];
extern thread_local constinit int historyReductionTable[2][kHistoryMoves];

extern thread_local constinit int nHistoryReductionCount, nHistoryResearches, nHistoryPruningCount,
    nFailHighReductionCount;

// Every killer move 0 and every killer counter -32000, for all plies.
void killerTabellenLoeschen();

// Every history count 0 and every history reduction 100 (no reduction
// learned yet), for both sides: the start of every search of a thread.
void clearHistory();

// Resets the history tables, the history-reduction table and the
// principal-variation bookkeeping that ordering puts first (search/searchstate.h)
// for a new game, position or start-up.
void suchTabellenZuruecksetzen();

// Node-entry reset: the counter of every filled killer slot of `ply` becomes 1.
// Written without a branch per slot: the slots' fill changes from node to node.
inline void killerZaehlerZuruecksetzen(int ply) {
    const int* moves = killerZug[ply];
    int* counts = killerWertung[ply];
    for (int k = 1; k <= 5; ++k) counts[k] = moves[k] != 0 ? 1 : counts[k];
}

// Records `move` as a killer of `ply`.
void killerEintragen(int ply, int move);

// Orders zugStack[ply]: previous iteration's move, table move, captures,
// killers, then history. depth 0 (quiescence evasions) orders captures by
// schlagzuegeOrdnen.
void zuegeOrdnen(const int* board, int depth, int ply);

// zuegeOrdnen in two parts, for a node that searches its list as it stands
// (no legality filter after the ordering): zuegeVorordnen puts the moves
// that come before the history-ordered rest (previous move, table move,
// captures, killers) in their final places and returns how many positions
// are final; restZuegeOrdnen orders the rest, with the history values of
// the moment zuegeVorordnen ran. The list then is what zuegeOrdnen gives.
// Nothing may change zugStack[ply] in between.
int zuegeVorordnen(const int* board, int depth, int ply);
void restZuegeOrdnen(int ply);

// Sorts positions lo..hi of zugStack[ply] by values[] (indexed like the list),
// moving move codes and order scores along; search values stay in place.
void nachWertSortieren(int lo, int hi, int* values, int ply, bool descending);

// Orders zugStack[ply] by order score with a bonus for recaptures.
void schlagzuegeOrdnen(int ply);

// Adds one to the history count of the best move of a node.
void historyEintragen(int side, int move);
