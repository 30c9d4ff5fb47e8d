// For the targets in which no search runs: the search tables (history,
// killers, the principal variation) are written by nothing but a search, so
// after the start-up has set them they keep their values, and clearing them
// again at every new game or position (about a tenth of these targets' time)
// changes nothing. The targets are linked with --wrap for both routines: the
// first call, the start-up's, is carried out; the others only check that no
// search has run since.
#include "fuzz/harness.h"
#include "search/ordering.h"
#include "search/searchstate.h"

extern "C" void __real__Z25suchTabellenZuruecksetzenv();
extern "C" void __real__Z22killerTabellenLoeschenv();

namespace {

bool setUp = false;

void checkNoSearch() {
    fuzz::require(PV == 0 && HVar[1][1] == 0 && aktuelleWertung == 0, "no search has written the search tables");
}

}  // namespace

extern "C" void __wrap__Z25suchTabellenZuruecksetzenv() {
    if (!setUp) {
        __real__Z25suchTabellenZuruecksetzenv();
        __real__Z22killerTabellenLoeschenv();
        setUp = true;
    }
    checkNoSearch();
}

extern "C" void __wrap__Z22killerTabellenLoeschenv() {
    if (!setUp) __real__Z22killerTabellenLoeschenv();
    checkNoSearch();
}
