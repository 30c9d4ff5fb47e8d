// Move ordering tables: killers per ply, history and history reductions.
#pragma once

#include "board/movegen.h"

constexpr int kKillerSlots = 6;  // slots 1..5 used
constexpr int kHistoryMoves = 9898;

extern int killerZug[kMaxPly][kKillerSlots];
extern int killerWertung[kMaxPly][kKillerSlots];
extern int history[2][kHistoryMoves];
extern int historyReductionTable[2][kHistoryMoves];

extern int nHistoryReductionCount, nHistoryResearches, nHistoryPruningCount, nFailHighReductionCount;

// Every killer move 0 and every killer counter -32000, for all plies.
void killerTabellenLoeschen();
