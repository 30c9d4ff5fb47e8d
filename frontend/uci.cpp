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
constexpr int kUciLineLength = 16384;
constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";
constexpr int kEntryBytes = sizeof(TTEntry);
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
char inputLine[kUciLineLength];
LineCollector inputLines(inputLine, kUciLineLength, LineCollector::AtEnd::kLineCounts);
char leftOverLine[kUciLineLength];
bool lineLeftOver = false;

// The state of the running "go".
struct Search {
    bool running = false;
    bool untilStop = false;   // "infinite": the answer waits for "stop"
    bool ponder = false;     // "ponder" until "ponderhit"
    bool stopped = false;
    bool quitting = false;
    std::int64_t startMicros = 0;  // clock at "go", microseconds
};
Search search;

// The game as the interface sent it: the start ("" for the initial position)
// and the moves played from it, the interface's and the program's.
struct GameMove {
    int code;
    int promotionPiece;  // the piece a promotion makes
};
char startFen[kUciLineLength];
GameMove gameMoves[kGameRecordEntries];
int gameMoveCount = 0;
// How many of those moves the last "position" sent: a "go" searches that
// position, even when an earlier "go" has put its own move behind it.
int sentMoveCount = 0;
int startEntry = 0;  // the game-record entry of the start
bool ownBook = true;
// "UCI_AnalyseMode": the GUI analyses; every go searches, without the book.
bool analysisMode = false;

// ---------------------------------------------------------------- input ---

// The next line of standard input in `inputLine`, written to the log; false
// when no whole line has come (without `wait`) or the input has ended.
bool nextLoggedLine(bool wait) {
    if (!inputLines.collect(wait)) return false;
    logInput(inputLine);
    return true;
}

// Words of a line, one after another.
struct Words {
    std::string_view rest;
    std::string_view next() {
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

bool equalsWord(std::string_view a, const char* b) {
    return a.size() == std::strlen(b) && strncasecmp(a.data(), b, a.size()) == 0;
}

// A whole number, or `fallbackValue`.
long numberOr(std::string_view w, long fallbackValue) {
    char text[24];
    if (w.empty() || w.size() >= sizeof text) return fallbackValue;
    std::memcpy(text, w.data(), w.size());
    text[w.size()] = '\0';
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    return *end == '\0' ? v : fallbackValue;
}

void writeLine(const char* text) {
    std::puts(text);
    std::fflush(stdout);
}

void infoString(const char* text, std::string_view detail = "") {
    std::printf("info string %s%.*s\n", text, static_cast<int>(detail.size()), detail.data());
    std::fflush(stdout);
}

// --------------------------------------------------------------- output ---

// The root move being searched is shown once a search has run this long.
constexpr std::int64_t kCurrmoveAfterMs = 1000;

// Permille of the table in use, from its first thousand entries (half from
// each side's half). The helpers write the table meanwhile: entries are read
// the way the search reads them.
int tablePermille() {
    if (ttable == nullptr || ttblszHalbe == 0) return 0;
    const std::uint64_t perHalf = std::min<std::uint64_t>(500, ttblszHalbe);
    std::uint64_t used = 0;
    for (std::uint64_t i = 0; i < perHalf; ++i) {
        used += loadTableEntry(ttable[i]).flags != 0 ? 1 : 0;
        used += loadTableEntry(ttable[ttblszHalbe + i]).flags != 0 ? 1 : 0;
    }
    return static_cast<int>(used * 1000 / (2 * perHalf));
}

// Writes `move` in UCI notation to `out` from the squares `squares` (board words
// 0..119) and makes it there: a pawn reaching the last rank gets its letter.
void writeUciMove(int move, int* squares, std::FILE* out) {
    char text[6];
    zugNotationAufFeldern(move, squares, text);
    std::fputs(text, out);
}

// A score from the side to move's view: centipawns, or mate in moves (negative
// when the side to move is mated).
void writeScore(int score) {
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
bool readUciMove(std::string_view text, int* code, int* promotionPiece) {
    if (text.size() < 4 || text.size() > 5) return false;
    const char z[5] = {text[0], text[1], text[2], text[3], '\0'};
    *code = zugAusNotation(z);
    *promotionPiece = kQueen;
    if (text.size() == 5) {
        switch (text[4] | 0x20) {
            case 'q': break;
            case 'r': *promotionPiece = kRook; break;
            case 'b': *promotionPiece = kBishop; break;
            case 'n': *promotionPiece = kKnight; break;
            default: return false;
        }
    }
    return *code != 0;
}

// The legal move that `text` names in the current position (0 for none), and
// the piece it promotes to.
int legalUciMove(std::string_view text, int* promotionPiece) {
    int code = 0;
    if (!readUciMove(text, &code, promotionPiece)) return 0;
    alleZuege(brett, 1);
    legaleZuege(brett, 1);
    for (int i = 1; i <= zugStack[1][kMoveCount]; ++i)
        if (zugStack[1][i] == code) {
            const int piece = std::abs(brett[code / 100]);
            const bool promotion = piece == kPawn || piece == kPawnUnmoved;
            if (!promotion || (rankOf(code % 100) != 8 && rankOf(code % 100) != 1)) *promotionPiece = kQueen;
            return code;
        }
    return 0;
}

// The bookkeeping after every half-move, the main loop's own; the interface
// judges the game's end.
void finishHalfMove() {
    afterHalfMove();
    ++spielzugnr;
}

void newUciGame() {
    neuesSpiel(brett);
    if (!ownBook) eroeffnung = 0;
    startFen[0] = '\0';
    gameMoveCount = 0;
    sentMoveCount = 0;
    startEntry = 0;
}

// Sets up `fen`; false (and nothing changed) when it is no playable position.
bool setUpUciFen(const char* fen) {
    const char* error = "";
    if (!setUpFenPosition(brett, fen, &error)) {
        infoString("bad FEN: ", error);
        return false;
    }
    startEntry = 1;
    gameMoveCount = 0;
    std::snprintf(startFen, sizeof startFen, "%s", fen);
    return true;
}

// Takes the game back to the position after its first `n` moves.
void takeBackMoves(int n) {
    spielzugnr = startEntry + n;
    stellungZurueckholen(brett);
    spielzugnr = startEntry + n + 1;
    gameMoveCount = n;
    if (startFen[0] == '\0' && ownBook && eroeffnungszugnr > n) {
        eroeffnungszugnr = n;
        eroeffnung = 1;
    }
}

// "position startpos|fen FEN [moves M...]" up to its first bad word; false
// when the line is refused before it sets up anything.
bool readPosition(Words w) {
    char fen[kUciLineLength] = "";
    std::string_view word = w.next();
    if (equalsWord(word, "fen")) {
        // The fields up to "moves", joined by single blanks.
        std::size_t n = 0;
        for (word = w.next(); !word.empty() && !equalsWord(word, "moves"); word = w.next()) {
            if (n + word.size() + 2 >= sizeof fen) return infoString("FEN too long"), false;
            if (n > 0) fen[n++] = ' ';
            std::memcpy(fen + n, word.data(), word.size());
            n += word.size();
            fen[n] = '\0';
        }
        if (n == 0) return infoString("bad FEN: none given"), false;
        // The initial position as a FEN is the initial position, with the book.
        if (std::strncmp(fen, kStartFen, std::strlen(kStartFen)) == 0) fen[0] = '\0';
    } else if (equalsWord(word, "startpos")) {
        word = w.next();
    } else {
        return infoString("position needs startpos or fen"), false;
    }
    if (!word.empty() && !equalsWord(word, "moves")) return infoString("expected moves, not ", word), false;

    if (std::strcmp(fen, startFen) != 0) {
        if (fen[0] == '\0')
            newUciGame();
        else if (!setUpUciFen(fen))
            return false;
    }
    // The moves the game record holds already stay; from the first that
    // differs the game is taken back and played as the interface sent it.
    int i = 0;
    for (std::string_view text = w.next(); !text.empty(); text = w.next(), ++i) {
        if (i < gameMoveCount) {
            int code = 0, promotionPiece = kQueen;
            if (readUciMove(text, &code, &promotionPiece) && code == gameMoves[i].code &&
                promotionPiece == gameMoves[i].promotionPiece)
                continue;
            takeBackMoves(i);
        }
        if (spiellisteVoll()) return infoString("game too long, moves from here ignored: ", text), true;
        int promotionPiece = kQueen;
        const int code = legalUciMove(text, &promotionPiece);
        if (code == 0) return infoString("illegal move, moves from here ignored: ", text), true;
        stellungSpeichern(spielzugnr - 1, brett);
        playOpponentMove(code, promotionPiece);
        finishHalfMove();
        gameMoves[gameMoveCount++] = {code, promotionPiece};
    }
    if (i < gameMoveCount) takeBackMoves(i);
    return true;
}

// "position": the game becomes the one the line describes (as far as it is
// legal), and it is the position every "go" searches until the next one.
// A line refused as a whole sends no position: the last one sent stays,
// without a move the program has played behind it since.
void cmdPosition(Words w) {
    if (readPosition(w)) sentMoveCount = gameMoveCount;
}

// ----------------------------------------------------------- searching ---

// A line that needs the search to be over waits for the command loop.
bool endsSearchFor(const char* line) {
    std::snprintf(leftOverLine, sizeof leftOverLine, "%s", line);
    lineLeftOver = true;
    return true;
}

// Handles a line read while a search runs or its answer waits; true when the
// search (or the wait) is to end.
bool lineDuringSearch(const char* line) {
    Words w{line};
    for (std::string_view word = w.next(); !word.empty(); word = w.next()) {
        if (equalsWord(word, "isready")) {
            writeLine("readyok");
            return false;
        }
        if (equalsWord(word, "ponderhit")) {
            // The expected move came: the move's own time applies from now.
            if (search.ponder) {
                search.ponder = false;
                if (search.running) ponderHit();
            }
            return false;
        }
        if (equalsWord(word, "stop")) return search.stopped = true;
        if (equalsWord(word, "quit")) return search.quitting = true;
        for (const char* c : {"uci", "ucinewgame", "position", "go", "setoption"})
            if (equalsWord(word, c)) return endsSearchFor(line);
        if (equalsWord(word, "debug") || equalsWord(word, "register")) return false;
    }
    return false;
}

// Reads what has arrived while the search runs; true when it is to stop.
bool readDuringSearch() {
    while (nextLoggedLine(false))
        if (lineDuringSearch(inputLine)) return true;
    if (inputLines.inputEnded()) return search.quitting = true;
    return false;
}

// After a search that ended by itself: an infinite or ponder search answers
// only after "stop" or "ponderhit", or once a line that needs the search to
// be over has come (read during the search or now; a second one would take
// its place).
void waitForRelease() {
    while ((search.untilStop || search.ponder) && !search.stopped && !search.quitting && !lineLeftOver) {
        if (!nextLoggedLine(true)) {
            if (inputLines.inputEnded()) search.quitting = true;
            continue;
        }
        if (lineDuringSearch(inputLine)) break;
    }
}

// The reply that the search expects after `move`, when it is legal there.
int expectedReply() {
    const int reply = HVar[1][2];
    return legalLineLengthHere(&reply, 1) == 1 ? reply : 0;
}

// The legal moves after "searchmoves", up to the first word that is none,
// into moves[kMaxMoves]; returns their number.
int readSearchMoves(Words& w, int* moves) {
    int count = 0;
    for (Words before = w;; before = w) {
        int promotionPiece = kQueen;
        const std::string_view text = w.next();
        const int code = text.empty() ? 0 : legalUciMove(text, &promotionPiece);
        if (code == 0) {
            w = before;
            return count;
        }
        if (count < kMaxMoves) moves[count++] = code;
    }
}

// Before "bestmove 0000" in a position without a legal move: the mate or
// the stalemate as the score of a search of depth 0.
void reportNoMove() {
    alleZuege(brett, 1);
    legaleZuege(brett, 1);
    if (zugStack[1][kMoveCount] != 0) return;
    writeLine(imSchach(brett) ? "info depth 0 score mate 0" : "info depth 0 score cp 0");
}

// "go": sets the limits of the move from its parameters, searches, answers
// "bestmove" once and keeps the move in the game.
void cmdGo(Words w) {
    // A program move of an earlier "go" is not part of the position sent.
    if (gameMoveCount > sentMoveCount) takeBackMoves(sentMoveCount);
    const int side = brett[kSideToMove];
    // A clock or move time that is not given (or not a number).
    constexpr long kMissing = LONG_MIN;
    long clock_[2] = {kMissing, kMissing}, inc[2] = {0, 0};
    long movesToGo = 0, moveTime = kMissing, depth = 0, nodes = 0, mate = 0;
    bool infinite = false, ponder = false;
    int searchMoves[kMaxMoves];
    int searchMoveCount = 0;
    for (std::string_view word = w.next(); !word.empty(); word = w.next()) {
        if (equalsWord(word, "infinite")) infinite = true;
        else if (equalsWord(word, "ponder")) ponder = true;
        else if (equalsWord(word, "wtime")) clock_[1] = numberOr(w.next(), kMissing);
        else if (equalsWord(word, "btime")) clock_[0] = numberOr(w.next(), kMissing);
        else if (equalsWord(word, "winc")) inc[1] = numberOr(w.next(), 0);
        else if (equalsWord(word, "binc")) inc[0] = numberOr(w.next(), 0);
        else if (equalsWord(word, "movestogo")) movesToGo = numberOr(w.next(), 0);
        else if (equalsWord(word, "movetime")) moveTime = numberOr(w.next(), kMissing);
        else if (equalsWord(word, "depth")) depth = numberOr(w.next(), 0);
        else if (equalsWord(word, "nodes")) nodes = numberOr(w.next(), 0);
        else if (equalsWord(word, "mate")) mate = numberOr(w.next(), 0);
        else if (equalsWord(word, "searchmoves")) searchMoveCount = readSearchMoves(w, searchMoves);
    }
    const int us = side == kWhite ? 1 : 0;
    const bool moveTimeGiven = moveTime != kMissing;
    const bool clockGiven = clock_[0] != kMissing || clock_[1] != kMissing;
    // A negative move time or clock, or a clock for the other side only,
    // leaves no time: the move comes at once, after the shortest search.
    if (moveTimeGiven)
        setFixedMoveMilliseconds(moveTime);
    else if (clockGiven)
        setInterfaceClock(clock_[us] == kMissing ? 0 : clock_[us], inc[us], static_cast<int>(std::max(movesToGo, 0L)));
    else
        zeitZugGrenze = 0;
    // A mate in N moves is proved by the iteration of 2N - 1 plies at the latest.
    if (mate > 0) {
        mate = std::min(mate, static_cast<long>(kMaxPly));
        depth = depth > 0 ? std::min(depth, 2 * mate - 1) : 2 * mate - 1;
    }
    const bool limited = moveTimeGiven || clockGiven || depth > 0 || nodes > 0;
    search = {};
    search.untilStop = infinite || !limited;
    search.ponder = ponder;
    if (search.untilStop || search.ponder) zeitZugGrenze = 0;
    tiefeGrenze = static_cast<int>(std::clamp(depth, 0L, static_cast<long>(kMaxPly)));
    knotenGrenze = nodes > 0 ? static_cast<std::uint64_t>(nodes) : 0;

    int best = 0, reply = 0;
    if (spiellisteVoll()) {
        infoString("game too long: no move");
    } else {
        const int n = spielzugnr;
        computerSpieltWeiss = side == kWhite ? 1 : 0;
        bForceMode = 0;
        search.startMicros = clockMicroseconds();
        search.running = true;
        mateLimit = static_cast<int>(std::max(mate, 0L));
        restrictRootMoves(searchMoves, searchMoveCount);
        // The book knows nothing of the moves to search, nor of an analysis.
        const int openingLine = eroeffnung;
        if ((searchMoveCount > 0 || analysisMode) && eroeffnung && eroeffnungszugnr <= 40) {
            eroeffnungszuege[eroeffnungszugnr] = 0;
            eroeffnung = 0;
        }
        computerZug();
        eroeffnung = openingLine;
        restrictRootMoves(nullptr, 0);
        mateLimit = 0;
        search.running = false;
        if (brett[kSideToMove] != side) {
            best = spielliste[n - 1][kPlayedMove];
            const bool bookMove = eroeffnung && eroeffnungszugnr <= 40 && eroeffnungszuege[eroeffnungszugnr] == best;
            reply = bookMove ? 0 : expectedReply();
        }
    }
    waitForRelease();
    tiefeGrenze = 0;
    knotenGrenze = 0;
    zeitZugGrenze = 1;
    if (search.quitting) endProgram();

    int squares[kSquareWords];
    std::memcpy(squares, spielliste[spielzugnr - 1] + kSquaresFirst, sizeof squares);
    if (best == 0) reportNoMove();
    std::fputs("bestmove ", stdout);
    if (best == 0) {
        std::fputs("0000", stdout);
    } else {
        writeUciMove(best, squares, stdout);
        if (reply != 0) {
            std::fputs(" ponder ", stdout);
            writeUciMove(reply, squares, stdout);
        }
    }
    std::fputc('\n', stdout);
    std::fflush(stdout);
    if (best != 0) {
        finishHalfMove();
        gameMoves[gameMoveCount++] = {best, kQueen};
    }
}

// -------------------------------------------------------------- options ---

// The chess.ini switches under their own names: a check for a flag, a spin
// for an amount (its range always holds the value in force).
enum class OptionKind { kCheck, kSpin };
struct IniOption {
    const char* name;
    int* variable;  // null for the two keys with a rule of their own
    OptionKind kind;
    int min, max;
};

const IniOption kIniOptions[] = {
    {"NULLMOVE", &bNullMove, OptionKind::kCheck, 0, 1},
    {"NULLMOVE_REDUCTION", &nNullR, OptionKind::kSpin, 0, 10},
    {"NULLMOVE_MAXDEPTH", &nNullMaxTiefe, OptionKind::kSpin, 0, 1000},
    {"NULLMOVE_VERIFICATION", &bUseNullMoveVerification, OptionKind::kCheck, 0, 1},
    {"NULLMOVE_VERIFICATION_REDUCTION", &nNullMoveVerificationReduction, OptionKind::kSpin, 0, 10},
    {"RESIGN", &nResignValue, OptionKind::kSpin, 0, 10000},
    {"CE1", &bUseCE1, OptionKind::kCheck, 0, 1},
    {"CE3", &bUseCE3, OptionKind::kCheck, 0, 1},
    {"ORE", &bUseORE, OptionKind::kCheck, 0, 1},
    {"CNK", &bUseCNK, OptionKind::kCheck, 0, 1},
    {"CQR", &bUseCQR, OptionKind::kCheck, 0, 1},
    {"HRC", &bUseHRC, OptionKind::kCheck, 0, 1},
    {"PPT", &bUsePPT, OptionKind::kCheck, 0, 1},
    {"MAT", &bUseMAT, OptionKind::kCheck, 0, 1},
    {"DEE", &bUseDEE, OptionKind::kCheck, 0, 1},
    {"CE1_DEPTH", &nCE1ext, OptionKind::kSpin, 0, 300},
    {"ORE_DEPTH", &nOREext, OptionKind::kSpin, 0, 300},
    {"CNK_DEPTH", &nCNKext, OptionKind::kSpin, 0, 300},
    {"CQR_DEPTH", &nCQRext, OptionKind::kSpin, 0, 300},
    {"HRC_DEPTH", &nHRCext, OptionKind::kSpin, 0, 300},
    {"PPT_DEPTH", &nPPText, OptionKind::kSpin, 0, 300},
    {"MAT_DEPTH", &nMAText, OptionKind::kSpin, 0, 300},
    {"DEE_DEPTH", &nDEEext, OptionKind::kSpin, 0, 300},
    {"HASHTABLE", &hashing, OptionKind::kCheck, 0, 1},
    {"HASH_CLEAR_BETWEEN_MOVES", &bHashClearBetweenMoves, OptionKind::kCheck, 0, 1},
    {"HASH_IN_QUIESCE", &bHashInQuiesce, OptionKind::kCheck, 0, 1},
    {"HASH_SIZE", nullptr, OptionKind::kSpin, 1, 25},
    {"HASH_REDUCED", &bHashReduced, OptionKind::kCheck, 0, 1},
    {"HASH_PRUNED", &bHashPruned, OptionKind::kCheck, 0, 1},
    {"INTERNAL_ITERATIVE_DEEPENING", &bInternalIterativeDeepening, OptionKind::kCheck, 0, 1},
    {"STATIC_EXCHANGE_EVALUATOR", &bStaticExchangeEvaluator, OptionKind::kCheck, 0, 1},
    {"KENTAL_RAZOR", &bKentAlRazor, OptionKind::kCheck, 0, 1},
    {"QX_KENTAL_RAZOR", &bQXKentAlRazor, OptionKind::kCheck, 0, 1},
    {"FORWARD_PRUNING", &bForwardPruning, OptionKind::kCheck, 0, 1},
    {"QUIESCENCE_PRUNING", &bQuiescePruning, OptionKind::kCheck, 0, 1},
    {"LAZY_EVALUATION", &bLazyEval, OptionKind::kCheck, 0, 1},
    {"LAZY_EVALUATION_MAXDEPTH", &nLazyEvalMaxTiefe, OptionKind::kSpin, 0, 1000},
    {"LOGFILE", &bLogFile, OptionKind::kCheck, 0, 1},
    {"POS_LEARN", &bPosLearn, OptionKind::kCheck, 0, 1},
    {"EXTENDED_FUTILITY_PRUNING_1", &bExtFutPrune1, OptionKind::kCheck, 0, 1},
    {"EXTENDED_FUTILITY_PRUNING_2", &bExtFutPrune2, OptionKind::kCheck, 0, 1},
    {"EXTENDED_FUTILITY_PRUNING_3", &bExtFutPrune3, OptionKind::kCheck, 0, 1},
    {"KING_SAFETY_EVAL", &bKingSafetyEval, OptionKind::kCheck, 0, 1},
    {"HISTORY_REDUCTIONS", &bUseHistoryReduction, OptionKind::kCheck, 0, 1},
    {"HISTORY_REDUCTION_AMOUNT", &nHistoryReduction, OptionKind::kSpin, 0, 10},
    {"HISTORY_PRUNING", &bUseHistoryPruning, OptionKind::kCheck, 0, 1},
    {"FAIL_HIGH_REDUCTIONS", &bUseFailHighReduction, OptionKind::kCheck, 0, 1},
    {"FAIL_LOW_REDUCTIONS", &bUseFailLowReduction, OptionKind::kCheck, 0, 1},
    {"REDUCE_STRENGTH", &bReduceStrength, OptionKind::kCheck, 0, 1},
    {"STRENGTH_REDUCTION", &nStrengthReduction, OptionKind::kSpin, 0, 3000},
};

// The exponent n of a table of 2^n entries (the value of "HASH_SIZE").
int tableExponent() {
    int n = 0;
    while (n < 63 && (std::uint64_t{1} << (n + 1)) <= ttblsz) ++n;
    return n;
}

int iniOptionValue(const IniOption& o) { return o.variable != nullptr ? *o.variable : tableExponent(); }

void writeSpinOption(const char* name, int value, int min, int max) {
    std::printf("option name %s type spin default %d min %d max %d\n", name, value, std::min(min, value),
                std::max(max, value));
}

void writeCheckOption(const char* name, bool value) {
    std::printf("option name %s type check default %s\n", name, value ? "true" : "false");
}

void cmdUci() {
    std::puts("id name Morvik 0.5.14a");
    std::puts("id author the Morvik developers");
    // The megabytes the table in use fits in.
    const std::uint64_t mb = (ttblsz * kEntryBytes + (1 << 20) - 1) >> 20;
    writeSpinOption("Hash", static_cast<int>(std::min<std::uint64_t>(mb, hashMbMax())), 1, hashMbMax());
    writeSpinOption("Threads", nThreads, 1, kMaxSearchThreads);
    std::puts("option name Clear Hash type button");
    writeCheckOption("Ponder", bPonder != 0);
    writeCheckOption("OwnBook", ownBook);
    writeSpinOption("MultiPV", multiPv, 1, kMaxMoves);
    writeCheckOption("UCI_AnalyseMode", analysisMode);
    writeCheckOption("UCI_LimitStrength", bReduceStrength != 0);
    writeSpinOption("UCI_Elo", std::clamp(nStrengthReduction, 1100, 2200), 1100, 2200);
    for (const IniOption& o : kIniOptions) {
        if (o.kind == OptionKind::kCheck)
            writeCheckOption(o.name, iniOptionValue(o) != 0);
        else
            writeSpinOption(o.name, iniOptionValue(o), o.min, o.max);
    }
    writeLine("uciok");
}

// A new table of `entries` entries, with the learned positions in it again;
// without the memory for it the old table stays.
void reallocateTable(std::uint64_t entries) {
    if (!replaceTable(entries)) {
        infoString("not enough memory for that table size; the table in use stays");
        return;
    }
    if (bPosLearn) loadLearnFile();
}

// Applies a chess.ini switch; what a setting needs beyond its value (a new
// table, the log, the learning file, the strength limits) happens here.
void setIniOption(const IniOption& o, int v) {
    if (o.variable == nullptr) {
        reallocateTable(hashSizeEntries(v));
        return;
    }
    *o.variable = o.kind == OptionKind::kCheck ? (v != 0 ? 1 : 0) : v;
    if (o.variable == &nResignValue) bCanResign = v != 0 ? 1 : 0;
    if (o.variable == &bLogFile && bLogFile && pLogFile == nullptr) createLogFile();
    if (o.variable == &bPosLearn && bPosLearn && ftable == nullptr) {
        openLearnFile();
        if (bPosLearn) loadLearnFile();
    }
    if (o.variable == &bReduceStrength || o.variable == &nStrengthReduction) staerkeSetzen();
}

// The value `text` of a check ("true"/"false") or a spin for the option
// `name`; when it is none, false, and the interface is told which option
// refused what and why (the option keeps its value).
bool optionValue(std::string_view name, std::string_view text, OptionKind kind, int* v) {
    const char* why = "is not a whole number";
    if (kind == OptionKind::kCheck) {
        if (equalsWord(text, "true")) return *v = 1, true;
        if (equalsWord(text, "false")) return *v = 0, true;
        why = "is neither true nor false";
    } else if (const long n = numberOr(text, LONG_MIN); n != LONG_MIN) {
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
void cmdSetoption(Words w) {
    if (!equalsWord(w.next(), "name")) return;
    std::string_view rest = w.rest;
    const std::size_t a = rest.find_first_not_of(" \t");
    rest = a == std::string_view::npos ? std::string_view{} : rest.substr(a);
    std::string_view name = rest, value;
    for (std::size_t at = 0; (at = rest.find("value", at)) != std::string_view::npos; ++at) {
        if (at > 0 && (rest[at - 1] == ' ' || rest[at - 1] == '\t') &&
            (at + 5 == rest.size() || rest[at + 5] == ' ' || rest[at + 5] == '\t')) {
            name = rest.substr(0, at);
            Words v{rest.substr(at + 5)};
            value = v.next();
            break;
        }
    }
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    int v = 0;
    if (equalsWord(name, "Clear Hash")) {
        clearTables();
        if (bPosLearn) loadLearnFile();
    } else if (equalsWord(name, "Hash")) {
        if (optionValue(name, value, OptionKind::kSpin, &v)) {
            reallocateTable(uciTableEntries(std::clamp(v, 1, hashMbMax())));
        }
    } else if (equalsWord(name, "Threads")) {
        if (optionValue(name, value, OptionKind::kSpin, &v)) nThreads = std::clamp(v, 1, kMaxSearchThreads);
    } else if (equalsWord(name, "Ponder")) {
        if (optionValue(name, value, OptionKind::kCheck, &v)) bPonder = v;
    } else if (equalsWord(name, "OwnBook")) {
        if (optionValue(name, value, OptionKind::kCheck, &v)) {
            ownBook = v != 0;
            if (!ownBook) eroeffnung = 0;
        }
    } else if (equalsWord(name, "MultiPV")) {
        if (optionValue(name, value, OptionKind::kSpin, &v)) multiPv = std::clamp(v, 1, kMaxMoves);
    } else if (equalsWord(name, "UCI_AnalyseMode")) {
        if (optionValue(name, value, OptionKind::kCheck, &v)) analysisMode = v != 0;
    } else if (equalsWord(name, "UCI_LimitStrength")) {
        if (optionValue(name, value, OptionKind::kCheck, &v)) {
            bReduceStrength = v;
            staerkeSetzen();
        }
    } else if (equalsWord(name, "UCI_Elo")) {
        if (optionValue(name, value, OptionKind::kSpin, &v)) {
            nStrengthReduction = std::clamp(v, 1100, 2200);
            staerkeSetzen();
        }
    } else {
        for (const IniOption& o : kIniOptions)
            if (equalsWord(name, o.name)) {
                if (optionValue(name, value, o.kind, &v)) {
                    const int current = iniOptionValue(o);
                    setIniOption(o, std::clamp(v, std::min(o.min, current), std::max(o.max, current)));
                }
                return;
            }
        infoString("unknown option: ", name);
    }
}

// ------------------------------------------------------------- the loop ---

// Carries out one command line; unknown words before a command are skipped.
void runUciLine(const char* line) {
    Words w{line};
    for (std::string_view word = w.next(); !word.empty(); word = w.next()) {
        if (equalsWord(word, "uci")) return cmdUci();
        if (equalsWord(word, "isready")) return writeLine("readyok");
        if (equalsWord(word, "ucinewgame")) return newUciGame();
        if (equalsWord(word, "position")) return cmdPosition(w);
        if (equalsWord(word, "go")) return cmdGo(w);
        if (equalsWord(word, "setoption")) return cmdSetoption(w);
        if (equalsWord(word, "quit")) endProgram();
        // Without a search these have nothing to act on.
        for (const char* c : {"stop", "ponderhit", "debug", "register"})
            if (equalsWord(word, c)) return;
    }
}

}  // namespace

unsigned long long uciTableEntries(long megabytes) {
    const std::uint64_t bytes = static_cast<std::uint64_t>(std::max(megabytes, 1L)) << 20;
    std::uint64_t entries = 2;
    while (entries * 2 * kEntryBytes <= bytes) entries *= 2;
    return entries;
}

void uciCurrmove(int number, int move) {
    const std::int64_t ms = (clockMicroseconds() - search.startMicros) / 1000;
    if (ms < kCurrmoveAfterMs) return;
    int squares[kSquareWords];
    std::memcpy(squares, brett, sizeof squares);
    std::printf("info depth %d currmove ", aktRechenTiefe);
    writeUciMove(move, squares, stdout);
    std::printf(" currmovenumber %d\n", number);
    std::fflush(stdout);
}

void uciInfoLine(int depth, int score) {
    // Once "quit" has been read (or the input has ended) nothing more is written.
    if (search.quitting) return;
    const std::int64_t ms = (clockMicroseconds() - search.startMicros) / 1000;
    const std::uint64_t nodes = searchNodes();
    const std::uint64_t nps = ms > 0 ? nodes * 1000 / static_cast<std::uint64_t>(ms) : 0;
    std::printf("info depth %d seldepth %d ", depth, std::max(maxPlyReached - 1, depth));
    if (multiPv > 1) std::printf("multipv %d ", multiPvLine);
    std::fputs("score ", stdout);
    writeScore(score);
    std::printf(" nodes %" PRIu64 " nps %" PRIu64 " hashfull %d time %" PRId64, nodes, nps, tablePermille(),
                ms);
    if (const int length = legalRootLineLength(); length > 0) {
        int squares[kSquareWords];
        std::memcpy(squares, brett, sizeof squares);
        std::fputs(" pv", stdout);
        for (int i = 1; i <= length; ++i) {
            std::fputc(' ', stdout);
            writeUciMove(HVar[1][i], squares, stdout);
        }
    }
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

namespace {

// A new game has no greeting in this dialect.
void noGreeting() {}

constexpr DialectOutput kUciOutput{uciInfoLine, uciCurrmove, noGreeting};

}  // namespace

void uciLoop() {
    // The state of the input and of the options starts afresh (it is so at
    // the program's start; fuzz targets enter the dialect once per input).
    inputLines.reset();
    lineLeftOver = false;
    ownBook = true;
    bUci = 1;
    chooseDialectOutput(kUciOutput);
    setSearchInputSource(readDuringSearch);
    newUciGame();
    cmdUci();
    // The command being carried out: a search may read the next line meanwhile.
    static char commandLine[kUciLineLength];
    for (;;) {
        if (lineLeftOver) {
            lineLeftOver = false;
            std::memcpy(commandLine, leftOverLine, sizeof commandLine);
        } else if (nextLoggedLine(true)) {
            std::memcpy(commandLine, inputLine, sizeof commandLine);
        } else {
            if (inputLines.inputEnded()) endProgram();
            continue;
        }
        runUciLine(commandLine);
    }
}
