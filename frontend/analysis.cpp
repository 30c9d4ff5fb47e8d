// XBoard analysis mode. The search reads the input at its clock readings:
// what it can answer at once ("." and the like) it answers, a line that
// changes the position ends the search and is carried out once it is over;
// then the search starts again on the new position.
#include "frontend/analysis.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "board/board.h"
#include "board/gamerecord.h"
#include "board/movegen.h"
#include "frontend/game.h"
#include "frontend/hints.h"
#include "frontend/input.h"
#include "frontend/logs.h"
#include "frontend/movetext.h"
#include "frontend/options.h"
#include "frontend/report.h"
#include "frontend/xboard.h"
#include "search/computermove.h"
#include "search/nodemoves.h"
#include "search/ordering.h"
#include "search/searchstate.h"
#include "search/strength.h"
#include "timectl/timecontrol.h"

namespace {

// The input line being collected, and a line that ended the search and
// waits to be carried out.
char zeile[kSetboardLine];
LineCollector eingabe(zeile, kSetboardLine, LineCollector::AtEnd::kLineDropped);
char wartend[kSetboardLine];
bool zeileWartet = false;

// The next line of standard input in `zeile`, written to the log; false
// when no whole line has come (without `wait`) or the input has ended.
bool nextLoggedLine(bool wait) {
    if (!eingabe.collect(wait)) return false;
    logEingabe(zeile);
    return true;
}

bool beginntMit(const char* line, const char* word) { return std::strncmp(line, word, std::strlen(word)) == 0; }

// Lines the GUI sends that mean nothing to an analysis.
bool ohneBedeutung(const char* line) {
    for (const char* word : {"post", "nopost", "easy", "hard", "computer", "random", "force"})
        if (std::strcmp(line, word) == 0) return true;
    for (const char* word : {"accepted ", "rejected ", "otim ", "time ", "name ", "rating ", "ics ", "result "})
        if (beginntMit(line, word)) return true;
    return false;
}

// The best move of the analysis so far, as the hint.
void analyseHinweis() {
    if (legalLineLengthHere(&HVar[1][1], 1) == 0) return;
    std::fputs("Hint: ", stdout);
    zugAusgeben(HVar[1][1], stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Answers a line that needs no end of the search; false for every other.
bool sofortBeantwortet(const char* line) {
    if (std::strcmp(line, ".") == 0) {
        statusZeile();
        return true;
    }
    if (beginntMit(line, "ping ")) {
        std::printf("pong%s\n", line + 4);
        std::fflush(stdout);
        return true;
    }
    if (std::strcmp(line, "hint") == 0) {
        analyseHinweis();
        return true;
    }
    return ohneBedeutung(line);
}

// Read at every clock reading of the analysis: true when a line has come
// that ends the search.
bool analyseEingabe() {
    while (nextLoggedLine(false)) {
        if (sofortBeantwortet(zeile)) continue;
        std::memcpy(wartend, zeile, sizeof wartend);
        zeileWartet = true;
        return true;
    }
    return eingabe.inputEnded();
}

// Searches the current position until a line ends the search (false) or the
// deepening ends by itself (true): a mate, no legal move, the deepest ply.
bool analyseSuchen() {
    const int zeitGrenze = zeitZugGrenze, tiefe = tiefeGrenze;
    const std::uint64_t knoten = knotenGrenze;
    zeitZugGrenze = 0;
    tiefeGrenze = 0;
    knotenGrenze = 0;
    setSearchInputSource(analyseEingabe);
    killerTabellenLoeschen();
    sucheVorbereiten();
    // The line of an earlier search belongs to another position; no root move
    // of this one has begun.
    for (int k = 0; k < kMaxPly; ++k) HVar[1][k] = 0;
    rememberRootMoveNumber(0, 0);
    int score = wert;
    for (int d = minTiefe;; ++d) {
        score = iterationSuchen(d, score);
        if (keineZeitMehr || d >= kMaxPly - 1 || (bReduceStrength && d >= eloMaxtiefeFullwidth)) break;
        if (!tiefeLohntSich(score, d)) break;
    }
    const bool fertig = !keineZeitMehr;
    setSearchInputSource(nullptr);
    zeitZugGrenze = zeitGrenze;
    tiefeGrenze = tiefe;
    knotenGrenze = knoten;
    return fertig;
}

// Plays the GUI's move on the board and in the game record, as the command
// loop and the main loop do with an opponent's move.
void analyseZugSpielen(int move, const char* text) {
    if (spiellisteVoll()) {
        spiellisteVollMelden();
        return;
    }
    stellungSpeichern(spielzugnr - 1, brett);
    gegnerZugSpielen(move, umwandlungsFigurAusZeile(text));
    halbzugNachbereiten();
    ++spielzugnr;
}

enum class Folge { kNeueSuche, kWeiter, kEnde };

// Carries out a line of the analysis mode.
Folge analyseZeile(char* line, PositionCommand positionCommand) {
    if (std::strcmp(line, "exit") == 0) return Folge::kEnde;
    if (std::strcmp(line, "quit") == 0) programmBeenden();
    if (sofortBeantwortet(line)) return Folge::kWeiter;
    if (std::strcmp(line, "analyze") == 0) return Folge::kNeueSuche;
    if (std::strcmp(line, "bk") == 0) {
        buchZuegeZeigen();
        return Folge::kWeiter;
    }
    if (positionCommand(line)) return Folge::kNeueSuche;
    char* move = beginntMit(line, "usermove ") ? line + 9 : line;
    if (const int code = zugAusZeile(move); code != 0) {
        analyseZugSpielen(code, move);
        return Folge::kNeueSuche;
    }
    return Folge::kWeiter;
}

}  // namespace

void analyseModus(PositionCommand positionCommand) {
    bool suchen = true;
    for (;;) {
        // A search that ended by itself waits for the next line; one that a
        // line ended starts again once the line is carried out.
        const bool fertig = suchen ? analyseSuchen() : true;
        if (!zeileWartet) {
            while (!nextLoggedLine(true))
                if (eingabe.inputEnded()) programmBeenden();
            std::memcpy(wartend, zeile, sizeof wartend);
        }
        zeileWartet = false;
        const Folge folge = analyseZeile(wartend, positionCommand);
        if (folge == Folge::kEnde) return;
        suchen = folge == Folge::kNeueSuche || !fertig;
    }
}
