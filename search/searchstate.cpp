// Principal-variation table and the search's shared flags.
#include "search/searchstate.h"

#include "search/ordering.h"

int schachFlag[kMaxPly];
int schlagFlag[kMaxPly];
int promotionsFlag[kMaxPly];
int letztesZielFeld[kMaxPly];
int bauernDrohung[kMaxPly];
int oneReply[kMaxPly];
int nullMove[kMaxPly];
int fullWidth[kMaxPly];
int plyMaterial[kMaxPly];

int HVar[kMaxPly][kMaxPly];
int PV = 0;
int PVNachVorne = 0;
int bisherBestenNehmen = 0;
int aktuelleWertung = 0;
std::uint64_t varianten = 0;
std::uint64_t nVarianten = 0, eVarianten = 0, qVarianten = 0;
int maxPlyReached = 0;
int aktRechenTiefe = 0;
int minAlpha = 0;
int noNullNext = 0;
int verifyActive = 0;
int failLowActive = 0;
std::uint64_t extensionCount[kExtensionRules];

void suchTabellenZuruecksetzen() {
    for (int side = 0; side < 2; ++side)
        for (int m = 0; m < kHistoryMoves; ++m) {
            history[side][m] = 0;
            historyReductionTable[side][m] = 100;
        }
    for (int& m : HVar[1]) m = 0;
    PV = 0;
    bisherBestenNehmen = 0;
    aktuelleWertung = 0;
}
