// The computer's move and pondering.
#include "search/computermove.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board/board.h"
#include "board/gamerecord.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "board/notation.h"
#include "board/scores.h"
#include "book/probe.h"
#include "eval/nodeeval.h"
#include "frontend/game.h"
#include "frontend/options.h"
#include "frontend/report.h"
#include "hash/keys.h"
#include "hash/ttable.h"
#include "search/alphabeta.h"
#include "search/nodemoves.h"
#include "search/ordering.h"
#include "search/rootmoves.h"
#include "search/searchstate.h"
#include "search/strength.h"
#include "search/threads.h"
#include "timectl/interrupt.h"
#include "timectl/timecontrol.h"

int letzteTiefeScore[2] = {0, 0};
int rechentiefe = 4;
int minTiefe = 2;
int maxtiefeAdd = 35;
int maxtiefe = 39;
int wert = 0;
int ponderMove = 0;
int multiPv = 1;
int multiPvLine = 1;
int mateLimit = 0;
bool moveWithdrawn = false;

namespace {

constexpr int kLastBookHalfMove = 40;
constexpr int kAspirationWindow = 30;
constexpr int kNoScore = -kInfinity;
constexpr int kScoreWithoutMove = -8000;
constexpr int kMatedScore = kMateValue - 2;
constexpr int kReusedLine = 37;
constexpr int kClearedLine = 40;
constexpr int kMaxIterationDepth = kMaxPly - 1;

int* rootList() { return zugStack[1]; }

void resetRootValues() {
    for (int i = 201; i <= 399; ++i) rootList()[i] = kNoScore;
}

// The log line of the computer's move for `mover`.
void logComputerMove(int move, int mover) {
    if (!bLogFile || pLogFile == nullptr) return;
    logMoveNumber(pLogFile, mover, spielzugnr);
    zugAusgeben(move, pLogFile);
    std::fputs(" (computer move)\n\n", pLogFile);
}

// Appends the opening line played so far to "bookline.out".
void appendBookLine() {
    std::FILE* f = std::fopen("bookline.out", "a+");
    if (f == nullptr) return;
    for (int i = 0; i < eroeffnungszugnr; ++i) {
        zugAusgeben(eroeffnungszuege[i], f);
        std::fputc(' ', f);
    }
    std::fputc('\n', f);
    std::fclose(f);
}

bool wholeGameWasBook() {
    for (int i = 0; i < eroeffnungszugnr; ++i)
        if (eroeffnungszuege[i] == 0) return false;
    return true;
}

void showMyMove(int move) {
    textAn(40, 14, "Mein Zug: ");
    zugAusgeben(move, stdout);
}

void playBookMove(int m) {
    startMoveClock();
    accountMoveTime();
    partieZugAusfuehren(brett, m, 0);
    if (bPondering) return;
    if (bUci) {
        // The UCI dialect answers with its own line.
    } else if (bXBoard) {
        zugAnsagen(m);
        std::fputs("tellics whisper bookmove\n", stdout);
        std::fflush(stdout);
    } else {
        showMyMove(m);
    }
    logComputerMove(m, -brett[kSideToMove]);
}

// The score of an iteration that time cut short.
int scoreOfInterruptedIteration(int prev) {
    const int count = rootList()[kMoveCount];
    int best = kNoScore;
    for (int i = 1; i <= count; ++i)
        if (rootList()[kMoveValues + i] > best) best = rootList()[kMoveValues + i];
    if (best == kNoScore) {
        rootList()[kMoveValues + 1] = prev;
        return prev;
    }
    if (best < prev && rootList()[kMoveValues + 1] == kNoScore && count > 1) return prev;
    return best;
}

int rootMovesScoring(int score) {
    int n = 0;
    for (int i = 1; i <= rootList()[kMoveCount]; ++i)
        if (rootList()[kMoveValues + i] == score) ++n;
    return n;
}

void whisperDepthAndScore() {
    const int a = std::abs(wert);
    std::printf(wert < 0 ? "tellics whisper depth: %d, score: -%02d.%02d\n" : "tellics whisper depth: %d, score: +%02d.%02d\n",
                rechentiefe, a / 100, a % 100);
    std::fflush(stdout);
}

// Announces and makes the chosen move.
void announceAndMake(int move, int sideToMove) {
    if (bUci) {
        // The UCI dialect answers with its own line once the search is over.
        if (bLogFile && pLogFile != nullptr) writeStatisticsLines(pLogFile);
        zugAusfuehren(brett, move);
    } else if (bXBoard) {
        zugAnsagen(move);
        if (bLogFile && pLogFile != nullptr) writeStatisticsLines(pLogFile);
        if (std::abs(wert) == kMatedScore && move != 0) mattMelden(wert, sideToMove);
        zugAusfuehren(brett, move);
        whisperDepthAndScore();
    } else {
        showMyMove(move);
        writeFormatted("      Wert: %d     \n", wert);
        zugAusfuehren(brett, move);
        char line[64];
        std::snprintf(line, sizeof line, "max. Stellungswert: %d       ", maxStell);
        textAn(40, 16, line);
    }
    logComputerMove(move, sideToMove);
}

// True when `move` is a legal move of the position on brett; the legal
// moves are left in the ply-1 list.
bool legalOnBoard(int move) {
    alleZuege(brett, 1);
    legaleZuege(brett, 1);
    for (int i = 1; i <= zugStack[1][kMoveCount]; ++i)
        if (zugStack[1][i] == move) return true;
    return false;
}

// Steps of the search phase after the iterations: book the time, choose,
// announce, make and record the move.
void finishSearchedMove() {
    // The game went on without this move: nothing of it is booked or played.
    if (moveWithdrawn) return;
    keepLegalRootLine(brett);
    accountMoveTime();
    if (outOfTimeInTree() && !bHashClearBetweenMoves) clearTables();
    if (!bXBoard) {
        textAn(9, 23, "");
        setColours(40, 37);
    }
    const int scoring = rootMovesScoring(wert);
    if (!bXBoard) showPrincipalVariation();

    // A position without a legal move (mate or stalemate) gets no move.
    if (rootList()[kMoveCount] == 0) return;

    int move;
    if (HVar[1][1] != 0) {
        move = HVar[1][1];
        wert = aktuelleWertung;
    } else {
        // No root move finished. A root drawn by repetition or the fifty-move
        // rule returns before it generates its moves, so the list may hold
        // moves that leave the king attacked, or those of an earlier
        // position: the first root move is taken only if it is legal here.
        const int first = rootList()[1];
        const bool firstIsLegal = legalOnBoard(first);
        if (rootList()[kMoveCount] == 0) return;
        move = firstIsLegal ? first : rootList()[1];
        HVar[1][1] = move;
    }
    if (wert == kNoScore) wert = kScoreWithoutMove;
    letzteTiefeScore[0] = rechentiefe;
    letzteTiefeScore[1] = wert;
    if (bAnalysisToFile) writeAnalysisLine(pAnalysisFileOut, aktRechenTiefe, wert);
    if (bLogFile && pLogFile != nullptr) writeAnalysisLine(pLogFile, aktRechenTiefe, wert);
    if (bXBoard) denkZeile(aktRechenTiefe, wert);
    const int n = spielzugnr;
    spielliste[n - 1][kPlayedMove] = move;
    halbzugZaehlerSetzen(n - 1, brett, move);

    const int sideToMove = brett[kSideToMove];
    if ((wert > -kInfinity || scoring >= 1) && !bPondering) announceAndMake(move, sideToMove);

    stellungSpeichern(n, brett);
    spielliste[n][kPlayedMove] = 0;
    spielliste[n - 1][kMoveScore] = wert;
}

// The lines 2 .. multiPv of iteration d, each the best line among the root
// moves that the lines before it did not begin with. Line 1 (the iteration's
// own) stays what the search plays and deepens: its line, score and root
// list are put back afterwards. A line cut short by the clock is dropped.
void searchFurtherLines(int d) {
    if (keineZeitMehr) return;
    static int firstLines[kMaxPly][kMaxPly];
    static int firstRootList[kMoveListInts];
    std::memcpy(firstLines, HVar, sizeof firstLines);
    std::memcpy(firstRootList, rootList(), sizeof firstRootList);
    const int firstScore = aktuelleWertung;
    const int lines = std::min(multiPv, rootList()[kMoveCount]);
    const int side = brett[kSideToMove];
    excludeRootMove(HVar[1][1]);
    for (multiPvLine = 2; multiPvLine <= lines; ++multiPvLine) {
        bisherBestenNehmen = 0;
        resetRootValues();
        rootSearch(brett, side, d, -kInfinity, kInfinity, kPvNode);
        if (keineZeitMehr || HVar[1][1] == 0) break;
        excludeRootMove(HVar[1][1]);
    }
    clearExcludedRootMoves();
    multiPvLine = 1;
    std::memcpy(HVar, firstLines, sizeof firstLines);
    std::memcpy(rootList(), firstRootList, sizeof firstRootList);
    aktuelleWertung = firstScore;
}

void searchMove() {
    const SearchEntries entries(spielzugnr - 1);
    sucheVorbereiten();
    if (!bXBoard)
        for (int row = 5; row <= 13; ++row) textAn(40, row, "");
    startHelperSearch(helperDeepening);
    for (int d = minTiefe;; ++d) {
        wert = iterationSuchen(d, wert);
        if (multiPv > 1) searchFurtherLines(d);
        if (!timeForNextIteration() || (bReduceStrength && d >= eloMaxtiefeFullwidth)) break;
        if (tiefeGrenze > 0 && d >= tiefeGrenze) break;
        if (mateLimit > 0 && wert >= kMateValue - 2 * mateLimit) break;
        // With one move per period only the clock check inside the tree ends
        // the deepening; a root that searches no move (drawn by repetition)
        // never reaches it. No line is longer than the ply tables.
        if (d >= kMaxIterationDepth) break;
        if (!tiefeLohntSich(wert, d)) break;
    }
    stopHelperSearch();
    // The move the search plays is entered afresh; without one, the entries
    // are the game's again.
    entries.restore();
    finishSearchedMove();
}

}  // namespace

void sucheVorbereiten() {
    varianten = nVarianten = eVarianten = qVarianten = 0;
    maxPlyReached = 0;
    for (auto& c : extensionCount) c = 0;
    startMoveClock();
    if (spielzugnr >= 2 && spielliste[spielzugnr - 2][kPlayedMove] == HVar[1][2]) {
        for (int k = 1; k <= kReusedLine; ++k) HVar[1][k] = HVar[1][k + 2];
    } else {
        for (int k = 0; k < kClearedLine; ++k) HVar[1][k] = 0;
    }
    clearHistory();
    nFailHighReductionCount = nHistoryPruningCount = nHistoryResearches = nHistoryReductionCount = 0;
    wert = kNoScore;
    resetRootValues();
}

int iterationSuchen(int d, int prev) {
    if (!bXBoard) showDepth(d);
    aktRechenTiefe = rechentiefe = d;
    bisherBestenNehmen = 1;
    resetRootValues();
    const int side = brett[kSideToMove];
    int score;
    if (d == minTiefe) {
        score = rootSearch(brett, side, d, -kInfinity, kInfinity, kPvNode);
    } else {
        score = rootSearch(brett, side, d, prev - kAspirationWindow, prev + kAspirationWindow, kPvNode);
        if (score <= prev - kAspirationWindow || score >= prev + kAspirationWindow) {
            bisherBestenNehmen = 1;
            score = rootSearch(brett, side, d, -kInfinity, kInfinity, kPvNode);
        }
    }
    if (keineZeitMehr) score = scoreOfInterruptedIteration(prev);
    if (!bXBoard) showScore(aktuelleWertung);
    return score;
}

namespace {

// One iteration of a helper: the main thread's iteration without its output.
int helperIteration(int d, int prev, bool firstDepth) {
    aktRechenTiefe = d;
    bisherBestenNehmen = 1;
    resetRootValues();
    const int side = brett[kSideToMove];
    if (firstDepth) return rootSearch(brett, side, d, -kInfinity, kInfinity, kPvNode);
    const int score = rootSearch(brett, side, d, prev - kAspirationWindow, prev + kAspirationWindow, kPvNode);
    if (score > prev - kAspirationWindow && score < prev + kAspirationWindow) return score;
    bisherBestenNehmen = 1;
    return rootSearch(brett, side, d, -kInfinity, kInfinity, kPvNode);
}

}  // namespace

void helperDeepening(int id) {
    nVarianten = eVarianten = qVarianten = 0;
    for (auto& c : extensionCount) c = 0;
    nFailHighReductionCount = nHistoryPruningCount = nHistoryResearches = nHistoryReductionCount = 0;
    startHelperClockChecks();
    killerTabellenLoeschen();
    clearHistory();
    const int first = minTiefe + (id % 2);
    int score = kNoScore;
    for (int d = first; d < kMaxIterationDepth; ++d) {
        score = helperIteration(d, score, d == first);
        if (keineZeitMehr || !tiefeLohntSich(score, d)) break;
    }
}

bool tiefeLohntSich(int score, int d) {
    // Without a legal move (mate or stalemate) there is nothing deeper to search.
    if (rootList()[kMoveCount] == 0) return false;
    const int a = std::abs(score);
    return a <= kMateScoreLimit || kMateValue - a >= d;
}

void computerZug() {
    bool bookMove = false;
    moveWithdrawn = false;
    periodMoveFromGame();
    if (eroeffnung && eroeffnungszugnr <= kLastBookHalfMove) {
        int m = 0;
        buchZugSuchen(brett, &m);
        eroeffnungszuege[eroeffnungszugnr] = m;
        if (m != 0) {
            playBookMove(m);
            bookMove = true;
        } else if (eroeffnungszugnr == 0 || wholeGameWasBook()) {
            appendBookLine();
        }
    } else if (eroeffnungszugnr > kLastBookHalfMove) {
        eroeffnung = 0;
    }
    killerTabellenLoeschen();
    if (!bookMove) searchMove();
    // A ponder search plays the guessed reply on the board; the screen keeps
    // the real position, which is drawn again after the computer's own move.
    if (!bXBoard && !bPondering) brettZeichnen(brett);
}

void ponder() {
    const int m = HVar[1][2];
    // The ponder search plays one half-move ahead of the game.
    if (spielzugnr + 1 + kMaxPly >= kGameRecordEntries) return;
    if (m == 0 || !legalOnBoard(m)) return;
    const std::uint64_t key = hashkey, check = hashbd;
    int savedBoard[kBoardWords];
    std::memcpy(savedBoard, brett, sizeof savedBoard);
    const SearchEntries entries(spielzugnr - 1);

    // Only a SIGINT that comes from now on announces the opponent's move.
    bUnterbrechungErhalten = 0;
    partieZugAusfuehren(brett, m, 0);
    spielliste[spielzugnr][kMoveScore] = 0;
    ++spielzugnr;
    ponderMove = m;
    bPondering = 1;
    computerZug();
    bPondering = 0;
    ponderMove = 0;
    --spielzugnr;

    hashbd = check;
    hashkey = key;
    std::memcpy(brett, savedBoard, sizeof savedBoard);
    entries.restore();
}
