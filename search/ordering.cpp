// Move ordering tables and their resets.
#include "search/ordering.h"

int killerZug[kMaxPly][kKillerSlots];
int killerWertung[kMaxPly][kKillerSlots];
int history[2][kHistoryMoves];
int historyReductionTable[2][kHistoryMoves];

int nHistoryReductionCount = 0, nHistoryResearches = 0, nHistoryPruningCount = 0, nFailHighReductionCount = 0;

void killerTabellenLoeschen() {
    for (int p = 0; p < kMaxPly; ++p)
        for (int k = 0; k < kKillerSlots; ++k) {
            killerZug[p][k] = 0;
            killerWertung[p][k] = -32000;
        }
}
