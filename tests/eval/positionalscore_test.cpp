// The search's evaluation (positionalScore) against the tool's
// (evaluatePosition): the same score and the same results in every global
// the search reads, with only the term breakdown left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "eval/attackmap.h"
#include "eval/evaluate.h"
#include "evalfixture.h"

namespace {

// What an evaluation leaves behind for its callers.
struct Results {
    int score, hungBlack, hungWhite, whiteBishop, blackBishop, exact;
    bool operator==(const Results&) const = default;
};

Results resultsOf(int score, int ply) {
    return {score, hung[0], hung[1], lastWhiteBishop, lastBlackBishop, exakteEndspielWertung[ply]};
}

TEST(PositionalScore, SameResultsAsTheToolsEvaluationWithoutTheGroups) {
    const char* const positions[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "4k3/1b4b1/8/8/5B2/8/8/2B1K3 w - - 0 1",          // bishops on both colours
        "8/5pk1/6p1/1p1P4/1P3P2/6K1/8/8 w - - 0 40",      // pawn ending: marked exact
        "8/8/8/8/8/3k4/8/K1BN4 w - - 0 1",                // a recogniser answers
        "1k1r4/pp1b1R2/3q2pp/4p3/2B5/4Q3/PPP2B2/2K5 b - - 0 1",  // hanging pieces
    };
    for (const char* fen : positions) {
        setPosition(fen);
        const int ply = 3;
        // The same leftovers before both calls: a recogniser's answer leaves
        // hung as it was.
        const auto leftovers = [&] {
            hung[0] = hung[1] = 7;
            exakteEndspielWertung[ply] = 5;
            lastWhiteBishop = lastBlackBishop = 0;
        };
        leftovers();
        const Results tool = resultsOf(evaluatePosition(brett, ply), ply);
        int groups[kEvalGroupCount];
        std::copy(std::begin(evalGroups), std::end(evalGroups), groups);
        // The groups are left alone by the search's evaluation.
        leftovers();
        std::fill(std::begin(evalGroups), std::end(evalGroups), 12345);
        const Results search = resultsOf(positionalScore(brett, ply), ply);
        EXPECT_EQ(search, tool) << fen;
        EXPECT_TRUE(std::all_of(std::begin(evalGroups), std::end(evalGroups), [](int g) { return g == 12345; }))
            << fen;
        int sum = 0;
        for (const int g : groups) sum += g;
        EXPECT_EQ(sum, tool.score) << fen << ": the groups add up to the score";
    }
}

}  // namespace
