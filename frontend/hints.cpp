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
int gemerkteAntwort = 0;
int gemerktBeiHalbzug = 0;

// Depth and nodes of the search that finds a hint when there is no other:
// an answer at once, whatever the position.
constexpr int kHinweisTiefe = 5;
constexpr std::uint64_t kHinweisKnoten = 5000;

int legaleZugzahl() {
    alleZuege(brett, 1);
    legaleZuege(brett, 1);
    return zugStack[1][kMoveCount];
}

bool legalHier(int move) { return legalLineLengthHere(&move, 1) == 1; }

// The best move of a short search of the current position, limited by
// depth and nodes instead of the clock, without thinking lines; the line of the last real search, the
// limits and the score stay as they were.
int kurzeSuche() {
    static int gespeichert[kMaxPly][kMaxPly];
    std::memcpy(gespeichert, HVar, sizeof gespeichert);
    const int savedWert = wert, savedWertung = aktuelleWertung;
    const int zeitGrenze = zeitZugGrenze, tiefe = tiefeGrenze;
    const std::uint64_t knoten = knotenGrenze;
    zeitZugGrenze = 0;
    tiefeGrenze = 0;
    knotenGrenze = kHinweisKnoten;
    denkzeilenAus = true;

    killerTabellenLoeschen();
    sucheVorbereiten();
    for (int k = 0; k < kMaxPly; ++k) HVar[1][k] = 0;
    int score = wert;
    for (int d = minTiefe; d <= kHinweisTiefe; ++d) {
        score = iterationSuchen(d, score);
        if (keineZeitMehr || !tiefeLohntSich(score, d)) break;
    }
    const int move = zugStack[1][kMoveCount] > 0 ? HVar[1][1] : 0;

    denkzeilenAus = false;
    zeitZugGrenze = zeitGrenze;
    tiefeGrenze = tiefe;
    knotenGrenze = knoten;
    wert = savedWert;
    aktuelleWertung = savedWertung;
    std::memcpy(HVar, gespeichert, sizeof gespeichert);
    return move;
}

// The move for "hint": the expected reply, a book move or a searched move.
int hinweisZug() {
    if (legaleZugzahl() == 0) return 0;
    if (gemerkteAntwort != 0 && gemerktBeiHalbzug == spielzugnr && legalHier(gemerkteAntwort)) return gemerkteAntwort;
    int move = 0;
    if (buchZugSuchen(brett, &move) == 1 && move != 0) return move;
    return kurzeSuche();
}

}  // namespace

void erwarteteAntwortMerken() {
    const int n = spielzugnr;
    // HVar holds the line of the computer's last move only when that move
    // was searched (not taken from the book).
    const bool searched = n >= 2 && HVar[1][1] != 0 && spielliste[n - 2][kPlayedMove] == HVar[1][1];
    gemerkteAntwort = searched ? HVar[1][2] : 0;
    gemerktBeiHalbzug = n;
}

void hinweisGeben() {
    const int move = hinweisZug();
    if (move == 0) return;
    std::fputs("Hint: ", stdout);
    zugAusgeben(move, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void buchZuegeZeigen() {
    BuchKandidat candidates[kMaxMoves];
    int count = 0;
    if (std::FILE* book = std::fopen("schach.bin", "rb"); book != nullptr) {
        count = buchKandidaten(book, brett, candidates);
        std::fclose(book);
    }
    std::stable_sort(candidates, candidates + count,
                     [](const BuchKandidat& a, const BuchKandidat& b) { return a.weight > b.weight; });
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
