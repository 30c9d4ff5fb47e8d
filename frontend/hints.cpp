// The hint and the book moves of the current position.
#include "frontend/hints.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "board/board.h"
#include "board/gamerecord.h"
#include "board/movegen.h"
#include "book/probe.h"
#include "frontend/report.h"
#include "frontend/xboard.h"
#include "search/computermove.h"
#include "search/nodemoves.h"
#include "search/ordering.h"
#include "search/searchstate.h"
#include "timectl/timecontrol.h"

namespace {

// The reply the last search expected, and the half-move it is the answer of.
int rememberedReply = 0;
int rememberedAtHalfMove = 0;

// Depth and nodes of the search that finds a hint when there is no other:
// an answer at once, whatever the position.
constexpr int kHintDepth = 5;
constexpr std::uint64_t kHintNodes = 5000;

int legalMoveCount() {
    alleZuege(brett, 1);
    legaleZuege(brett, 1);
    return zugStack[1][kMoveCount];
}

bool isLegalHere(int move) { return legalLineLengthHere(&move, 1) == 1; }

// The best move of a short search of the current position, limited by
// depth and nodes instead of the clock, without thinking lines; the line of the last real search, the
// limits and the score stay as they were.
int shortSearch() {
    static int savedLines[kMaxPly][kMaxPly];
    std::memcpy(savedLines, HVar, sizeof savedLines);
    const int savedScore = wert, savedEvaluation = aktuelleWertung;
    const int timeLimit = zeitZugGrenze, depthLimit = tiefeGrenze;
    const std::uint64_t nodeLimit = knotenGrenze;
    zeitZugGrenze = 0;
    tiefeGrenze = 0;
    knotenGrenze = kHintNodes;
    thinkingLinesOff = true;

    const SearchEntries entries(spielzugnr - 1);
    killerTabellenLoeschen();
    sucheVorbereiten();
    for (int k = 0; k < kMaxPly; ++k) HVar[1][k] = 0;
    int score = wert;
    for (int d = minTiefe; d <= kHintDepth; ++d) {
        score = iterationSuchen(d, score);
        if (keineZeitMehr || !tiefeLohntSich(score, d)) break;
    }
    const int move = zugStack[1][kMoveCount] > 0 ? HVar[1][1] : 0;

    thinkingLinesOff = false;
    zeitZugGrenze = timeLimit;
    tiefeGrenze = depthLimit;
    knotenGrenze = nodeLimit;
    wert = savedScore;
    aktuelleWertung = savedEvaluation;
    std::memcpy(HVar, savedLines, sizeof savedLines);
    entries.restore();
    return move;
}

// The move for "hint": the expected reply, a book move or a searched move.
int hintMove() {
    if (legalMoveCount() == 0) return 0;
    if (rememberedReply != 0 && rememberedAtHalfMove == spielzugnr && isLegalHere(rememberedReply))
        return rememberedReply;
    int move = 0;
    if (buchZugSuchen(brett, &move) == 1 && move != 0) return move;
    return shortSearch();
}

}  // namespace

void rememberExpectedReply() {
    const int n = spielzugnr;
    // HVar holds the line of the computer's last move only when that move
    // was searched (not taken from the book).
    const bool searched = n >= 2 && HVar[1][1] != 0 && spielliste[n - 2][kPlayedMove] == HVar[1][1];
    rememberedReply = searched ? HVar[1][2] : 0;
    rememberedAtHalfMove = n;
}

void giveHint() {
    const int move = hintMove();
    if (move == 0) return;
    std::fputs("Hint: ", stdout);
    zugAusgeben(move, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void showBookMoves() {
    BookCandidate candidates[kMaxMoves];
    int count = 0;
    if (std::FILE* book = std::fopen("schach.bin", "rb"); book != nullptr) {
        count = bookCandidates(book, brett, candidates);
        std::fclose(book);
    }
    std::stable_sort(candidates, candidates + count,
                     [](const BookCandidate& a, const BookCandidate& b) { return a.weight > b.weight; });
    long double total = 0;
    for (int i = 0; i < count; ++i) total += static_cast<long double>(candidates[i].weight);
    if (count == 0) std::puts("\tno book moves");
    for (int i = 0; i < count; ++i) {
        std::fputc('\t', stdout);
        zugAusgeben(candidates[i].move, stdout);
        const long double share = total > 0 ? 100 * static_cast<long double>(candidates[i].weight) / total : 0;
        std::printf(" %lld (%.0Lf%%)\n", static_cast<long long>(candidates[i].weight), share);
    }
    std::puts("");
    std::fflush(stdout);
}
