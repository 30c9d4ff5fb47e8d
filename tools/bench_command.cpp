// bench [DEPTH] [--threads N]: searches a fixed list of positions to a fixed
// iteration depth with the default settings and a fresh table per position.
// The total node count is the signature of the search: it changes only when
// the search's behaviour changes. With --threads the search uses N threads;
// each position's line then gives the nodes of all threads, the move, the
// time in milliseconds and the nodes of the main thread.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board/board.h"
#include "board/fen.h"
#include "board/movegen.h"
#include "board/notation.h"
#include "eval/nodeeval.h"
#include "frontend/options.h"
#include "frontend/startup.h"
#include "hash/keys.h"
#include "hash/ttable.h"
#include "search/computermove.h"
#include "search/ordering.h"
#include "search/searchstate.h"
#include "search/threads.h"
#include "timectl/timecontrol.h"
#include "tools/toolcommands.h"

namespace {

// Parses the depth and thread arguments, prepares the engine once, then takes the positions one
// after another through the same reset, search and print steps and closes with a total line. The
// engine state is global: brett holds the position, and HVar and letzteTiefeScore are set here
// before the search uses them, so the resets must come before searchToDepth. The engine is given a
// clock that stands still, while the reported times come from steady_clock. Standard output is
// muted around the search alone, so the result lines still appear.
constexpr int kDefaultBenchDepth = 8;
constexpr int kMaxBenchDepth = 30;

// Openings, middlegames, endgames and tactical positions.
constexpr const char* kBenchPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3",
    "rnbqkb1r/pp1p1ppp/4pn2/2p5/2PP4/2N5/PP2PPPP/R1BQKBNR w KQkq - 0 4",
    "rnbqk2r/ppp1bppp/4pn2/3p2B1/2PP4/2N5/PP2PPPP/R2QKBNR w KQkq - 4 5",
    "r1bqkb1r/pp3ppp/2nppn2/8/3NP3/2N5/PPP2PPP/R1BQKB1R w KQkq - 0 6",
    "r1bq1rk1/pp2ppbp/2np1np1/8/3NP3/2N1BP2/PPPQ2PP/R3KB1R w KQ - 3 9",
    "r2q1rk1/ppp2ppp/2n1bn2/2bpp3/4P3/2PP1NP1/PP1NQPBP/R1B2RK1 w - - 0 9",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "r3r1k1/2p2ppp/p1p1bn2/8/1q2P3/2NPQN2/PPP3PP/R4RK1 b - - 2 15",
    "r1bbk1nr/pp3p1p/2n5/1N4p1/2Np1B2/8/PPP2PPP/2KR1B1R w kq - 0 13",
    "r1bq1rk1/ppp1nppp/4n3/3p3Q/3P4/1BP1B3/PP1N2PP/R4RK1 w - - 1 16",
    "4r1k1/r1q2ppp/ppp2n2/4P3/5Rb1/1N1BQ3/PPP3PP/R5K1 w - - 1 17",
    "2rqkb1r/ppp2p2/2npb1p1/1N1Nn2p/2P1PP2/8/PP2B1PP/R1BQK2R b KQ - 0 11",
    "r1bq1r1k/b1p1npp1/p2p3p/1p6/3PP3/1B2NN2/PP3PPP/R2Q1RK1 w - - 1 16",
    "3r1rk1/p5pp/bpp1pp2/8/q1PP1P2/b3P3/P2NQRPP/1R2B1K1 b - - 6 22",
    "r1q2rk1/2p1bppp/2Pp4/p6b/Q1PNp3/4B3/PP1R1PPP/2K4R w - - 2 18",
    "4k2r/1pb2ppp/1p2p3/1R1p4/3P4/2r1PN2/P4PPP/1R4K1 b - - 3 22",
    "3q2k1/pb3p1p/4pbp1/2r5/PpN2N2/1P2P2P/5PP1/Q2R2K1 b - - 4 26",
    "4rrk1/pp1n3p/3q2pQ/2p1pb2/2PP4/2P3N1/P2B2PP/4RRK1 b - - 7 19",
    "rq3rk1/ppp2ppp/1bnpb3/3N2B1/3NP3/7P/PPPQ1PP1/2KR3R w - - 7 14",
    "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4",
    "1k1r4/pp1b1R2/3q2pp/4p3/2B5/4Q3/PPP2B2/2K5 b - - 0 1",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
    "8/8/8/8/5kp1/P7/8/1K1N4 w - - 0 1",
    "8/8/8/5N2/8/p7/8/2NK3k w - - 0 1",
    "8/3k4/8/8/8/4B3/4KB2/2B5 w - - 0 1",
    "8/8/3P3k/8/1p6/8/1P6/1K3n2 b - - 0 1",
    "8/R7/2q5/8/6k1/8/1P5p/1K6 w - - 0 1",
    "8/8/p1p5/1p5p/1P5p/8/PPP2K1p/4R1rk w - - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "8/8/8/8/8/4k3/6p1/6K1 w - - 0 1",
};

// The bench's clock never moves, so time never stops a search.
std::int64_t frozenClock() { return 0; }

// Searches brett to `depth` iterations the way the computer's move does.
int searchToDepth(int depth) {
    // The helpers run alongside the whole deepening loop. Each iteration receives the wert of the
    // one before, so the depths must run in ascending order.
    sucheVorbereiten();
    startHelperSearch(helperDeepening);
    for (int d = minTiefe; d <= depth; ++d) {
        wert = iterationSuchen(d, wert);
        // The loop can end before `depth` when another iteration is not worthwhile. It breaks
        // rather than returns, so that stopHelperSearch is still reached.
        if (!tiefeLohntSich(wert, d)) break;
    }
    stopHelperSearch();
    // A zero in HVar[1][1] means no move was stored there, and the first entry of zugStack stands
    // in. This relies on runBench zeroing HVar before each search; otherwise a move of the
    // previous position could be returned.
    return HVar[1][1] != 0 ? HVar[1][1] : zugStack[1][1];
}

// Standard output goes to /dev/null while the search writes its progress.
class QuietStdout {
public:
    QuietStdout() {
        // Text already buffered belongs to the real output, so it must be flushed before
        // descriptor 1 is redirected.
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            close(null);
        }
    }
    // Flushes while descriptor 1 still points at /dev/null, which discards buffered progress text.
    // Restoring first would let that text spill into the results.
    ~QuietStdout() {
        std::fflush(stdout);
        if (saved_ >= 0) {
            dup2(saved_, STDOUT_FILENO);
            close(saved_);
        }
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int saved_;
};

}  // namespace

int runBench(int argc, char** argv) {
    int depth = kDefaultBenchDepth;
    int threads = 0;  // 0: the signature run, without times
    bool depthGiven = false;
    for (int i = 2; i < argc; ++i) {
        const bool threadOption = std::strcmp(argv[i], "--threads") == 0;
        // Zero means the option has not been seen, since accepted values start at 1. A repeated
        // option or one without a value ends in the usage text.
        if (threadOption && (threads != 0 || i + 1 == argc)) return toolUsage();
        // Stepping i here consumes the option's value. With "bench 10 --threads 4", i=2 gives
        // depth 10, i=3 finds the option and reads "4" from argv[4], and the loop ends.
        const char* text = threadOption ? argv[++i] : argv[i];
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        // The whole text must be digits strtol accepts: "8x" leaves end at 'x' and is refused. An
        // overflowing number is clamped by strtol and then fails the range check.
        const bool number = end != text && *end == '\0';
        if (threadOption) {
            if (!number || n < 1 || n > kMaxSearchThreads) {
                std::fprintf(stderr, "morvik-tool: bench threads must be a number from 1 to %d\n", kMaxSearchThreads);
                return kToolExitUsage;
            }
            threads = static_cast<int>(n);
        } else if (depthGiven) {
            return toolUsage();
        } else if (!number || n < 2 || n > kMaxBenchDepth) {
            std::fprintf(stderr, "morvik-tool: bench depth must be a number from 2 to %d\n", kMaxBenchDepth);
            return kToolExitUsage;
        } else {
            depth = static_cast<int>(n);
            depthGiven = true;
        }
    }
    presetOptions();
    // Set after presetOptions so the presets cannot overwrite it. "--threads 1" also searches with
    // one thread but keeps the longer output line.
    nThreads = threads == 0 ? 1 : threads;
    bPosLearn = 0;
    startInitialisierung(brett);
    setClockSource(frozenClock);
    std::uint64_t total = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const char* fen : kBenchPositions) {
        int doubleStep = 0;
        const char* error = "";
        if (!fenLesen(fen, brett, &doubleStep, &error)) {
            std::fprintf(stderr, "morvik-tool: bad bench position %s: %s\n", fen, error);
            return kToolExitUsage;
        }
        // From here to the search, state left by the previous position is reset, so that its node
        // count does not depend on its place in the list. Installing comes first because the later
        // calls work on the new board.
        installPosition(brett, doubleStep);
        clearTablesAndKey(brett);
        suchTabellenZuruecksetzen();
        killerTabellenLoeschen();
        for (auto& row : HVar)
            for (int& m : row) m = 0;
        setTimeControl();
        letzteTiefeScore[0] = 0;
        // Evaluates the position for the side to move, which is stored in the board array itself,
        // so brett must already be filled.
        letzteTiefeScore[1] = evaluate(brett, brett[kSideToMove], 0);
        int move;
        const auto searchStart = std::chrono::steady_clock::now();
        {
            // The inner block ends before the result is printed, so the destructor has restored
            // standard output by then; `move` is declared outside to outlive it.
            QuietStdout quiet;
            move = searchToDepth(depth);
        }
        const double searchMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - searchStart).count();
        char text[5];
        zugNotation(move, text);
        // Read after searchToDepth has stopped the helpers, so their nodes are included.
        const std::uint64_t nodes = searchNodes();
        if (threads == 0)
            std::printf("%" PRIu64 " %s\n", nodes, text);
        else
            std::printf("%" PRIu64 " %s %.1f %" PRIu64 "\n", nodes, text, searchMs, varianten);
        total += nodes;
    }
    // Spans the whole loop, including the resets between searches, so it exceeds the sum of the
    // search times.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    // Multiplying first keeps the precision: 3000000 nodes in 1500 ms give 2000000 per second. A
    // run under one millisecond reports 0 instead of dividing by zero.
    const std::uint64_t nps = ms > 0 ? total * 1000 / static_cast<std::uint64_t>(ms) : 0;
    std::printf("total %" PRIu64 " nodes %lld ms %" PRIu64 " nps\n", total, static_cast<long long>(ms), nps);
    setClockSource(nullptr);
    return 0;
}
