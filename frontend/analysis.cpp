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
char inputLine[kSetboardLine];
LineCollector inputLines(inputLine, kSetboardLine, LineCollector::AtEnd::kLineDropped);
char waitingLine[kSetboardLine];
bool lineWaiting = false;

// The next line of standard input in `inputLine`, written to the log; false
// when no whole line has come (without `wait`) or the input has ended.
bool nextLoggedLine(bool wait) {
    if (!inputLines.collect(wait)) return false;
    logInput(inputLine);
    return true;
}

bool startsWith(const char* line, const char* word) { return std::strncmp(line, word, std::strlen(word)) == 0; }

// Lines the GUI sends that mean nothing to an analysis.
bool meaningless(const char* line) {
    for (const char* word : {"post", "nopost", "easy", "hard", "computer", "random", "force"})
        if (std::strcmp(line, word) == 0) return true;
    for (const char* word : {"accepted ", "rejected ", "otim ", "time ", "name ", "rating ", "ics ", "result "})
        if (startsWith(line, word)) return true;
    return false;
}

// The best move of the analysis so far, as the hint.
void analysisHint() {
    if (legalLineLengthHere(&HVar[1][1], 1) == 0) return;
    std::fputs("Hint: ", stdout);
    zugAusgeben(HVar[1][1], stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Answers a line that needs no end of the search; false for every other.
bool answeredAtOnce(const char* line) {
    if (std::strcmp(line, ".") == 0) {
        statusLine();
        return true;
    }
    if (startsWith(line, "ping ")) {
        std::printf("pong%s\n", line + 4);
        std::fflush(stdout);
        return true;
    }
    if (std::strcmp(line, "hint") == 0) {
        analysisHint();
        return true;
    }
    return meaningless(line);
}

// Read at every clock reading of the analysis: true when a line has come
// that ends the search.
bool analysisInput() {
    while (nextLoggedLine(false)) {
        if (answeredAtOnce(inputLine)) continue;
        std::memcpy(waitingLine, inputLine, sizeof waitingLine);
        lineWaiting = true;
        return true;
    }
    return inputLines.inputEnded();
}

// Searches the current position until a line ends the search (false) or the
// deepening ends by itself (true): a mate, no legal move, the deepest ply.
bool analysisSearch() {
    const int timeLimit = zeitZugGrenze, depthLimit = tiefeGrenze;
    const std::uint64_t nodeLimit = knotenGrenze;
    zeitZugGrenze = 0;
    tiefeGrenze = 0;
    knotenGrenze = 0;
    setSearchInputSource(analysisInput);
    const SearchEntries entries(spielzugnr - 1);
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
    const bool finished = !keineZeitMehr;
    entries.restore();
    setSearchInputSource(nullptr);
    zeitZugGrenze = timeLimit;
    tiefeGrenze = depthLimit;
    knotenGrenze = nodeLimit;
    return finished;
}

// Plays the GUI's move on the board and in the game record, as the command
// loop and the main loop do with an opponent's move.
void playAnalysisMove(int move, const char* text) {
    if (spiellisteVoll()) {
        reportGameRecordFull();
        return;
    }
    stellungSpeichern(spielzugnr - 1, brett);
    playOpponentMove(move, promotionPieceFromLine(text));
    afterHalfMove();
    ++spielzugnr;
}

enum class AfterLine { kNewSearch, kGoOn, kEnd };

// Carries out a line of the analysis mode.
AfterLine runAnalysisLine(char* line, PositionCommand positionCommand) {
    if (std::strcmp(line, "exit") == 0) return AfterLine::kEnd;
    if (std::strcmp(line, "quit") == 0) endProgram();
    if (answeredAtOnce(line)) return AfterLine::kGoOn;
    if (std::strcmp(line, "analyze") == 0) return AfterLine::kNewSearch;
    if (std::strcmp(line, "bk") == 0) {
        showBookMoves();
        return AfterLine::kGoOn;
    }
    if (positionCommand(line)) return AfterLine::kNewSearch;
    char* move = startsWith(line, "usermove ") ? line + 9 : line;
    if (const int code = moveFromLine(move); code != 0) {
        playAnalysisMove(code, move);
        return AfterLine::kNewSearch;
    }
    return AfterLine::kGoOn;
}

}  // namespace

void analysisMode(PositionCommand positionCommand) {
    bool searching = true;
    for (;;) {
        // A search that ended by itself waits for the next line; one that a
        // line ended starts again once the line is carried out.
        const bool finished = searching ? analysisSearch() : true;
        if (!lineWaiting) {
            while (!nextLoggedLine(true))
                if (inputLines.inputEnded()) endProgram();
            std::memcpy(waitingLine, inputLine, sizeof waitingLine);
        }
        lineWaiting = false;
        const AfterLine afterLine = runAnalysisLine(waitingLine, positionCommand);
        if (afterLine == AfterLine::kEnd) return;
        searching = afterLine == AfterLine::kNewSearch || !finished;
    }
}
