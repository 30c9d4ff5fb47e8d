// The main game loop.
#include "frontend/mainloop.h"

#include "board/board.h"
#include "board/gamerecord.h"
#include "frontend/commands.h"
#include "frontend/game.h"
#include "frontend/hints.h"
#include "frontend/input.h"
#include "frontend/options.h"
#include "hash/ttable.h"
#include "search/computermove.h"

namespace {

bool computerToMove() {
    if (bForceMode || brett[kSideToMove] != (computerSpieltWeiss ? kWhite : kBlack)) return false;
    // Having claimed the end of the game, the computer does not also move in
    // it; lines read during its last search (which ended it without a move)
    // are carried out first.
    if (gameEndClaimedBefore() || linesReadAhead()) return false;
    if (!spiellisteVoll()) return true;
    reportGameRecordFull();
    return false;
}

}  // namespace

void playHalfMove() {
    const int previous = spielzugnr;
    ++spielzugnr;
    bool moved = false;
    if (computerToMove()) {
        const int side = brett[kSideToMove];
        computerMoveReadingInput();
        moved = brett[kSideToMove] != side;
    }
    // Without a move of its own (mated, stalemated, the end claimed, or the
    // move withdrawn by a line read during its search) the computer leaves
    // the half-move to the command loop instead of trying again forever.
    // Lines read during the search come before any pondering.
    if (!moved) {
        rememberExpectedReply();
        if (bPonder && previous >= 1 && !linesReadAhead() && !gameEndClaimedBefore()) ponder();
        befehlsSchleife();
    }
    spielendePruefen();
    afterHalfMove();
}

void mainLoop() {
    for (;;) {
        ++zeitzugnr;
        playHalfMove();
        playHalfMove();
    }
}
