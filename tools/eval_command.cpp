// The tool's evaluation subcommands: a term-by-term trace of one position
// and a speed benchmark of the full evaluation.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "board/board.h"
#include "board/fen.h"
#include "eval/evaluate.h"
#include "eval/nodeeval.h"
#include "hash/ttable.h"
#include "tools/toolcommands.h"

namespace {

// Positions of the benchmark: openings, middlegames and endgames.
constexpr const char* kBenchPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
    "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "2rq1rk1/pb1nbppp/1p2pn2/2pp4/2PP4/1PN1PN2/PB2BPPP/2RQ1RK1 w - - 0 11",
    "r2q1rk1/1b1nbppp/p2ppn2/1p6/3NP3/1BN1BP2/PPPQ2PP/2KR3R w - - 0 11",
    "3r2k1/pp3ppp/2p5/4P3/2P1n3/1P2B3/P4PPP/3R2K1 b - - 0 25",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "8/5pk1/6p1/1p1P4/1P3P2/6K1/8/8 w - - 0 40",
    "8/8/8/8/8/3k4/8/K1BN4 w - - 0 1",
    "6k1/5ppp/8/8/8/8/5PPP/3QK3 w - - 0 1",
    "4r1k1/1p3pp1/p1p4p/3r4/8/1P3QPP/P4P2/3R2K1 b - - 0 30",
    "r1b2rk1/2q1bppp/p2p1n2/np2p3/3PP3/5N1P/PPB2PP1/RNBQR1K1 w - - 0 12",
    "8/6pk/1p6/8/PP3p1p/5P2/4KP1q/3Q4 w - - 0 1",
    "2kr3r/ppp2ppp/2n5/2b1p3/4P1q1/2NP1N2/PPP2PPP/R2QR1K1 w - - 0 12",
};
// With the 16 positions above, this makes 1600000 evaluations.
constexpr long kDefaultBenchRounds = 100000;

}  // namespace

// Evaluates the position twice: evaluatePosition gives the positional score and leaves its terms
// in globals, then evaluate gives the full value as the search sees it. The order matters, because
// the terms printed are those of the first call.
int runEval(int argc, char** argv) {
    if (argc != 3) return toolUsage();
    if (!toolPositionSetUp(argv[2])) return kToolExitUsage;
    const int positional = evaluatePosition(brett, 0);
    int groups[kEvalGroupCount];
    // The groups and the hung values are copied before evaluate runs, since that call may write
    // the same globals again.
    for (int g = 0; g < kEvalGroupCount; ++g) groups[g] = evalGroups[g];
    const int hungWhite = hung[1], hungBlack = hung[0];
    // Empties the tables so that evaluate cannot answer from an entry stored earlier.
    clearTables();
    const int value = evaluate(brett, brett[kSideToMove], 0);
    std::printf("positional %d\n", positional);
    std::printf("evaluate %d\n", value);
    std::printf("hung %d %d\n", hungWhite, hungBlack);
    // A marked ply with pieces on the board means a recogniser answered.
    const bool pawnEnding = brett[kWhitePieceMaterial] == 0 && brett[kBlackPieceMaterial] == 0;
    // Index 0 is the ply passed to both evaluations. When a recogniser answered, its row alone is
    // printed and the ordinary terms are left out.
    if (exakteEndspielWertung[0] == 1 && !pawnEnding) {
        std::printf("%s %d\n", kEvalGroupNames[kGroupRecogniser], groups[kGroupRecogniser]);
        return 0;
    }
    for (int g = 0; g < kGroupRecogniser; ++g) std::printf("%s %d\n", kEvalGroupNames[g], groups[g]);
    return 0;
}

int runEvalBench(int argc, char** argv) {
    if (argc > 3) return toolUsage();
    long rounds = kDefaultBenchRounds;
    if (argc == 3) {
        char* end = nullptr;
        rounds = std::strtol(argv[2], &end, 10);
        // Requiring at least one round also keeps the division of the checksum by rounds defined.
        if (end == argv[2] || *end != '\0' || rounds < 1) return toolUsage();
    }
    constexpr int kPositions = sizeof(kBenchPositions) / sizeof(kBenchPositions[0]);
    // All positions are set up before the clock starts, so FEN parsing is not timed. Each is
    // copied out of brett, because the next set-up overwrites that board.
    static int boards[kPositions][kBoardWords];
    for (int i = 0; i < kPositions; ++i) {
        if (!toolPositionSetUp(kBenchPositions[i])) return kToolExitMismatch;
        for (int w = 0; w < kBoardWords; ++w) boards[i][w] = brett[w];
    }
    // Adding up the scores uses every result, so the timed calls cannot be dropped as dead code.
    long long checksum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long round = 0; round < rounds; ++round)
        for (int i = 0; i < kPositions; ++i) checksum += evaluatePosition(boards[i], 2);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    // Converted to double before multiplying, so a large round count cannot overflow an integer
    // product.
    const double count = static_cast<double>(rounds) * kPositions;
    std::printf("evaluations %.0f\n", count);
    std::printf("seconds %.3f\n", seconds.count());
    std::printf("evaluations per second %.0f\n", count / seconds.count());
    // Divided by the rounds, the sum is that of one pass when every pass scores alike: 240 per
    // pass over 1000 rounds adds up to 240000 and prints 240. Runs of different length can thus be
    // compared.
    std::printf("checksum %lld\n", checksum / rounds);
    return 0;
}
