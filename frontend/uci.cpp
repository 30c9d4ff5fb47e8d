// The UCI dialect. The interface sends the whole game with every "position";
// the part it shares with the game record is kept (the table, the opening
// line and the expected reply stay), only what differs is taken back and
// played. A search watches the input at every clock reading, so "stop",
// "ponderhit" and "isready" are answered while it runs.
#include "frontend/uci.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "board/attacks.h"
#include "board/board.h"
#include "board/gamerecord.h"
#include "board/movegen.h"
#include "board/notation.h"
#include "frontend/dialect.h"
#include "frontend/game.h"
#include "frontend/input.h"
#include "frontend/logs.h"
#include "frontend/options.h"
#include "frontend/setup.h"
#include "frontend/startup.h"
#include "hash/learnfile.h"
#include "hash/ttable.h"
#include "search/computermove.h"
#include "search/nodemoves.h"
#include "search/rootmoves.h"
#include "search/searchstate.h"
#include "search/strength.h"
#include "search/threads.h"
#include "timectl/timecontrol.h"

namespace {

// Room for a "position" line with a whole game of moves.
constexpr int kZeilenLaenge = 16384;
constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";
constexpr int kEintragGroesse = sizeof(TTEntry);
// The table may take up to the machine's memory, and never less than 1024 MB
// are offered.
int hashMbMax() {
    const long pages = sysconf(_SC_PHYS_PAGES), pageBytes = sysconf(_SC_PAGESIZE);
    const long long mb = pages > 0 && pageBytes > 0 ? static_cast<long long>(pages) * pageBytes >> 20 : 0;
    return static_cast<int>(std::clamp<long long>(mb, 1024, INT_MAX));
}

// The input line being collected, and a line that a search read and left for
// the command loop (a command that needs the search to be over).
// A line cut short by the end of input still counts.
char zeile[kZeilenLaenge];
LineCollector eingabe(zeile, kZeilenLaenge, LineCollector::AtEnd::kLineCounts);
char liegengeblieben[kZeilenLaenge];
bool liegenbleibend = false;

// The state of the running "go".
struct Suche {
    bool laeuft = false;
    bool ohneEnde = false;   // "infinite": the answer waits for "stop"
    bool ponder = false;     // "ponder" until "ponderhit"
    bool gestoppt = false;
    bool beenden = false;
    std::int64_t beginn = 0;  // clock at "go", microseconds
};
Suche suche;

// The game as the interface sent it: the start ("" for the initial position)
// and the moves played from it, the interface's and the program's.
struct PartieZug {
    int code;
    int figur;  // the piece a promotion makes
};
char startStellung[kZeilenLaenge];
PartieZug partie[kGameRecordEntries];
int partieZuege = 0;
// How many of those moves the last "position" sent: a "go" searches that
// position, even when an earlier "go" has put its own move behind it.
int gesendeteZuege = 0;
int startEintrag = 0;  // the game-record entry of the start
bool eigenesBuch = true;
// "UCI_AnalyseMode": the GUI analyses; every go searches, without the book.
bool analyseModus = false;

// ---------------------------------------------------------------- input ---

// The next line of standard input in `zeile`, written to the log; false
// when no whole line has come (without `wait`) or the input has ended.
bool nextLoggedLine(bool wait) {
    if (!eingabe.collect(wait)) return false;
    logEingabe(zeile);
    return true;
}

// Words of a line, one after another.
struct Woerter {
    std::string_view rest;
    std::string_view naechstes() {
        const std::size_t a = rest.find_first_not_of(" \t");
        if (a == std::string_view::npos) {
            rest = {};
            return {};
        }
        rest.remove_prefix(a);
        const std::size_t e = std::min(rest.find_first_of(" \t"), rest.size());
        const std::string_view w = rest.substr(0, e);
        rest.remove_prefix(e);
        return w;
    }
};

bool gleich(std::string_view a, const char* b) {
    return a.size() == std::strlen(b) && strncasecmp(a.data(), b, a.size()) == 0;
}

// A whole number, or `ersatz`.
long zahl(std::string_view w, long ersatz) {
    char text[24];
    if (w.empty() || w.size() >= sizeof text) return ersatz;
    std::memcpy(text, w.data(), w.size());
    text[w.size()] = '\0';
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    return *end == '\0' ? v : ersatz;
}

void zeileAus(const char* text) {
    std::puts(text);
    std::fflush(stdout);
}

void infoString(const char* text, std::string_view detail = "") {
    std::printf("info string %s%.*s\n", text, static_cast<int>(detail.size()), detail.data());
    std::fflush(stdout);
}

// --------------------------------------------------------------- output ---

// The root move being searched is shown once a search has run this long.
constexpr std::int64_t kWurzelZugAbMs = 1000;

// Permille of the table in use, from its first thousand entries (half from
// each side's half). The helpers write the table meanwhile: entries are read
// the way the search reads them.
int tabellenPromille() {
    if (ttable == nullptr || ttblszHalbe == 0) return 0;
    const std::uint64_t perHalf = std::min<std::uint64_t>(500, ttblszHalbe);
    std::uint64_t used = 0;
    for (std::uint64_t i = 0; i < perHalf; ++i) {
        used += loadTableEntry(ttable[i]).flags != 0 ? 1 : 0;
        used += loadTableEntry(ttable[ttblszHalbe + i]).flags != 0 ? 1 : 0;
    }
    return static_cast<int>(used * 1000 / (2 * perHalf));
}

// Writes `move` in UCI notation to `out` from the squares `feld` (board words
// 0..119) and makes it there: a pawn reaching the last rank gets its letter.
void uciZugSchreiben(int move, int* feld, std::FILE* out) {
    char text[6];
    zugNotationAufFeldern(move, feld, text);
    std::fputs(text, out);
}

// A score from the side to move's view: centipawns, or mate in moves (negative
// when the side to move is mated).
void scoreSchreiben(int score) {
    if (score > kMateScoreLimit)
        std::printf("mate %d", (kMateValue - score + 1) / 2);
    else if (score < -kMateScoreLimit)
        std::printf("mate -%d", std::max((kMateValue + score) / 2, 1));
    else
        std::printf("cp %d", score);
}

// ------------------------------------------------------------ the game ---

// The squares and the promotion piece (a queen without a letter) that a move
// in UCI notation names; false when it is none.
bool zugLesen(std::string_view text, int* code, int* figur) {
    if (text.size() < 4 || text.size() > 5) return false;
    const char z[5] = {text[0], text[1], text[2], text[3], '\0'};
    *code = zugAusNotation(z);
    *figur = kQueen;
    if (text.size() == 5) {
        switch (text[4] | 0x20) {
            case 'q': break;
            case 'r': *figur = kRook; break;
            case 'b': *figur = kBishop; break;
            case 'n': *figur = kKnight; break;
            default: return false;
        }
    }
    return *code != 0;
}

// The legal move that `text` names in the current position (0 for none), and
// the piece it promotes to.
int legalerUciZug(std::string_view text, int* figur) {
    int code = 0;
    if (!zugLesen(text, &code, figur)) return 0;
    alleZuege(brett, 1);
    legaleZuege(brett, 1);
    for (int i = 1; i <= zugStack[1][kMoveCount]; ++i)
        if (zugStack[1][i] == code) {
            const int piece = std::abs(brett[code / 100]);
            const bool promotion = piece == kPawn || piece == kPawnUnmoved;
            if (!promotion || (rankOf(code % 100) != 8 && rankOf(code % 100) != 1)) *figur = kQueen;
            return code;
        }
    return 0;
}

// The bookkeeping after every half-move, the main loop's own; the interface
// judges the game's end.
void halbzugAbschliessen() {
    halbzugNachbereiten();
    ++spielzugnr;
}

void neuePartie() {
    neuesSpiel(brett);
    if (!eigenesBuch) eroeffnung = 0;
    startStellung[0] = '\0';
    partieZuege = 0;
    gesendeteZuege = 0;
    startEintrag = 0;
}

// Sets up `fen`; false (and nothing changed) when it is no playable position.
bool fenAufbauen(const char* fen) {
    const char* error = "";
    if (!fenStellungAufbauen(brett, fen, &error)) {
        infoString("bad FEN: ", error);
        return false;
    }
    startEintrag = 1;
    partieZuege = 0;
    std::snprintf(startStellung, sizeof startStellung, "%s", fen);
    return true;
}

// Takes the game back to the position after its first `n` moves.
void zuruecknehmen(int n) {
    spielzugnr = startEintrag + n;
    stellungZurueckholen(brett);
    spielzugnr = startEintrag + n + 1;
    partieZuege = n;
    if (startStellung[0] == '\0' && eigenesBuch && eroeffnungszugnr > n) {
        eroeffnungszugnr = n;
        eroeffnung = 1;
    }
}

// "position startpos|fen FEN [moves M...]" up to its first bad word; false
// when the line is refused before it sets up anything.
bool positionLesen(Woerter w) {
    char fen[kZeilenLaenge] = "";
    std::string_view wort = w.naechstes();
    if (gleich(wort, "fen")) {
        // The fields up to "moves", joined by single blanks.
        std::size_t n = 0;
        for (wort = w.naechstes(); !wort.empty() && !gleich(wort, "moves"); wort = w.naechstes()) {
            if (n + wort.size() + 2 >= sizeof fen) return infoString("FEN too long"), false;
            if (n > 0) fen[n++] = ' ';
            std::memcpy(fen + n, wort.data(), wort.size());
            n += wort.size();
            fen[n] = '\0';
        }
        if (n == 0) return infoString("bad FEN: none given"), false;
        // The initial position as a FEN is the initial position, with the book.
        if (std::strncmp(fen, kStartFen, std::strlen(kStartFen)) == 0) fen[0] = '\0';
    } else if (gleich(wort, "startpos")) {
        wort = w.naechstes();
    } else {
        return infoString("position needs startpos or fen"), false;
    }
    if (!wort.empty() && !gleich(wort, "moves")) return infoString("expected moves, not ", wort), false;

    if (std::strcmp(fen, startStellung) != 0) {
        if (fen[0] == '\0')
            neuePartie();
        else if (!fenAufbauen(fen))
            return false;
    }
    // The moves the game record holds already stay; from the first that
    // differs the game is taken back and played as the interface sent it.
    int i = 0;
    for (std::string_view text = w.naechstes(); !text.empty(); text = w.naechstes(), ++i) {
        if (i < partieZuege) {
            int code = 0, figur = kQueen;
            if (zugLesen(text, &code, &figur) && code == partie[i].code && figur == partie[i].figur) continue;
            zuruecknehmen(i);
        }
        if (spiellisteVoll()) return infoString("game too long, moves from here ignored: ", text), true;
        int figur = kQueen;
        const int code = legalerUciZug(text, &figur);
        if (code == 0) return infoString("illegal move, moves from here ignored: ", text), true;
        stellungSpeichern(spielzugnr - 1, brett);
        gegnerZugSpielen(code, figur);
        halbzugAbschliessen();
        partie[partieZuege++] = {code, figur};
    }
    if (i < partieZuege) zuruecknehmen(i);
    return true;
}

// "position": the game becomes the one the line describes (as far as it is
// legal), and it is the position every "go" searches until the next one.
// A line refused as a whole sends no position: the last one sent stays,
// without a move the program has played behind it since.
void cmdPosition(Woerter w) {
    if (positionLesen(w)) gesendeteZuege = partieZuege;
}

// ----------------------------------------------------------- searching ---

// A line that needs the search to be over waits for the command loop.
bool sucheBeendenFuer(const char* line) {
    std::snprintf(liegengeblieben, sizeof liegengeblieben, "%s", line);
    liegenbleibend = true;
    return true;
}

// Handles a line read while a search runs or its answer waits; true when the
// search (or the wait) is to end.
bool zeileImSuchen(const char* line) {
    Woerter w{line};
    for (std::string_view wort = w.naechstes(); !wort.empty(); wort = w.naechstes()) {
        if (gleich(wort, "isready")) {
            zeileAus("readyok");
            return false;
        }
        if (gleich(wort, "ponderhit")) {
            // The expected move came: the move's own time applies from now.
            if (suche.ponder) {
                suche.ponder = false;
                if (suche.laeuft) ponderHit();
            }
            return false;
        }
        if (gleich(wort, "stop")) return suche.gestoppt = true;
        if (gleich(wort, "quit")) return suche.beenden = true;
        for (const char* c : {"uci", "ucinewgame", "position", "go", "setoption"})
            if (gleich(wort, c)) return sucheBeendenFuer(line);
        if (gleich(wort, "debug") || gleich(wort, "register")) return false;
    }
    return false;
}

// Reads what has arrived while the search runs; true when it is to stop.
bool sucheLesen() {
    while (nextLoggedLine(false))
        if (zeileImSuchen(zeile)) return true;
    if (eingabe.inputEnded()) return suche.beenden = true;
    return false;
}

// After a search that ended by itself: an infinite or ponder search answers
// only after "stop" or "ponderhit", or once a line that needs the search to
// be over has come (read during the search or now; a second one would take
// its place).
void aufFreigabeWarten() {
    while ((suche.ohneEnde || suche.ponder) && !suche.gestoppt && !suche.beenden && !liegenbleibend) {
        if (!nextLoggedLine(true)) {
            if (eingabe.inputEnded()) suche.beenden = true;
            continue;
        }
        if (zeileImSuchen(zeile)) break;
    }
}

// The reply that the search expects after `move`, when it is legal there.
int erwarteteAntwort() {
    const int reply = HVar[1][2];
    return legalLineLengthHere(&reply, 1) == 1 ? reply : 0;
}

// The legal moves after "searchmoves", up to the first word that is none,
// into moves[kMaxMoves]; returns their number.
int suchzuegeLesen(Woerter& w, int* moves) {
    int count = 0;
    for (Woerter vorher = w;; vorher = w) {
        int figur = kQueen;
        const std::string_view text = w.naechstes();
        const int code = text.empty() ? 0 : legalerUciZug(text, &figur);
        if (code == 0) {
            w = vorher;
            return count;
        }
        if (count < kMaxMoves) moves[count++] = code;
    }
}

// Before "bestmove 0000" in a position without a legal move: the mate or
// the stalemate as the score of a search of depth 0.
void keinZugMelden() {
    alleZuege(brett, 1);
    legaleZuege(brett, 1);
    if (zugStack[1][kMoveCount] != 0) return;
    zeileAus(imSchach(brett) ? "info depth 0 score mate 0" : "info depth 0 score cp 0");
}

// "go": sets the limits of the move from its parameters, searches, answers
// "bestmove" once and keeps the move in the game.
void cmdGo(Woerter w) {
    // A program move of an earlier "go" is not part of the position sent.
    if (partieZuege > gesendeteZuege) zuruecknehmen(gesendeteZuege);
    const int side = brett[kSideToMove];
    // A clock or move time that is not given (or not a number).
    constexpr long kMissing = LONG_MIN;
    long zeit[2] = {kMissing, kMissing}, inc[2] = {0, 0};
    long movesToGo = 0, moveTime = kMissing, depth = 0, nodes = 0, mate = 0;
    bool infinite = false, ponder = false;
    int searchMoves[kMaxMoves];
    int searchMoveCount = 0;
    for (std::string_view wort = w.naechstes(); !wort.empty(); wort = w.naechstes()) {
        if (gleich(wort, "infinite")) infinite = true;
        else if (gleich(wort, "ponder")) ponder = true;
        else if (gleich(wort, "wtime")) zeit[1] = zahl(w.naechstes(), kMissing);
        else if (gleich(wort, "btime")) zeit[0] = zahl(w.naechstes(), kMissing);
        else if (gleich(wort, "winc")) inc[1] = zahl(w.naechstes(), 0);
        else if (gleich(wort, "binc")) inc[0] = zahl(w.naechstes(), 0);
        else if (gleich(wort, "movestogo")) movesToGo = zahl(w.naechstes(), 0);
        else if (gleich(wort, "movetime")) moveTime = zahl(w.naechstes(), kMissing);
        else if (gleich(wort, "depth")) depth = zahl(w.naechstes(), 0);
        else if (gleich(wort, "nodes")) nodes = zahl(w.naechstes(), 0);
        else if (gleich(wort, "mate")) mate = zahl(w.naechstes(), 0);
        else if (gleich(wort, "searchmoves")) searchMoveCount = suchzuegeLesen(w, searchMoves);
    }
    const int us = side == kWhite ? 1 : 0;
    const bool moveTimeGiven = moveTime != kMissing;
    const bool clockGiven = zeit[0] != kMissing || zeit[1] != kMissing;
    // A negative move time or clock, or a clock for the other side only,
    // leaves no time: the move comes at once, after the shortest search.
    if (moveTimeGiven)
        setFixedMoveMilliseconds(moveTime);
    else if (clockGiven)
        setInterfaceClock(zeit[us] == kMissing ? 0 : zeit[us], inc[us], static_cast<int>(std::max(movesToGo, 0L)));
    else
        zeitZugGrenze = 0;
    // A mate in N moves is proved by the iteration of 2N - 1 plies at the latest.
    if (mate > 0) {
        mate = std::min(mate, static_cast<long>(kMaxPly));
        depth = depth > 0 ? std::min(depth, 2 * mate - 1) : 2 * mate - 1;
    }
    const bool limited = moveTimeGiven || clockGiven || depth > 0 || nodes > 0;
    suche = {};
    suche.ohneEnde = infinite || !limited;
    suche.ponder = ponder;
    if (suche.ohneEnde || suche.ponder) zeitZugGrenze = 0;
    tiefeGrenze = static_cast<int>(std::clamp(depth, 0L, static_cast<long>(kMaxPly)));
    knotenGrenze = nodes > 0 ? static_cast<std::uint64_t>(nodes) : 0;

    int best = 0, reply = 0;
    if (spiellisteVoll()) {
        infoString("game too long: no move");
    } else {
        const int n = spielzugnr;
        computerSpieltWeiss = side == kWhite ? 1 : 0;
        bForceMode = 0;
        suche.beginn = clockMicroseconds();
        suche.laeuft = true;
        mateLimit = static_cast<int>(std::max(mate, 0L));
        restrictRootMoves(searchMoves, searchMoveCount);
        // The book knows nothing of the moves to search, nor of an analysis.
        const int buch = eroeffnung;
        if ((searchMoveCount > 0 || analyseModus) && eroeffnung && eroeffnungszugnr <= 40) {
            eroeffnungszuege[eroeffnungszugnr] = 0;
            eroeffnung = 0;
        }
        computerZug();
        eroeffnung = buch;
        restrictRootMoves(nullptr, 0);
        mateLimit = 0;
        suche.laeuft = false;
        if (brett[kSideToMove] != side) {
            best = spielliste[n - 1][kPlayedMove];
            const bool bookMove = eroeffnung && eroeffnungszugnr <= 40 && eroeffnungszuege[eroeffnungszugnr] == best;
            reply = bookMove ? 0 : erwarteteAntwort();
        }
    }
    aufFreigabeWarten();
    tiefeGrenze = 0;
    knotenGrenze = 0;
    zeitZugGrenze = 1;
    if (suche.beenden) programmBeenden();

    int feld[kSquareWords];
    std::memcpy(feld, spielliste[spielzugnr - 1] + kSquaresFirst, sizeof feld);
    if (best == 0) keinZugMelden();
    std::fputs("bestmove ", stdout);
    if (best == 0) {
        std::fputs("0000", stdout);
    } else {
        uciZugSchreiben(best, feld, stdout);
        if (reply != 0) {
            std::fputs(" ponder ", stdout);
            uciZugSchreiben(reply, feld, stdout);
        }
    }
    std::fputc('\n', stdout);
    std::fflush(stdout);
    if (best != 0) {
        halbzugAbschliessen();
        partie[partieZuege++] = {best, kQueen};
    }
}

// -------------------------------------------------------------- options ---

// The chess.ini switches under their own names: a check for a flag, a spin
// for an amount (its range always holds the value in force).
enum class Art { kCheck, kSpin };
struct IniOption {
    const char* name;
    int* variable;  // null for the two keys with a rule of their own
    Art art;
    int min, max;
};

const IniOption kIniOptionen[] = {
    {"NULLMOVE", &bNullMove, Art::kCheck, 0, 1},
    {"NULLMOVE_REDUCTION", &nNullR, Art::kSpin, 0, 10},
    {"NULLMOVE_MAXDEPTH", &nNullMaxTiefe, Art::kSpin, 0, 1000},
    {"NULLMOVE_VERIFICATION", &bUseNullMoveVerification, Art::kCheck, 0, 1},
    {"NULLMOVE_VERIFICATION_REDUCTION", &nNullMoveVerificationReduction, Art::kSpin, 0, 10},
    {"RESIGN", &nResignValue, Art::kSpin, 0, 10000},
    {"CE1", &bUseCE1, Art::kCheck, 0, 1},
    {"CE3", &bUseCE3, Art::kCheck, 0, 1},
    {"ORE", &bUseORE, Art::kCheck, 0, 1},
    {"CNK", &bUseCNK, Art::kCheck, 0, 1},
    {"CQR", &bUseCQR, Art::kCheck, 0, 1},
    {"HRC", &bUseHRC, Art::kCheck, 0, 1},
    {"PPT", &bUsePPT, Art::kCheck, 0, 1},
    {"MAT", &bUseMAT, Art::kCheck, 0, 1},
    {"DEE", &bUseDEE, Art::kCheck, 0, 1},
    {"CE1_DEPTH", &nCE1ext, Art::kSpin, 0, 300},
    {"ORE_DEPTH", &nOREext, Art::kSpin, 0, 300},
    {"CNK_DEPTH", &nCNKext, Art::kSpin, 0, 300},
    {"CQR_DEPTH", &nCQRext, Art::kSpin, 0, 300},
    {"HRC_DEPTH", &nHRCext, Art::kSpin, 0, 300},
    {"PPT_DEPTH", &nPPText, Art::kSpin, 0, 300},
    {"MAT_DEPTH", &nMAText, Art::kSpin, 0, 300},
    {"DEE_DEPTH", &nDEEext, Art::kSpin, 0, 300},
    {"HASHTABLE", &hashing, Art::kCheck, 0, 1},
    {"HASH_CLEAR_BETWEEN_MOVES", &bHashClearBetweenMoves, Art::kCheck, 0, 1},
    {"HASH_IN_QUIESCE", &bHashInQuiesce, Art::kCheck, 0, 1},
    {"HASH_SIZE", nullptr, Art::kSpin, 1, 25},
    {"HASH_REDUCED", &bHashReduced, Art::kCheck, 0, 1},
    {"HASH_PRUNED", &bHashPruned, Art::kCheck, 0, 1},
    {"INTERNAL_ITERATIVE_DEEPENING", &bInternalIterativeDeepening, Art::kCheck, 0, 1},
    {"STATIC_EXCHANGE_EVALUATOR", &bStaticExchangeEvaluator, Art::kCheck, 0, 1},
    {"KENTAL_RAZOR", &bKentAlRazor, Art::kCheck, 0, 1},
    {"QX_KENTAL_RAZOR", &bQXKentAlRazor, Art::kCheck, 0, 1},
    {"FORWARD_PRUNING", &bForwardPruning, Art::kCheck, 0, 1},
    {"QUIESCENCE_PRUNING", &bQuiescePruning, Art::kCheck, 0, 1},
    {"LAZY_EVALUATION", &bLazyEval, Art::kCheck, 0, 1},
    {"LAZY_EVALUATION_MAXDEPTH", &nLazyEvalMaxTiefe, Art::kSpin, 0, 1000},
    {"LOGFILE", &bLogFile, Art::kCheck, 0, 1},
    {"POS_LEARN", &bPosLearn, Art::kCheck, 0, 1},
    {"EXTENDED_FUTILITY_PRUNING_1", &bExtFutPrune1, Art::kCheck, 0, 1},
    {"EXTENDED_FUTILITY_PRUNING_2", &bExtFutPrune2, Art::kCheck, 0, 1},
    {"EXTENDED_FUTILITY_PRUNING_3", &bExtFutPrune3, Art::kCheck, 0, 1},
    {"KING_SAFETY_EVAL", &bKingSafetyEval, Art::kCheck, 0, 1},
    {"HISTORY_REDUCTIONS", &bUseHistoryReduction, Art::kCheck, 0, 1},
    {"HISTORY_REDUCTION_AMOUNT", &nHistoryReduction, Art::kSpin, 0, 10},
    {"HISTORY_PRUNING", &bUseHistoryPruning, Art::kCheck, 0, 1},
    {"FAIL_HIGH_REDUCTIONS", &bUseFailHighReduction, Art::kCheck, 0, 1},
    {"FAIL_LOW_REDUCTIONS", &bUseFailLowReduction, Art::kCheck, 0, 1},
    {"REDUCE_STRENGTH", &bReduceStrength, Art::kCheck, 0, 1},
    {"STRENGTH_REDUCTION", &nStrengthReduction, Art::kSpin, 0, 3000},
};

// The exponent n of a table of 2^n entries (the value of "HASH_SIZE").
int tabellenExponent() {
    int n = 0;
    while (n < 63 && (std::uint64_t{1} << (n + 1)) <= ttblsz) ++n;
    return n;
}

int iniWert(const IniOption& o) { return o.variable != nullptr ? *o.variable : tabellenExponent(); }

void spinAusgeben(const char* name, int value, int min, int max) {
    std::printf("option name %s type spin default %d min %d max %d\n", name, value, std::min(min, value),
                std::max(max, value));
}

void checkAusgeben(const char* name, bool value) {
    std::printf("option name %s type check default %s\n", name, value ? "true" : "false");
}

void cmdUci() {
    std::puts("id name Morvik 0.5.14a");
    std::puts("id author the Morvik developers");
    // The megabytes the table in use fits in.
    const std::uint64_t mb = (ttblsz * kEintragGroesse + (1 << 20) - 1) >> 20;
    spinAusgeben("Hash", static_cast<int>(std::min<std::uint64_t>(mb, hashMbMax())), 1, hashMbMax());
    spinAusgeben("Threads", nThreads, 1, kMaxSearchThreads);
    std::puts("option name Clear Hash type button");
    checkAusgeben("Ponder", bPonder != 0);
    checkAusgeben("OwnBook", eigenesBuch);
    spinAusgeben("MultiPV", multiPv, 1, kMaxMoves);
    checkAusgeben("UCI_AnalyseMode", analyseModus);
    checkAusgeben("UCI_LimitStrength", bReduceStrength != 0);
    spinAusgeben("UCI_Elo", std::clamp(nStrengthReduction, 1100, 2200), 1100, 2200);
    for (const IniOption& o : kIniOptionen) {
        if (o.art == Art::kCheck)
            checkAusgeben(o.name, iniWert(o) != 0);
        else
            spinAusgeben(o.name, iniWert(o), o.min, o.max);
    }
    zeileAus("uciok");
}

// A new table of `entries` entries, with the learned positions in it again;
// without the memory for it the old table stays.
void tabelleNeuAnlegen(std::uint64_t entries) {
    if (!replaceTable(entries)) {
        infoString("not enough memory for that table size; the table in use stays");
        return;
    }
    if (bPosLearn) loadLearnFile();
}

// Applies a chess.ini switch; what a setting needs beyond its value (a new
// table, the log, the learning file, the strength limits) happens here.
void iniSetzen(const IniOption& o, int v) {
    if (o.variable == nullptr) {
        tabelleNeuAnlegen(hashSizeEntries(v));
        return;
    }
    *o.variable = o.art == Art::kCheck ? (v != 0 ? 1 : 0) : v;
    if (o.variable == &nResignValue) bCanResign = v != 0 ? 1 : 0;
    if (o.variable == &bLogFile && bLogFile && pLogFile == nullptr) logDateiAnlegen();
    if (o.variable == &bPosLearn && bPosLearn && ftable == nullptr) {
        lernDateiOeffnen();
        if (bPosLearn) loadLearnFile();
    }
    if (o.variable == &bReduceStrength || o.variable == &nStrengthReduction) staerkeSetzen();
}

// The value `text` of a check ("true"/"false") or a spin for the option
// `name`; when it is none, false, and the interface is told which option
// refused what and why (the option keeps its value).
bool optionsWert(std::string_view name, std::string_view text, Art art, int* v) {
    const char* why = "is not a whole number";
    if (art == Art::kCheck) {
        if (gleich(text, "true")) return *v = 1, true;
        if (gleich(text, "false")) return *v = 0, true;
        why = "is neither true nor false";
    } else if (const long n = zahl(text, LONG_MIN); n != LONG_MIN) {
        *v = static_cast<int>(std::clamp(n, long{INT_MIN}, long{INT_MAX}));
        return true;
    }
    if (text.empty())
        std::printf("info string setoption %.*s: no value, unchanged\n", static_cast<int>(name.size()), name.data());
    else
        std::printf("info string setoption %.*s: value %.*s %s, unchanged\n", static_cast<int>(name.size()),
                    name.data(), static_cast<int>(text.size()), text.data(), why);
    std::fflush(stdout);
    return false;
}

// "setoption name N [value V]": names in any letter case, values out of range
// clamped; an unknown name or a value that is none is answered with an info
// string and changes nothing.
void cmdSetoption(Woerter w) {
    if (!gleich(w.naechstes(), "name")) return;
    std::string_view rest = w.rest;
    const std::size_t a = rest.find_first_not_of(" \t");
    rest = a == std::string_view::npos ? std::string_view{} : rest.substr(a);
    std::string_view name = rest, value;
    for (std::size_t at = 0; (at = rest.find("value", at)) != std::string_view::npos; ++at) {
        if (at > 0 && (rest[at - 1] == ' ' || rest[at - 1] == '\t') &&
            (at + 5 == rest.size() || rest[at + 5] == ' ' || rest[at + 5] == '\t')) {
            name = rest.substr(0, at);
            Woerter v{rest.substr(at + 5)};
            value = v.naechstes();
            break;
        }
    }
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    int v = 0;
    if (gleich(name, "Clear Hash")) {
        clearTables();
        if (bPosLearn) loadLearnFile();
    } else if (gleich(name, "Hash")) {
        if (optionsWert(name, value, Art::kSpin, &v)) {
            tabelleNeuAnlegen(uciTabellenEintraege(std::clamp(v, 1, hashMbMax())));
        }
    } else if (gleich(name, "Threads")) {
        if (optionsWert(name, value, Art::kSpin, &v)) nThreads = std::clamp(v, 1, kMaxSearchThreads);
    } else if (gleich(name, "Ponder")) {
        if (optionsWert(name, value, Art::kCheck, &v)) bPonder = v;
    } else if (gleich(name, "OwnBook")) {
        if (optionsWert(name, value, Art::kCheck, &v)) {
            eigenesBuch = v != 0;
            if (!eigenesBuch) eroeffnung = 0;
        }
    } else if (gleich(name, "MultiPV")) {
        if (optionsWert(name, value, Art::kSpin, &v)) multiPv = std::clamp(v, 1, kMaxMoves);
    } else if (gleich(name, "UCI_AnalyseMode")) {
        if (optionsWert(name, value, Art::kCheck, &v)) analyseModus = v != 0;
    } else if (gleich(name, "UCI_LimitStrength")) {
        if (optionsWert(name, value, Art::kCheck, &v)) {
            bReduceStrength = v;
            staerkeSetzen();
        }
    } else if (gleich(name, "UCI_Elo")) {
        if (optionsWert(name, value, Art::kSpin, &v)) {
            nStrengthReduction = std::clamp(v, 1100, 2200);
            staerkeSetzen();
        }
    } else {
        for (const IniOption& o : kIniOptionen)
            if (gleich(name, o.name)) {
                if (optionsWert(name, value, o.art, &v)) iniSetzen(o, std::clamp(v, std::min(o.min, iniWert(o)),
                                                                            std::max(o.max, iniWert(o))));
                return;
            }
        infoString("unknown option: ", name);
    }
}

// ------------------------------------------------------------- the loop ---

// Carries out one command line; unknown words before a command are skipped.
void zeileAusfuehren(const char* line) {
    Woerter w{line};
    for (std::string_view wort = w.naechstes(); !wort.empty(); wort = w.naechstes()) {
        if (gleich(wort, "uci")) return cmdUci();
        if (gleich(wort, "isready")) return zeileAus("readyok");
        if (gleich(wort, "ucinewgame")) return neuePartie();
        if (gleich(wort, "position")) return cmdPosition(w);
        if (gleich(wort, "go")) return cmdGo(w);
        if (gleich(wort, "setoption")) return cmdSetoption(w);
        if (gleich(wort, "quit")) programmBeenden();
        // Without a search these have nothing to act on.
        for (const char* c : {"stop", "ponderhit", "debug", "register"})
            if (gleich(wort, c)) return;
    }
}

}  // namespace

unsigned long long uciTabellenEintraege(long megabytes) {
    const std::uint64_t bytes = static_cast<std::uint64_t>(std::max(megabytes, 1L)) << 20;
    std::uint64_t entries = 2;
    while (entries * 2 * kEintragGroesse <= bytes) entries *= 2;
    return entries;
}

void uciWurzelZug(int number, int move) {
    const std::int64_t ms = (clockMicroseconds() - suche.beginn) / 1000;
    if (ms < kWurzelZugAbMs) return;
    int feld[kSquareWords];
    std::memcpy(feld, brett, sizeof feld);
    std::printf("info depth %d currmove ", aktRechenTiefe);
    uciZugSchreiben(move, feld, stdout);
    std::printf(" currmovenumber %d\n", number);
    std::fflush(stdout);
}

void uciInfoZeile(int depth, int score) {
    // Once "quit" has been read (or the input has ended) nothing more is written.
    if (suche.beenden) return;
    const std::int64_t ms = (clockMicroseconds() - suche.beginn) / 1000;
    const std::uint64_t nodes = searchNodes();
    const std::uint64_t nps = ms > 0 ? nodes * 1000 / static_cast<std::uint64_t>(ms) : 0;
    std::printf("info depth %d seldepth %d ", depth, std::max(maxPlyReached - 1, depth));
    if (multiPv > 1) std::printf("multipv %d ", multiPvLine);
    std::fputs("score ", stdout);
    scoreSchreiben(score);
    std::printf(" nodes %" PRIu64 " nps %" PRIu64 " hashfull %d time %" PRId64, nodes, nps, tabellenPromille(),
                ms);
    if (const int length = legalRootLineLength(); length > 0) {
        int feld[kSquareWords];
        std::memcpy(feld, brett, sizeof feld);
        std::fputs(" pv", stdout);
        for (int i = 1; i <= length; ++i) {
            std::fputc(' ', stdout);
            uciZugSchreiben(HVar[1][i], feld, stdout);
        }
    }
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

namespace {

// A new game has no greeting in this dialect.
void noGreeting() {}

constexpr DialectOutput kUciOutput{uciInfoZeile, uciWurzelZug, noGreeting};

}  // namespace

void uciSchleife() {
    // The state of the input and of the options starts afresh (it is so at
    // the program's start; fuzz targets enter the dialect once per input).
    eingabe.reset();
    liegenbleibend = false;
    eigenesBuch = true;
    bUci = 1;
    chooseDialectOutput(kUciOutput);
    setSearchInputSource(sucheLesen);
    neuePartie();
    cmdUci();
    // The command being carried out: a search may read the next line meanwhile.
    static char befehl[kZeilenLaenge];
    for (;;) {
        if (liegenbleibend) {
            liegenbleibend = false;
            std::memcpy(befehl, liegengeblieben, sizeof befehl);
        } else if (nextLoggedLine(true)) {
            std::memcpy(befehl, zeile, sizeof befehl);
        } else {
            if (eingabe.inputEnded()) programmBeenden();
            continue;
        }
        zeileAusfuehren(befehl);
    }
}
