// New game, reset, restoring a stored position, the game-end test.
#include "frontend/game.h"

#include <cstdint>
#include <cstdio>

#include "board/attacks.h"
#include "board/board.h"
#include "board/gamerecord.h"
#include "board/movegen.h"
#include "eval/nodeeval.h"
#include "frontend/console.h"
#include "frontend/dialect.h"
#include "frontend/logs.h"
#include "frontend/options.h"
#include "hash/keys.h"
#include "hash/learnfile.h"
#include "hash/ttable.h"
#include "search/computermove.h"
#include "search/ordering.h"
#include "search/searchstate.h"
#include "timectl/timecontrol.h"

int computerSpieltWeiss = 0;
int bForceMode = 0;
int eroeffnung = 1;
int eroeffnungszugnr = 0;
int eroeffnungszuege[kOpeningLineMoves];

namespace {

// The half-move and the position key at which the game-end test last
// claimed the end of the game (-1: none).
int claimedHalfMove = -1;
std::uint64_t claimedKey = 0;

// Both result lines of a game end, flushed; the claim is remembered.
void announceResult(const char* announcement, const char* result) {
    std::puts(announcement);
    std::puts(result);
    std::fflush(stdout);
    claimedHalfMove = spielzugnr;
    claimedKey = hashbd;
}

// True when the computer has lost by more than the resign threshold in each
// of its last four moves (scores stored in entries n-1, n-3, n-5, n-7).
bool resignationDue(int n) {
    if (!bCanResign || n < 7) return false;
    if (spielliste[n - 1][kMoveScore] < -8999) return false;
    for (int k = 1; k <= 7; k += 2)
        if (spielliste[n - k][kMoveScore] >= -nResignValue) return false;
    return true;
}

}  // namespace

void setReferenceScore(int* board) {
    letzteTiefeScore[0] = 0;
    letzteTiefeScore[1] = evaluate(board, board[kSideToMove], 0);
}

void loadLearnFileIfOn() {
    if (!bPosLearn) return;
    const int skipped = loadLearnFile();
    if (skipped > 0 && bLogFile && pLogFile != nullptr)
        std::fprintf(pLogFile, "Position Learn File: %d implausible records skipped\n", skipped);
}

void spielZuruecksetzen(int* board) {
    // A new game or position has no claimed end.
    claimedHalfMove = -1;
    zeitzugnr = 0;
    spielzugnr = 0;
    killerTabellenLoeschen();
    setTimeControl();
    spiellisteLoeschen();
    suchTabellenZuruecksetzen();
    clearTablesAndKey(board);
    loadLearnFileIfOn();
    materialZaehlen(board);
    setReferenceScore(board);
    zeitzugnr = 1;
    spielzugnr = 1;
}

void neuesSpiel(int* board) {
    grundstellungAufbauen(board);
    eroeffnung = 1;
    eroeffnungszugnr = 0;
    computerSpieltWeiss = 0;
    bForceMode = 0;
    spielZuruecksetzen(board);
    // Entry 0 holds the starting position with its repetition key, so that
    // taking back to the start and counting its repetitions work.
    stellungSpeichern(0, board);
    alleZuege(board, 1);
    if (bXBoard)
        greetNewGame();
    else
        redrawConsole(board);
}

void stellungZurueckholen(int* board) {
    stellungLaden(spielzugnr, board);
    materialZaehlen(board);
    killerTabellenLoeschen();
    setReferenceScore(board);
    alleZuege(board, 1);
    // Nothing of the position taken back or played forward stays on the screen.
    if (!bXBoard) redrawConsole(board);
}

namespace {

// True when the side to move on brett has a legal move. The moves are
// generated at ply 2, whose en passant test reads the move just played
// (entry spielzugnr - 1); the command loop and the search make their own
// lists afterwards.
bool moveExists() {
    alleZuege(brett, 2);
    legaleZuege(brett, 2);
    return zugStack[2][kMoveCount] > 0;
}

// The end of the game at the console, on the message row: mate and stalemate
// first (a mating move ends the game even when it also completes fifty
// moves), then the draws by the fifty-move rule, repetition and bare kings.
void consoleGameEnd() {
    const int n = spielzugnr;
    if (!moveExists()) {
        if (imSchach(brett))
            showMessage(brett[kSideToMove] == kWhite ? "Matt! Schwarz gewinnt." : "Matt! Wei\xE1 gewinnt.");
        else
            showMessage(brett[kSideToMove] == kWhite ? "Patt: Wei\xE1 kann nicht ziehen. Remis."
                                                       : "Patt: Schwarz kann nicht ziehen. Remis.");
    } else if (fuenfzigZuegeErreicht(n)) {
        showMessage("Remis: 50 Z\x81ge ohne Bauernzug und ohne Schlagen.");
    } else if (wiederholungenZaehlen(n, 2) >= 2) {
        showMessage("Remis: dieselbe Stellung zum dritten Mal.");
    } else if (brett[kWhiteMaterial] == 0 && brett[kBlackMaterial] == 0) {
        showMessage("Remis: nur noch die beiden K\x94nige.");
    }
}

}  // namespace

void spielendePruefen() {
    if (!bXBoard) {
        consoleGameEnd();
        return;
    }
    const int n = spielzugnr;
    // A mate ends the game, also by the move that completes fifty moves:
    // the mating side announces it, and no draw is claimed.
    if (imSchach(brett) && !moveExists()) return;
    bool drawn = false;
    if (fuenfzigZuegeErreicht(n)) {
        announceResult("Game is drawn by 50-move rule.", "1/2-1/2 {Drawn by 50-move rule}");
        drawn = true;
    } else {
        if (wiederholungenZaehlen(n, 2) >= 2) {
            announceResult("Game is drawn by 3-fold repetition.", "1/2-1/2 {Draw by repetition}");
            drawn = true;
        }
        if (brett[kWhiteMaterial] == 0 && brett[kBlackMaterial] == 0) {
            announceResult("Game is drawn, insufficient material.", "1/2-1/2 {Insufficient material}");
            drawn = true;
        }
    }
    if (drawn || !resignationDue(n)) return;
    if (computerSpieltWeiss)
        announceResult("White resigns.", "0-1 {White resigns}");
    else
        announceResult("Black resigns.", "1-0 {Black resigns}");
}

bool gameEndClaimedBefore() {
    // The main loop counts the coming half-move before it asks.
    return claimedHalfMove >= 0 && spielzugnr == claimedHalfMove + 1 && hashbd == claimedKey;
}

void reportGameRecordFull() {
    const int halfMoves = kGameRecordEntries - kMaxPly - 1;
    if (bXBoard) {
        std::printf("tellusererror Game too long: Morvik plays at most %d half-moves\n", halfMoves);
        std::fflush(stdout);
    } else {
        char text[80];
        std::snprintf(text, sizeof text, "Partie zu lang: h\x94" "chstens %d Halbz\x81" "ge", halfMoves);
        showMessage(text);
    }
}

void playOpponentMove(int move, int piece) {
    logOpponentMove(move);
    gegnerZugAusfuehren(brett, move, piece);
    // The reply the last search expected assumed a queen: its line does not
    // fit the board after an under-promotion (a knight may give check).
    if (piece != kQueen) HVar[1][2] = 0;
    if (eroeffnung && eroeffnungszugnr <= 40) eroeffnungszuege[eroeffnungszugnr] = move;
    if (!bXBoard) {
        brettZeichnen(brett);
        std::fflush(stdout);
    }
}

void afterHalfMove() {
    if (!bPonder && bHashClearBetweenMoves) clearTables();
    if (eroeffnung) ++eroeffnungszugnr;
}
