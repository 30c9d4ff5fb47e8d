// The command loop and its command table.
#include "frontend/commands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board/board.h"
#include "board/gamerecord.h"
#include "board/movegen.h"
#include "book/compiler.h"
#include "eval/evaluate.h"
#include "eval/nodeeval.h"
#include "frontend/console.h"
#include "frontend/game.h"
#include "frontend/input.h"
#include "frontend/logs.h"
#include "frontend/options.h"
#include "frontend/setup.h"
#include "frontend/testsuites.h"
#include "frontend/uci.h"
#include "frontend/xboard.h"
#include "hash/learnfile.h"
#include "hash/ttable.h"
#include "search/computermove.h"
#include "search/searchstate.h"
#include "search/strength.h"
#include "search/threads.h"
#include "timectl/timecontrol.h"

namespace {


// Clears the prompt line.
void eingabeZeileLeeren() {
    cursorSetzen(1, 20);
    zeileLoeschen();
}

// Shows a value at row 20 and waits for one line.
void wertZeigenUndWarten(const char* text) {
    textAn(1, 20, text);
    cursorSetzen(45, 20);
    char line[kLineBuffer];
    eingabeLesen(line, sizeof line);
    eingabeZeileLeeren();
}

void brettNeuZeichnen() {
    brettZeichnen(brett);
    std::fflush(stdout);
}

void cmdEdit(char*) {
    if (bXBoard) {
        xboardEditor(brett);
    } else {
        konsolenEditor(brett);
        amZugFragen(brett);
    }
}

void cmdNew(char*) {
    // A new game ends the depth limit of "sd"; the time control stays.
    tiefeGrenze = 0;
    neuesSpiel(brett);
}

void cmdLevel(char* line) {
    int moves = 0, minutes = 0, seconds = 0, increment = 0;
    char* colon = std::strchr(line, ':');
    if (colon != nullptr) {
        *colon = ' ';
        std::sscanf(line, "%*s %d %d %d %d", &moves, &minutes, &seconds, &increment);
    } else {
        std::sscanf(line, "%*s %d %d %d", &moves, &minutes, &increment);
    }
    if (minutes <= 0 && seconds < 1) return;
    setLevel(moves, minutes, seconds, increment, colon != nullptr);
    if (bXBoard) {
        std::printf("\n%d Z\x81" "ge in %d Minuten : %d Sekunden, %d Increment\n\n", moves, minutes, seconds,
                    increment);
        std::fflush(stdout);
    } else {
        brettNeuZeichnen();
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
    buchErstellen();
}

void cmdTime(char* line) {
    long hundredths = 0;
    std::sscanf(line, "%*s %ld", &hundredths);
    long tenths = hundredths / 10;
    if (tenths == 0) tenths = 1;
    setRemainingTime(tenths);
    if (bXBoard) {
        std::printf("\nNew time: %ld\n\n", tenths);
        std::fflush(stdout);
    } else {
        brettNeuZeichnen();
    }
}

void cmdWert(char*) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", evaluate(brett, brett[kSideToMove], 0));
    wertZeigenUndWarten(text);
}

void cmdHash(char*) {
    char answer = 0;
    while (answer != 'A' && answer != 'S') {
        textAn(1, 20, hashing == 1 ? "Hashing ist momentan AN.  (A)n oder Au(s):      "
                                   : "Hashing ist momentan AUS. (A)n oder Au(s):      ");
        cursorSetzen(45, 20);
        char line[kLineBuffer];
        eingabeLesen(line, sizeof line);
        answer = (line[0] >= 'a' && line[0] <= 'z') ? static_cast<char>(line[0] - 'a' + 'A') : line[0];
    }
    textAn(1, 20, " ");
    hashing = answer == 'A' ? 1 : 0;
}

void cmdLoad(char*) {
    stellungDateiLaden(brett);
}

void cmdLoadEpd(char*) {
    epdDateiLaden(brett);
}

void cmdSave(char*) {
    stellungSichern(brett);
}

void cmdQuit(char*) { programmBeenden(); }

// Restores entry k and makes it the current position.
void eintragWiederherstellen(int k) {
    spielzugnr = k;
    stellungZurueckholen(brett);
}

// Takes back one half-move, keeping the opening line in step.
void halbzugZuruecknehmen() {
    const int n = spielzugnr;
    if (n < 2) return;
    if (n - 1 == eroeffnungszugnr) {
        eroeffnungszugnr = n - 2;
        eroeffnung = 1;
    } else if (n - 2 == eroeffnungszugnr) {
        eroeffnung = 1;
    }
    eintragWiederherstellen(n - 2);
    spielzugnr = n - 1;
}

void cmdVor(char*) {
    const int n = spielzugnr;
    if (spielliste[n - 1][kPlayedMove] == 0) return;
    eintragWiederherstellen(n);
    spielzugnr = n + 1;
    if (n + 1 < 21 && eroeffnungszuege[n - 1] == spielliste[n - 1][kPlayedMove]) {
        ++eroeffnungszugnr;
        eroeffnung = 1;
    } else {
        eroeffnung = 0;
    }
}

void cmdUndo(char*) {
    halbzugZuruecknehmen();
}

void cmdRemove(char*) {
    halbzugZuruecknehmen();
    if (spielzugnr >= 2) halbzugZuruecknehmen();
}

void cmdProtover(char*) {
    featureZeilen();
}

// The number after `skip` characters of `word`, when there is one.
bool zahlNach(const char* word, std::size_t skip, int* value) {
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
    if (std::strncmp(word, "ELO-Value", 9) == 0 && zahlNach(word, 10, &value)) {
        nStrengthReduction = value;
        staerkeSetzen();
    } else if (std::strncmp(word, "ELO-Setting", 11) == 0 && zahlNach(word, 12, &value)) {
        bReduceStrength = value == 1 ? 1 : 0;
        if (bReduceStrength) staerkeSetzen();
    }
}

// "cores N": the number of search threads the interface allows.
void cmdCores(char* line) {
    int n = 0;
    if (zahlNach(line, 6, &n)) nThreads = std::clamp(n, 1, kMaxSearchThreads);
}

// "memory N": N megabytes for the table, sized as the UCI option "Hash" is.
// Without the memory for it the table in use stays.
void cmdMemory(char* line) {
    int mb = 0;
    if (!zahlNach(line, 7, &mb) || mb < 1) return;
    if (!replaceTable(uciTabellenEintraege(mb))) {
        std::puts("tellusererror Not enough memory for a table of that size; the table in use stays");
        std::fflush(stdout);
        return;
    }
    if (bPosLearn) loadLearnFile();
}

void cmdHard(char*) {
    bPonder = 1;
}

void cmdEasy(char*) {
    bPonder = 0;
}

void cmdHung(char*) {
    hung[0] = hung[1] = 0;
    evaluate(brett, brett[kSideToMove], 0);
    char text[64];
    std::snprintf(text, sizeof text, "Weiss: %d  | Schwarz: %d", hung[1], hung[0]);
    wertZeigenUndWarten(text);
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

void cmdGo(char*) {
    bForceMode = 0;
    computerSpieltWeiss = brett[kSideToMove] == kWhite ? 1 : 0;
    computerZug();
}

struct Befehl {
    const char* wort;
    int praefix;  // compare this many characters; 0: the whole line must match
    void (*ausfuehren)(char* line);
    bool verlaesst = false;  // the command loop ends after the command
};

// Compared in this order; the first match runs. Command words are code page 437.
const Befehl kBefehle[] = {
    {"edit", 0, cmdEdit},         {"new", 3, cmdNew},           {"neu", 3, cmdNew},
    {"level", 5, cmdLevel},       {"makebook", 8, cmdMakebook}, {"time", 4, cmdTime},
    {"wertung", 0, cmdWert},      {"wert", 0, cmdWert},         {"hash", 0, cmdHash},
    {"load", 0, cmdLoad},         {"loadepd", 0, cmdLoadEpd},   {"save", 0, cmdSave},
    {"quit", 0, cmdQuit},         {"vor", 0, cmdVor},           {"r\x81" "ck", 0, cmdUndo},
    {"undo", 0, cmdUndo},         {"remove", 0, cmdRemove},     {"protover", 8, cmdProtover},
    {"option", 6, cmdOption},     {"hard", 0, cmdHard},         {"easy", 0, cmdEasy},
    {"hung", 0, cmdHung},         {"bt", 0, cmdBt},             {"test", 0, cmdTest},
    {"force", 0, cmdForce},       {"white", 0, cmdWhite},       {"black", 0, cmdBlack},
    {"zieh", 0, cmdGo, true},     {"go", 0, cmdGo, true},       {"st ", 3, cmdSt},
    {"sd ", 3, cmdSd},            {"cores ", 6, cmdCores},      {"memory ", 7, cmdMemory},
};

const Befehl* befehlSuchen(const char* line) {
    for (const auto& b : kBefehle) {
        const bool match = b.praefix == 0 ? std::strcmp(line, b.wort) == 0
                                          : std::strncmp(line, b.wort, static_cast<std::size_t>(b.praefix)) == 0;
        if (match) return &b;
    }
    return nullptr;
}

// The legal move of ply 1 that the line names, or 0.
int legalerZug(const char* line) {
    alleZuege(brett, 1);
    legaleZuege(brett, 1);
    const int castling = rochadeAusZeile(line, brett[kSideToMove]);
    const int code = castling != 0 ? castling : zugCodeAusZeile(line);
    for (int i = 1; i <= zugStack[1][kMoveCount]; ++i)
        if (zugStack[1][i] == code) return code;
    return 0;
}

}  // namespace

void gegnerZugSpielen(int move, int piece) {
    logGegnerZug(move);
    gegnerZugAusfuehren(brett, move, piece);
    // The reply the last search expected assumed a queen: its line does not
    // fit the board after an under-promotion (a knight may give check).
    if (piece != kQueen) HVar[1][2] = 0;
    if (eroeffnung && eroeffnungszugnr <= 40) eroeffnungszuege[eroeffnungszugnr] = move;
    if (!bXBoard) brettNeuZeichnen();
}

namespace {

void zugAufforderung(const char* prompt) {
    if (bXBoard) return;
    textAn(1, 20, prompt);
    cursorSetzen(10, 20);
}

}  // namespace

int zugCodeAusZeile(const char* line) {
    int c[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && line[i] != '\0'; ++i) {
        int ch = static_cast<unsigned char>(line[i]);
        if (ch >= 'a' && ch <= 'z') ch -= 'a' - 'A';
        c[i] = ch & 0x7F;
    }
    return c[0] * 1000 + c[1] * 100 + c[2] * 10 + c[3] - 68478;
}

namespace {

bool rochadeBuchstabe(char c) { return c == 'o' || c == 'O' || c == '0'; }

}  // namespace

int rochadeAusZeile(const char* line, int side) {
    // Two or three castling letters joined by dashes.
    int letters = 0;
    const char* p = line;
    while (rochadeBuchstabe(*p)) {
        ++letters;
        ++p;
        if (*p != '-' || !rochadeBuchstabe(p[1])) break;
        ++p;
    }
    if (letters < 2 || letters > 3) return 0;
    if (*p == '+' || *p == '#') ++p;
    while (*p == ' ') ++p;
    if (*p != '\0') return 0;
    if (letters == 2) return side == kWhite ? kWhiteShortCastle : kBlackShortCastle;
    return side == kWhite ? kWhiteLongCastle : kBlackLongCastle;
}

int umwandlungsFigurAusZeile(const char* line) {
    for (int i = 0; i < 4; ++i)
        if (line[i] == '\0') return kQueen;
    switch (line[4]) {
        case 'n': case 'N': return kKnight;
        case 'b': case 'B': return kBishop;
        case 'r': case 'R': return kRook;
        default: return kQueen;
    }
}

void befehlsSchleife() {
    stellungSpeichern(spielzugnr - 1, brett);
    zugAufforderung("Ihr Zug:        ");
    alleZuege(brett, 1);
    static bool ersteZeile = true;
    for (;;) {
        char line[kLineBuffer];
        eingabeLesen(line, sizeof line);
        meldungLoeschen();
        logEingabe(line);
        // A UCI interface says so with its first line; the run is UCI from then on.
        if (ersteZeile && bXBoard && std::strcmp(line, "uci") == 0) uciSchleife();
        ersteZeile = false;
        if (const Befehl* b = befehlSuchen(line); b != nullptr) {
            // A full game record has no room for the computer's move either.
            if (b->verlaesst && spiellisteVoll()) {
                spiellisteVollMelden();
                continue;
            }
            b->ausfuehren(line);
            if (b->verlaesst) return;
        }
        if (const int move = legalerZug(line); move != 0) {
            if (!spiellisteVoll()) {
                gegnerZugSpielen(move, umwandlungsFigurAusZeile(line));
                return;
            }
            spiellisteVollMelden();
        }
        zugAufforderung("Ihr Zug:             ");
    }
}
