// The main game loop.
#include "frontend/mainloop.h"

#include "board/board.h"
#include "board/gamerecord.h"
#include "frontend/commands.h"
#include "frontend/game.h"
#include "frontend/hints.h"
#include "frontend/options.h"
#include "hash/ttable.h"
#include "search/computermove.h"

namespace {

bool computerAmZug() {
    if (bForceMode || brett[kSideToMove] != (computerSpieltWeiss ? kWhite : kBlack)) return false;
    if (!spiellisteVoll()) return true;
    spiellisteVollMelden();
    return false;
}

}  // namespace

void halbzugSpielen() {
    const int previous = spielzugnr;
    ++spielzugnr;
    bool moved = false;
    if (computerAmZug()) {
        const int side = brett[kSideToMove];
        computerZug();
        moved = brett[kSideToMove] != side;
    }
    // Without a move of its own (mated, stalemated) the computer leaves the
    // half-move to the command loop instead of trying again forever.
    if (!moved) {
        erwarteteAntwortMerken();
        if (bPonder && previous >= 1) ponder();
        befehlsSchleife();
    }
    spielendePruefen();
    halbzugNachbereiten();
}

void halbzugNachbereiten() {
    if (!bPonder && bHashClearBetweenMoves) clearTables();
    if (eroeffnung) ++eroeffnungszugnr;
}

void hauptSchleife() {
    for (;;) {
        ++zeitzugnr;
        halbzugSpielen();
        halbzugSpielen();
    }
}
