// The command loop and its command table.
#include "frontend/commands.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "board/board.h"
#include "board/gamerecord.h"
#include "board/movegen.h"
#include "book/compiler.h"
#include "eval/evaluate.h"
#include "eval/nodeeval.h"
#include "frontend/analysis.h"
#include "frontend/booklocation.h"
#include "frontend/console.h"
#include "frontend/consolereplies.h"
#include "frontend/game.h"
#include "frontend/hints.h"
#include "frontend/input.h"
#include "frontend/logs.h"
#include "frontend/movetext.h"
#include "frontend/options.h"
#include "frontend/pgn.h"
#include "frontend/setup.h"
#include "frontend/startup.h"
#include "frontend/testsuites.h"
#include "frontend/uci.h"
#include "frontend/xboard.h"
#include "hash/keys.h"
#include "hash/learnfile.h"
#include "hash/ttable.h"
#include "search/computermove.h"
#include "search/searchstate.h"
#include "search/strength.h"
#include "search/threads.h"
#include "timectl/timecontrol.h"

namespace {

// A report of what a command did, on the console's message row; XBoard mode
// says nothing.
void consoleMessage(const char* text) {
    if (!bXBoard) showMessage(text);
}

// What a strength option set: the rating played at, or full strength and
// why. `wasReduced` is the reduction before the line, `requested` whether the
// line asked for it (ELO-Setting=1, or ELO-Value while it is on).
void reportStrength(bool wasReduced, bool requested) {
    if (bReduceStrength)
        showMessageFormat("Spielst\x84rke: %d ELO.", nStrengthReduction);
    else if (requested)
        showMessageFormat("Volle Spielst\x84rke: ELO-Wert %d liegt nicht in 1100-2200.", nStrengthReduction);
    else if (!wasReduced && nStrengthReduction >= 1)
        showMessageFormat("ELO-Wert %d gemerkt; option ELO-Setting=1 begrenzt die Spielst\x84rke.", nStrengthReduction);
    else
        showMessage("Volle Spielst\x84rke.");
}

void reportOptionRefused(const char* word) {
    showMessageFormat("Unbekannte Option: %.20s - nur ELO-Value=N und ELO-Setting=0/1.", word);
}

// Clears the prompt line.
void clearInputRow() {
    setCursor(1, 20);
    clearToEndOfLine();
}

// Shows a value at row 20 and waits for one line.
void showValueAndWait(const char* text) {
    textAn(1, 20, text);
    setCursor(45, 20);
    char line[kLineBuffer];
    readInputLine(line, sizeof line);
    clearInputRow();
}

void redrawBoard() {
    brettZeichnen(brett);
    std::fflush(stdout);
}

void cmdEdit(char*) {
    if (bXBoard) {
        xboardEditor(brett);
    } else {
        consoleEditor(brett);
        askSideToMove(brett);
        redrawConsole(brett);
    }
}

void cmdNew(char*) {
    // A new game ends the depth limit of "sd"; the time control stays.
    tiefeGrenze = 0;
    neuesSpiel(brett);
}

// The increment of "level" in tenths of a second: xboard sends seconds with a
// decimal fraction ("0.3"); a fraction finer than a tenth rounds to the
// nearest tenth. Missing or unreadable counts as 0.
std::int64_t incrementTenths(const char* text) {
    double seconds = 0;
    if (text == nullptr || std::sscanf(text, "%lf", &seconds) != 1 || !std::isfinite(seconds)) return 0;
    constexpr double kMostTenths = 1e15;
    return std::llround(std::clamp(seconds * 10, -kMostTenths, kMostTenths));
}

void cmdLevel(char* line) {
    int moves = 0, minutes = 0, seconds = 0, end = 0;
    // The increment follows the numbers before it, when they are all there.
    const char* incrementWords = nullptr;
    char* colon = std::strchr(line, ':');
    if (colon != nullptr) {
        *colon = ' ';
        if (std::sscanf(line, "%*s %d %d %d%n", &moves, &minutes, &seconds, &end) == 3) incrementWords = line + end;
    } else {
        if (std::sscanf(line, "%*s %d %d%n", &moves, &minutes, &end) == 2) incrementWords = line + end;
    }
    const std::int64_t increment = incrementTenths(incrementWords);
    if (minutes <= 0 && seconds < 1) return;
    setLevel(moves, minutes, seconds, increment, colon != nullptr);
    if (bXBoard) {
        // A whole number of seconds as it was given; a fraction to the tenth.
        char shown[32];
        if (increment % 10 == 0)
            std::snprintf(shown, sizeof shown, "%d", static_cast<int>(increment / 10));
        else
            std::snprintf(shown, sizeof shown, "%s%lld.%lld", increment < 0 ? "-" : "",
                          static_cast<long long>(std::llabs(increment) / 10),
                          static_cast<long long>(std::llabs(increment) % 10));
        std::printf("\n%d Z\x81" "ge in %d Minuten : %d Sekunden, %s Increment\n\n", moves, minutes, seconds,
                    shown);
        std::fflush(stdout);
    } else {
        redrawBoard();
    }
}

// "st N": N seconds for every move.
void cmdSt(char* line) {
    int seconds = 0;
    if (std::sscanf(line, "%*s %d", &seconds) == 1 && seconds >= 1) setFixedSecondsPerMove(seconds);
}

// "sd N": no iteration deeper than N until the next "new".
void cmdSd(char* line) {
    int depth = 0;
    if (std::sscanf(line, "%*s %d", &depth) == 1 && depth >= 1) tiefeGrenze = depth;
}

void cmdMakebook(char*) {
    const BookStatistics s = buchErstellen();
    // The book just written in the working directory is the one played from now.
    chooseBookFile();
    if (bXBoard) return;
    // The compiler's counting lines ran over the picture.
    redrawConsole(brett);
    showMessageFormat("Buch schach.bin \x81" "bersetzt: %ld Stellungen, %ld Kollisionen, %ld abgelehnte Z\x81ge.",
                  s.positionCount, s.collisionCount, s.refusedMoves);
}

void cmdTime(char* line) {
    long hundredths = 0;
    std::sscanf(line, "%*s %ld", &hundredths);
    // A clock at zero or below (the GUI's clock has run out) counts as the
    // least there is: the move comes at once.
    long tenths = hundredths / 10;
    if (tenths < 1) tenths = 1;
    setRemainingTime(tenths);
    // The tenths round the clock; the coming move is bounded by its exact
    // value (a number beyond any clock is cut before it is multiplied).
    constexpr long kMostHundredths = LONG_MAX / 10;
    setClockLeftMilliseconds(static_cast<std::int64_t>(std::clamp(hundredths, -kMostHundredths, kMostHundredths)) * 10);
    if (bXBoard) {
        std::printf("\nNew time: %ld\n\n", tenths);
        std::fflush(stdout);
    } else {
        redrawBoard();
    }
}

void cmdValue(char*) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", evaluate(brett, brett[kSideToMove], 0));
    showValueAndWait(text);
}

void cmdHash(char*) {
    char answer = 0;
    while (answer != 'A' && answer != 'S') {
        textAn(1, 20, hashing == 1 ? "Hashing ist momentan AN.  (A)n oder Au(s):      "
                                   : "Hashing ist momentan AUS. (A)n oder Au(s):      ");
        setCursor(45, 20);
        char line[kLineBuffer];
        readInputLine(line, sizeof line);
        answer = (line[0] >= 'a' && line[0] <= 'z') ? static_cast<char>(line[0] - 'a' + 'A') : line[0];
    }
    textAn(1, 20, " ");
    hashing = answer == 'A' ? 1 : 0;
}

void cmdLoad(char*) {
    loadPositionFile(brett);
}

void cmdLoadEpd(char*) {
    loadEpdFile(brett);
}

void cmdSave(char*) {
    savePosition(brett);
}

// The file name after the command word of `line`, blanks around it dropped;
// null (with the message row saying so) when there is none.
const char* fileNameAfter(char* line, std::size_t wordLength, const char* usage) {
    char* name = line + wordLength;
    if (*name != ' ' && *name != '\0') {
        consoleMessage(usage);
        return nullptr;
    }
    while (*name == ' ') ++name;
    std::size_t n = std::strlen(name);
    while (n > 0 && name[n - 1] == ' ') name[--n] = '\0';
    if (n == 0) {
        consoleMessage(usage);
        return nullptr;
    }
    return name;
}

// "pgn DATEI": the game so far as a PGN file.
void cmdPgn(char* line) {
    const char* name = fileNameAfter(line, 3, "pgn DATEI sichert die Partie als PGN: der Dateiname fehlt.");
    if (name == nullptr) return;
    char reason[128];
    if (!writePgn(name, reason, sizeof reason)) {
        consoleMessage(reason);
        return;
    }
    if (!bXBoard) showMessageFormat("Partie in %s gesichert.", shortFileName(name));
}

// "pgnload DATEI": the first game of a PGN file becomes the current game.
void cmdPgnLoad(char* line) {
    const char* name = fileNameAfter(line, 7, "pgnload DATEI l\x84" "dt eine PGN-Partie: der Dateiname fehlt.");
    if (name == nullptr) return;
    char reason[128];
    if (!loadPgn(name, reason, sizeof reason)) {
        consoleMessage(reason);
        return;
    }
    if (!bXBoard) {
        redrawConsole(brett);
        showMessageFormat("Partie aus %s geladen: %d Halbz\x81ge.", shortFileName(name), spielzugnr - 1);
    }
}

void cmdQuit(char*) { endProgram(); }

// Restores entry k and makes it the current position.
void restoreEntry(int k) {
    spielzugnr = k;
    stellungZurueckholen(brett);
}

// Takes back one half-move, keeping the opening line in step.
void takeBackHalfMove() {
    const int n = spielzugnr;
    if (n < 2) return;
    if (n - 1 == eroeffnungszugnr) {
        eroeffnungszugnr = n - 2;
        eroeffnung = 1;
    } else if (n - 2 == eroeffnungszugnr) {
        eroeffnung = 1;
    }
    restoreEntry(n - 2);
    spielzugnr = n - 1;
}

void cmdForward(char*) {
    const int n = spielzugnr;
    if (spielliste[n - 1][kPlayedMove] == 0) {
        consoleMessage("vor: kein zur\x81" "ckgenommener Halbzug.");
        return;
    }
    restoreEntry(n);
    spielzugnr = n + 1;
    if (n + 1 < 21 && eroeffnungszuege[n - 1] == spielliste[n - 1][kPlayedMove]) {
        ++eroeffnungszugnr;
        eroeffnung = 1;
    } else {
        eroeffnung = 0;
    }
}

void cmdUndo(char*) {
    if (spielzugnr < 2) consoleMessage("Kein Halbzug zum Zur\x81" "cknehmen.");
    takeBackHalfMove();
}

void cmdRemove(char*) {
    if (spielzugnr < 2) consoleMessage("Kein Halbzug zum Zur\x81" "cknehmen.");
    takeBackHalfMove();
    if (spielzugnr >= 2) takeBackHalfMove();
}

void cmdProtover(char*) {
    featureLines();
}

// The number after `skip` characters of `word`, when there is one.
bool numberAfterWord(const char* word, std::size_t skip, int* value) {
    if (std::strlen(word) < skip) return false;
    char* end = nullptr;
    const long v = std::strtol(word + skip, &end, 10);
    if (end == word + skip) return false;
    *value = static_cast<int>(v);
    return true;
}

void cmdOption(char* line) {
    char first[8] = {}, word[kLineBuffer] = {};
    if (std::sscanf(line, "%7s %79s", first, word) < 2) return;
    int value = 0;
    const bool wasReduced = bReduceStrength != 0;
    if (std::strncmp(word, "ELO-Value", 9) == 0 && numberAfterWord(word, 10, &value)) {
        nStrengthReduction = value;
        staerkeSetzen();
        if (!bXBoard) reportStrength(wasReduced, wasReduced);
    } else if (std::strncmp(word, "ELO-Setting", 11) == 0 && numberAfterWord(word, 12, &value)) {
        bReduceStrength = value == 1 ? 1 : 0;
        if (bReduceStrength) staerkeSetzen();
        if (!bXBoard) reportStrength(wasReduced, value == 1);
    } else if (!bXBoard) {
        reportOptionRefused(word);
    }
}

// "cores N": the number of search threads the interface allows.
void cmdCores(char* line) {
    int n = 0;
    if (numberAfterWord(line, 6, &n)) nThreads = std::clamp(n, 1, kMaxSearchThreads);
}

// "memory N": N megabytes for the table, sized as the UCI option "Hash" is.
// Without the memory for it the table in use stays.
void cmdMemory(char* line) {
    int mb = 0;
    if (!numberAfterWord(line, 7, &mb) || mb < 1) return;
    if (!replaceTable(uciTableEntries(mb))) {
        std::puts("tellusererror Not enough memory for a table of that size; the table in use stays");
        std::fflush(stdout);
        return;
    }
    if (bPosLearn) loadLearnFile();
}

void cmdHard(char*) {
    bPonder = 1;
    consoleMessage("Denken in der Zeit des Gegners: an.");
}

void cmdEasy(char*) {
    bPonder = 0;
    consoleMessage("Denken in der Zeit des Gegners: aus.");
}

void cmdHung(char*) {
    hung[0] = hung[1] = 0;
    evaluate(brett, brett[kSideToMove], 0);
    char text[64];
    std::snprintf(text, sizeof text, "Weiss: %d  | Schwarz: %d", hung[1], hung[0]);
    showValueAndWait(text);
}

void cmdBt(char*) {
    testsuiteBt(brett);
}

void cmdTest(char*) {
    testsuiteTest(brett);
}

void cmdForce(char*) {
    bForceMode = 1;
}

void cmdWhite(char*) {
    computerSpieltWeiss = 1;
}

void cmdBlack(char*) {
    computerSpieltWeiss = 0;
}

// "ping N": the answer comes after everything read before it has been done.
void cmdPing(char* line) {
    std::printf("pong%s\n", line + 4);
    std::fflush(stdout);
}

// "setboard FEN": the position becomes the start of a new game outside the
// book; a FEN that is no playable position is refused as an edit is, and the
// game goes on from the old position.
void cmdSetboard(char* line) {
    const char* error = "";
    if (!setUpFenPosition(brett, line + 9, &error)) reportPositionRefused();
}

// Runs `line` when it is one of the commands that change the position
// without a move: new, the take-back and forward commands, edit, setboard.
// True when it was one. (It searches the command table below.)
bool runPositionCommand(char* line);

void cmdAnalyze(char*) { analysisMode(runPositionCommand); }

void cmdHint(char*) { giveHint(); }

void cmdBk(char*) { showBookMoves(); }

void cmdGo(char*) {
    bForceMode = 0;
    computerSpieltWeiss = brett[kSideToMove] == kWhite ? 1 : 0;
    computerMoveReadingInput();
}

struct Command {
    const char* commandWord;
    int prefixLength;  // compare this many characters; 0: the whole line must match
    void (*run)(char* line);
    bool leavesLoop = false;  // the command loop ends after the command
};

// Compared in this order; the first match runs. Command words are code page 437.
const Command kCommands[] = {
    {"edit", 0, cmdEdit},         {"new", 3, cmdNew},           {"neu", 3, cmdNew},
    {"level", 5, cmdLevel},       {"makebook", 8, cmdMakebook}, {"time", 4, cmdTime},
    {"wertung", 0, cmdValue},      {"wert", 0, cmdValue},         {"hash", 0, cmdHash},
    {"load", 0, cmdLoad},         {"loadepd", 0, cmdLoadEpd},   {"save", 0, cmdSave},
    {"quit", 0, cmdQuit},         {"vor", 0, cmdForward},           {"r\x81" "ck", 0, cmdUndo},  {"rueck", 0, cmdUndo},
    {"undo", 0, cmdUndo},         {"remove", 0, cmdRemove},     {"protover", 8, cmdProtover},
    {"option", 6, cmdOption},     {"hard", 0, cmdHard},         {"easy", 0, cmdEasy},
    {"hung", 0, cmdHung},         {"bt", 0, cmdBt},             {"test", 0, cmdTest},
    {"force", 0, cmdForce},       {"white", 0, cmdWhite},       {"black", 0, cmdBlack},
    {"zieh", 0, cmdGo, true},     {"go", 0, cmdGo, true},       {"st ", 3, cmdSt},
    {"sd ", 3, cmdSd},            {"pgnload", 7, cmdPgnLoad},   {"pgn", 3, cmdPgn},
    {"ping ", 5, cmdPing},        {"setboard ", 9, cmdSetboard},
    {"analyze", 0, cmdAnalyze},   {"hint", 0, cmdHint},         {"bk", 0, cmdBk},
    {"cores ", 6, cmdCores},      {"memory ", 7, cmdMemory},
};

// True for the console commands that set up a new position, after which the
// computer moves at once when the position has its side to move.
bool setsUpPosition(const Command* b) {
    return b->run == cmdEdit || b->run == cmdLoad || b->run == cmdLoadEpd ||
           b->run == cmdPgnLoad;
}

// True when the command just run set up a position (the game record or the
// position key changed) in which the computer, not in force mode, is to move.
bool computerMovesAfterSetUp(int halfMoveBefore, std::uint64_t keyBefore) {
    if (bXBoard || bForceMode) return false;
    if (spielzugnr == halfMoveBefore && hashbd == keyBefore) return false;
    return brett[kSideToMove] == (computerSpieltWeiss ? kWhite : kBlack);
}

const Command* findCommand(const char* line) {
    for (const auto& b : kCommands) {
        const bool match = b.prefixLength == 0
                               ? std::strcmp(line, b.commandWord) == 0
                               : std::strncmp(line, b.commandWord, static_cast<std::size_t>(b.prefixLength)) == 0;
        if (match) return &b;
    }
    return nullptr;
}

bool runPositionCommand(char* line) {
    const Command* b = findCommand(line);
    if (b == nullptr) return false;
    for (auto* command : {cmdNew, cmdUndo, cmdRemove, cmdForward, cmdEdit, cmdSetboard})
        if (b->run == command) {
            command(line);
            return true;
        }
    return false;
}

// Row 19 of the console: who is to move, and the number of the move.
void showSideToMove() {
    const int side = brett[kSideToMove];
    char text[48];
    std::snprintf(text, sizeof text, "%s ist am Zug (Zug %d).", side == kWhite ? "Wei\xE1" : "Schwarz",
                  fullMoveNumber(side, spielzugnr));
    textAn(1, 19, text);
}

void movePrompt(const char* prompt) {
    if (bXBoard) return;
    showSideToMove();
    textAn(1, 20, prompt);
    setCursor(10, 20);
}

}  // namespace


namespace {


bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// True when `line` holds nothing but white space.
bool blankLine(const char* line) {
    while (isBlank(*line)) ++line;
    return *line == '\0';
}

// The first line that is not blank chooses the dialect: "uci" alone (white
// space around it allowed) starts the UCI dialect for the rest of the run,
// anything else is XBoard, which then gets its start report.
void chooseDialect(const char* line) {
    while (isBlank(*line)) ++line;
    std::size_t n = std::strlen(line);
    while (n > 0 && isBlank(line[n - 1])) --n;
    const bool uci = n == 3 && std::strncmp(line, "uci", 3) == 0;
    finishStartReport(!uci);
    if (uci) uciLoop();
}

}  // namespace



namespace {

// The commands an XBoard GUI may send under protocol version 2 that this
// loop has no handler of its own for: known, and taken without an answer.
constexpr const char* kQuietXBoardCommands[] = {
    "xboard", "accepted", "rejected", "variant", "random", "playother", "nps", "otim", "usermove", "?",
    "ping", "draw", "result", "setboard", "hint", "bk", "post", "nopost", "analyze", "exit", ".",
    "name", "rating", "ics", "computer", "pause", "resume", "memory", "cores", "egtpath", "exclude",
    "include", "setscore", "lift", "put", "hover", "sd", "st"};

// True when the first word of `line` is one of the quiet protocol commands.
bool quietXBoardCommand(const char* line) {
    const std::size_t n = std::strcspn(line, " \t");
    for (const char* word : kQuietXBoardCommands)
        if (std::strlen(word) == n && std::strncmp(line, word, n) == 0) return true;
    return false;
}

// True when `line` is written like a move: two squares (letter and digit
// each, also off the board as in e2e9), at most a promotion letter after
// them, or castling written with the letter o or the digit 0.
bool looksLikeMove(const char* line) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (letter(line[0]) && digit(line[1]) && letter(line[2]) && digit(line[3]))
        return line[4] == '\0' || (letter(line[4]) && line[5] == '\0');
    return castlingFromLine(line, kWhite) != 0;
}

// The XBoard dialect's answer to a line that is no legal move and no command
// of this loop: "Illegal move: ..." for a move (illegal here or malformed),
// "Error (unknown command): ..." for a word outside the protocol, nothing
// for the protocol's other commands and for a blank line.
void refuseXBoardLine(const char* line) {
    if (blankLine(line) || quietXBoardCommand(line)) return;
    if (looksLikeMove(line))
        std::printf("Illegal move: %s\n", line);
    else
        std::printf("Error (unknown command): %s\n", line);
    std::fflush(stdout);
}

}  // namespace

namespace {

// True for a line after which the move being searched would come too late:
// the game ends or stops ("result", "force", "new", "quit") or its position
// is changed by a take-back or a set-up.
bool endsTheSearchedMove(const char* line) {
    if (std::strncmp(line, "result", 6) == 0 && (line[6] == '\0' || line[6] == ' ')) return true;
    const Command* b = findCommand(line);
    if (b == nullptr) return false;
    for (void (*command)(char*) : {cmdForce, cmdNew, cmdQuit, cmdUndo, cmdRemove, cmdSetboard, cmdEdit})
        if (b->run == command) return true;
    return false;
}

// Read at every clock reading of the computer's own search in the XBoard
// dialect: "?" ends the search and the best move so far is played; a line
// that ends the searched move ends the search without it. Every line but
// "?" is kept for the command loop, which carries it out after the search
// in the order the lines came ("ping" is answered after the move). The end
// of the input ends the search as "quit" does.
bool xboardSearchInput() {
    char line[kSetboardLine];
    while (!readAheadFull() && lineWithoutWaiting(line, sizeof line)) {
        if (std::strcmp(line, "?") == 0) return true;
        keepLineForCommandLoop(line);
        if (endsTheSearchedMove(line)) {
            moveWithdrawn = true;
            return true;
        }
    }
    if (!standardInputEnded()) return false;
    moveWithdrawn = true;
    return true;
}

}  // namespace

void computerMoveReadingInput() {
    // A script on standard input holds the lines for after the move: its
    // searches end by their own limits, as they always did.
    if (!bXBoard || bUci || standardInputIsAFile()) {
        computerZug();
        return;
    }
    setSearchInputSource(xboardSearchInput);
    computerZug();
    setSearchInputSource(nullptr);
}

void befehlsSchleife() {
    stellungSpeichern(spielzugnr - 1, brett);
    if (!bXBoard) announceCheck();
    movePrompt("Ihr Zug:        ");
    alleZuege(brett, 1);
    static bool firstLine = true;
    for (;;) {
        char line[kSetboardLine];
        readInputLine(line, sizeof line);
        // Lines are cut after 79 characters; a FEN may be longer.
        if (std::strncmp(line, "setboard ", 9) != 0) line[kLineBuffer - 1] = '\0';
        clearMessage();
        logInput(line);
        if (firstLine && bXBoard) {
            if (blankLine(line)) continue;
            firstLine = false;
            chooseDialect(line);
        }
        const Command* b = findCommand(line);
        if (b != nullptr) {
            // A full game record has no room for the computer's move either.
            if (b->leavesLoop && spiellisteVoll()) {
                reportGameRecordFull();
                continue;
            }
            const int halfMoveBefore = spielzugnr;
            const std::uint64_t keyBefore = hashbd;
            const int sideBefore = brett[kSideToMove];
            b->run(line);
            // Without the computer's move (mate, stalemate, or the move withdrawn
            // by a line read during its search) the half-move stays here: the
            // game record has no move to enter for it.
            if (b->leavesLoop && brett[kSideToMove] != sideBefore) return;
            if (setsUpPosition(b) && computerMovesAfterSetUp(halfMoveBefore, keyBefore)) {
                // The same holds for the computer's move after a set-up
                // (none in a mate or stalemate that was set up or loaded).
                const int sideSetUp = brett[kSideToMove];
                computerZug();
                if (brett[kSideToMove] != sideSetUp) return;
            }
        }
        if (const int move = moveFromLine(line); move != 0) {
            if (!spiellisteVoll()) {
                playOpponentMove(move, promotionPieceFromLine(line));
                return;
            }
            reportGameRecordFull();
        } else if (b == nullptr && bXBoard) {
            refuseXBoardLine(line);
        } else if (b == nullptr) {
            answerConsoleLine(line);
        }
        movePrompt("Ihr Zug:             ");
    }
}
