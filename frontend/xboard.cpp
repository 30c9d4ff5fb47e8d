// XBoard protocol output.
#include "frontend/xboard.h"

#include <cstdio>

#include "board/gamerecord.h"
#include "frontend/options.h"
#include "frontend/report.h"
#include "search/computermove.h"
#include "search/nodemoves.h"
#include "search/searchstate.h"
#include "search/threads.h"
#include "timectl/timecontrol.h"

// Formats search and game state from shared globals as XBoard text. Moves pass through
// zugAusgeben, and both it and writeVariation leave newline and flush to their caller. The
// protocol lines flush stdout themselves, since a GUI reads through a pipe, where output would
// otherwise wait in the buffer. statusLine depends on rememberRootMoveNumber having stored the
// current root move first.
void writeVariation(std::FILE* stream) {
    const int length = legalRootLineLength();
    zugAusgeben(length > 0 ? HVar[1][1] : 0, stream);
    std::fputc(' ', stream);
    for (int i = 2; i <= length; ++i) {
        zugAusgeben(HVar[1][i], stream);
        std::fputc(' ', stream);
    }
}

// A move is four decimal digits: from file, from rank, to file, to rank. File digits start at 2
// for 'a', hence the 95: 5254 gives 5 + 95 = 'd', '2', 'd', '4', so "d2d4".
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

// xboardThinkingLine does not test this flag; whoever calls it has to.
bool thinkingLinesOff = false;

namespace {

// The number in the root list of the root move being searched.
int rootMoveNumber = 0;

}  // namespace

void rememberRootMoveNumber(int number, int) { rootMoveNumber = number; }

void statusLine() {
    const int total = zugStack[1][kMoveCount];
    // Clamped so that a number beyond the list's count never shows as negative: 30 moves at number
    // 12 leave 18.
    const int left = total - rootMoveNumber > 0 ? total - rootMoveNumber : 0;
    std::printf("stat01: %ld %llu %d %d %d\n", static_cast<long>(elapsedTenths() * 10),
                static_cast<unsigned long long>(varianten), aktRechenTiefe, left, total);
    std::fflush(stdout);
}

void xboardThinkingLine(int depth, int score) {
    std::printf(" %2d ", depth);
    std::printf("%6d ", score);
    std::printf("%4ld ", static_cast<long>(elapsedTenths() * 10));
    std::printf("%8ld   ", static_cast<long>(searchNodes()));
    if (bPondering) {
        std::fputc('(', stdout);
        zugAusgeben(ponderMove, stdout);
        std::fputs(") ", stdout);
    }
    writeVariation(stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void zugAnsagen(int move) {
    // Two half-moves share a number: spielzugnr 1 and 2 both give 1, 3 gives 2.
    std::printf("%d. ... ", (spielzugnr + 1) / 2);
    zugAusgeben(move, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void mattMelden(int score, int side) {
    // Only the exact scores 9998 and -9998 announce a mate; the winner comes from `side`, not from
    // the sign.
    const bool mate = score == 9998 || score == -9998;
    if (mate && side == 1) std::puts("1-0 {White mates}");
    if (mate && side == -1) std::puts("0-1 {Black mates}");
    std::fflush(stdout);
}

void xboardBanner() { std::fputs("\nMorvik V0.5.14a\n\nXBoard-Version\n\nSettings:\n---------\n", stdout); }

void featureLines() {
    std::puts("feature analyze=1 ping=1 setboard=1");
    std::puts("feature nps=0");
    std::puts("feature myname=\"Morvik 0.5.14a\"");
    std::puts("feature option=\"ELO-Setting -check 0\"");
    std::puts("feature option=\"ELO-Value -slider 2200 1100 2200\"");
    std::puts("feature smp=1 memory=1");
    // Must stay last: done=1 tells XBoard that no more features follow.
    std::puts("feature done=1");
    std::fflush(stdout);
}

void kibitzGreeting() {
    std::printf("kibitz Hello from %s experimental!\n", "Morvik V0.5.14a");
    std::fflush(stdout);
}

void reportPositionRefused() {
    std::puts("tellusererror Illegal position");
    std::fflush(stdout);
}
