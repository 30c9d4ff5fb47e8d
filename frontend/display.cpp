// What the search and the time control show on the console screen.
#include "frontend/display.h"

#include <algorithm>
#include <cstdio>

#include "frontend/console.h"
#include "frontend/options.h"
#include "hash/ttable.h"
#include "search/computermove.h"
#include "search/nodemoves.h"
#include "search/searchstate.h"

long tableFill(std::uint64_t inserts) {
    const long p = ttblszHalbe == 0 ? 0 : static_cast<long>(inserts * 100 / ttblszHalbe);
    return p < 100 ? p : 99;
}

namespace {

// Three extension counters on one row, at columns 40, 53 and 66.
void extensionsRow(int row, const char* const names[3], int first) {
    for (int i = 0; i < 3; ++i) {
        setCursor(40 + 13 * i, row);
        if (i == 0) clearToEndOfLine();
        std::printf("%s: %ld", names[i], static_cast<long>(extensionCount[first + i]));
    }
}

}  // namespace

void showStatisticsBlock(const TimeStatistics& s) {
    setCursor(40, 1);
    clearToEndOfLine();
    writeFormatted("Z\x81" "ge:  %d/%d  Zeit:  %lu/%lu s | %lu", s.moveNumber, s.movesPerPeriod, s.usedSeconds,
                  s.totalSeconds, s.thisMoveSeconds);
    setCursor(40, 2);
    clearToEndOfLine();
    std::printf("Normal: %lu  Puffer: %lu  Gesamt: %lu", s.normal, s.bufferSeconds, s.remainingSeconds);
    setCursor(40, 3);
    clearToEndOfLine();
    std::printf("V: %ld  V/sec: %lu\n", s.nodeLimit, s.nodesPerSecond);
    setCursor(40, 4);
    clearToEndOfLine();
    std::printf("n: %ld e: %ld q: %ld\n", static_cast<long>(nVarianten), static_cast<long>(eVarianten),
                static_cast<long>(qVarianten));
    static const char* const kRows[3][3] = {{"CE1", "CE3", "ORE"}, {"CNK", "CQR", "HRC"}, {"PPT", "MAT", "DEE"}};
    for (int r = 0; r < 3; ++r) extensionsRow(6 + r, kRows[r], 3 * r);
    setCursor(40, 10);
    clearToEndOfLine();
    std::printf("HW: %02ld%%", tableFill(nHashInsW));
    setCursor(49, 10);
    std::printf("HB: %02ld%%", tableFill(nHashInsB));
    setCursor(59, 10);
    std::printf("HW: %ldK HB: %ldK\n", static_cast<long>(nHashHitsW / 1000), static_cast<long>(nHashHitsB / 1000));
}

// The principal variation on row 23 from column 9: while pondering it starts
// with the expected move in parentheses, so that the line begins at the
// position on the board. The row is cleared to its end instead of with blanks
// and holds as many moves as the terminal's width leaves room for (at most
// 31), so that nothing wraps onto the next row.
void showPrincipalVariation() {
    setCursor(9, 23);
    clearToEndOfLine();
    setColours(40, 37);
    int room = terminalColumns() - 9;
    if (bPondering && ponderMove != 0) {
        std::fputc('(', stdout);
        zugAusgeben(ponderMove, stdout);
        std::fputs(") ", stdout);
        room -= 7;
    }
    const int legal = legalRootLineLength();
    const int moves = std::min({31, room / 5, legal});
    zugAusgeben(legal > 0 ? HVar[1][1] : 0, stdout);
    std::fputc(' ', stdout);
    for (int i = 2; i <= moves; ++i) {
        zugAusgeben(HVar[1][i], stdout);
        std::fputc(' ', stdout);
    }
}

void showDepth(int depth) {
    setCursor(1, 22);
    std::printf("Tiefe: %2d\n", depth);
}

void showFailMark(const char* mark) {
    setCursor(11, 22);
    std::printf("%s", mark);
}

void showRootMoveNumber(int number) {
    setCursor(13, 22);
    std::printf("(%2d)\n", number);
}

void showRootMove(int move) {
    setCursor(20, 22);
    zugAusgeben(move, stdout);
}
