// The log file, the analysis line and the statistics lines.
#include "frontend/logs.h"

#include <cstdlib>
#include <unistd.h>

#include "board/board.h"
#include "board/gamerecord.h"
#include "frontend/display.h"
#include "frontend/options.h"
#include "frontend/report.h"
#include "frontend/xboard.h"
#include "hash/learnfile.h"
#include "hash/ttable.h"
#include "search/ordering.h"
#include "search/searchstate.h"
#include "search/threads.h"
#include "timectl/timecontrol.h"

// Writes the game transcript to pLogFile, and the analysis and statistics lines to whatever stream
// the caller passes. createLogFile opens the transcript, and the functions that add to it write
// only while bLogFile is set and pLogFile is open, so a failed creation silences them. Move
// numbers are worked out from the mover and the half-move counter, and the statistics are read
// from the search and hash counters without changing them.
std::FILE* pLogFile = nullptr;
int bAnalysisToFile = 0;
std::FILE* pAnalysisFileIn = nullptr;
std::FILE* pAnalysisFileOut = nullptr;

void createLogFile() {
    // The name is made and the file created in one exclusive step, so no other
    // file of that name can be opened in its place.
    char name[] = "morvik-XXXXXX.log";
    // The 4 is the length of the ".log" suffix; mkstemps overwrites the six X in place, so name
    // has to be a writable array.
    const int fd = mkstemps(name, 4);
    if (fd >= 0) pLogFile = fdopen(fd, "w+");
    if (pLogFile == nullptr) {
        // When fdopen fails, the descriptor still belongs to this function and would leak if it
        // were not closed here.
        if (fd >= 0) close(fd);
        bLogFile = 0;
    }
}

void logInput(const char* line) {
    if (!bLogFile || pLogFile == nullptr) return;
    std::fprintf(pLogFile, "%s\n", line);
}

// Half-moves 1 and 3 of White give 1 and 2, as do half-moves 2 and 4 of Black. In a record that
// Black starts, Black's half-move 1 gives 1 and White's half-move 2 gives 2.
int fullMoveNumber(int mover, int halfMove) { return mover == kWhite ? halfMove / 2 + 1 : (halfMove + 1) / 2; }

void logMoveNumber(std::FILE* stream, int mover, int halfMove) {
    std::fprintf(stream, mover == kWhite ? "\n%d. " : "\n%d. ... ", fullMoveNumber(mover, halfMove));
}

void logOpponentMove(int move) {
    if (!bLogFile || pLogFile == nullptr) return;
    // The mover is read from brett, so this has to run while the opponent is still the side to
    // move there.
    logMoveNumber(pLogFile, brett[kSideToMove], spielzugnr);
    zugAusgeben(move, pLogFile);
    std::fputs(" (opponent's move)\n\n", pLogFile);
}

void writeAnalysisLine(std::FILE* stream, int depth, int score) {
    std::fprintf(stream, "Tiefe %d: ", depth);
    writeVariation(stream);
    std::fprintf(stream, "  => Wert: %d", score);
    std::fprintf(stream, "  => Zeit: %ld\n", static_cast<long>(elapsedTenths() / 10));
}

namespace {

long thousands(std::uint64_t n) { return static_cast<long>(n / 1000); }

}  // namespace

void writeStatisticsLines(std::FILE* s) {
    // The nodes of every search thread; the other counters are the main thread's.
    const std::uint64_t nodes = searchNodes();
    // The factor 10 treats gesamtZeitMinuten as tenths of a second, despite its name: 50000 nodes
    // at a value of 25 give 20000 per second. Zero is caught first to avoid a division by zero.
    const unsigned long perSecond =
        gesamtZeitMinuten == 0 ? 0 : static_cast<unsigned long>(nodes * 10 / static_cast<unsigned>(gesamtZeitMinuten));
    std::fprintf(s, "V: %ld  V/sec: %lu\n", static_cast<long>(nodes), perSecond);
    if (searchThreads() > 1) std::fprintf(s, "threads: %d\n", searchThreads());
    std::fprintf(s, "n: %ld e: %ld q: %ld\n", static_cast<long>(nVarianten), static_cast<long>(eVarianten),
                 static_cast<long>(qVarianten));
    // The position of a name is its index in extensionCount, so both must keep the same order.
    static const char* const kNames[kExtensionRules] = {"CE1", "CE3", "ORE", "CNK", "CQR", "HRC", "PPT", "MAT", "DEE"};
    for (int i = 0; i < kExtensionRules; ++i)
        std::fprintf(s, i % 3 == 2 ? "%s: %ld\n" : "%s: %ld  ", kNames[i], static_cast<long>(extensionCount[i]));
    std::fprintf(s, "History reductions: %ld ", static_cast<long>(nHistoryReductionCount));
    std::fprintf(s, "History researches: %ld\n", static_cast<long>(nHistoryResearches));
    std::fprintf(s, "History prunings: %ld ", static_cast<long>(nHistoryPruningCount));
    std::fprintf(s, "Fail-High reductions: %ld\n", static_cast<long>(nFailHighReductionCount));
    // HW and HB appear twice: here as the table's fill in percent, on the next line as hits in
    // thousands.
    std::fprintf(s, "HW: %02ld%%  ", tableFill(nHashInsW));
    std::fprintf(s, "HB: %02ld%%  ", tableFill(nHashInsB));
    std::fprintf(s, "HW: %ldK HB: %ldK , Unresolved Collisions: %ldK\n", thousands(nHashHitsW), thousands(nHashHitsB),
                 thousands(nTTableUnresolvedCollisions));
    std::fprintf(s, "ECInsW: %ldK ECInsB: %ldK ECHitsW: %ldK ECHitsB: %ldK \n", thousands(nECacheInsW),
                 thousands(nECacheInsB), thousands(nECacheHitsW), thousands(nECacheHitsB));
    std::fprintf(s, "Learnfile inserts: %ld, Learnfile hits: %ld, Unresolved Collisions: %ld\n",
                 static_cast<long>(nFTableInsW + nFTableInsB), static_cast<long>(nFTableHitsW + nFTableHitsB),
                 static_cast<long>(nFTableUnresolvedCollisions));
}
