// XBoard protocol output.
#include "frontend/xboard.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "board/board.h"
#include "board/gamerecord.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "frontend/options.h"
#include "frontend/report.h"
#include "frontend/uci.h"
#include "hash/keys.h"
#include "search/computermove.h"
#include "search/searchstate.h"
#include "timectl/timecontrol.h"

int legalLineLength() {
    // A move list beyond any the search uses while it reports from its root;
    // its en-passant look goes to the game-record entry of the ply before.
    constexpr int kScratchPly = kMaxPly - 1;
    const int entry = spielzugnr + kScratchPly - 3;
    const int savedMove = spielliste[entry][kPlayedMove];
    const std::uint64_t key = hashkey, check = hashbd;
    int board[kBoardWords];
    std::memcpy(board, brett, sizeof board);
    int n = 0;
    for (int i = 1; i < kMaxPly && HVar[1][i] != 0; ++i) {
        const int before = spielzugnr >= 2 ? spielliste[spielzugnr - 2][kPlayedMove] : 0;
        spielliste[entry][kPlayedMove] = i > 1 ? HVar[1][i - 1] : before;
        alleZuege(board, kScratchPly);
        legaleZuege(board, kScratchPly);
        const int* list = zugStack[kScratchPly];
        if (std::find(list + 1, list + 1 + list[kMoveCount], HVar[1][i]) == list + 1 + list[kMoveCount]) break;
        zugAusfuehren(board, HVar[1][i]);
        ++n;
    }
    spielliste[entry][kPlayedMove] = savedMove;
    hashkey = key;
    hashbd = check;
    return n;
}

void variationAusgeben(std::FILE* stream) {
    const int n = legalLineLength();
    zugAusgeben(n > 0 ? HVar[1][1] : 0, stream);
    std::fputc(' ', stream);
    for (int i = 2; i <= n; ++i) {
        zugAusgeben(HVar[1][i], stream);
        std::fputc(' ', stream);
    }
}

void zugAusgeben(int move, std::FILE* stream) {
    if (move == 0) {
        std::fputs("    ", stream);
        return;
    }
    std::fputc(move / 1000 + 95, stream);
    std::fputc((move % 1000) / 100 + 48, stream);
    std::fputc((move % 100) / 10 + 95, stream);
    std::fputc(move % 10 + 48, stream);
}

void denkZeile(int depth, int score) {
    if (bUci) {
        uciInfoZeile(depth, score);
        return;
    }
    std::printf(" %2d ", depth);
    std::printf("%6d ", score);
    std::printf("%4ld ", static_cast<long>(elapsedTenths() * 10));
    std::printf("%8ld   ", static_cast<long>(varianten));
    if (bPondering) {
        std::fputc('(', stdout);
        zugAusgeben(ponderMove, stdout);
        std::fputs(") ", stdout);
    }
    variationAusgeben(stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void zugAnsagen(int move) {
    std::printf("%d. ... ", (spielzugnr + 1) / 2);
    zugAusgeben(move, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void mattMelden(int score, int side) {
    const bool mate = score == 9998 || score == -9998;
    if (mate && side == 1) std::puts("1-0 {White mates}");
    if (mate && side == -1) std::puts("0-1 {Black mates}");
    std::fflush(stdout);
}

void xboardBanner() { std::fputs("\nMorvik V0.5.14a\n\nXBoard-Version\n\nSettings:\n---------\n", stdout); }

void featureZeilen() {
    std::puts("feature analyze=0");
    std::puts("feature nps=0");
    std::puts("feature myname=\"Morvik 0.5.14a\"");
    std::puts("feature option=\"ELO-Setting -check 0\"");
    std::puts("feature option=\"ELO-Value -slider 2200 1100 2200\"");
    std::puts("feature done=1");
    std::fflush(stdout);
}

void kibitzGruss() {
    if (bUci) return;
    std::printf("kibitz Hello from %s experimental!\n", "Morvik V0.5.14a");
    std::fflush(stdout);
}

void stellungAbgelehntMelden() {
    std::puts("tellusererror Illegal position");
    std::fflush(stdout);
}
