// Colour symmetry: exchanging the colours, mirroring the ranks and handing
// the move to the other side negates the positional score, group by group.
#include <gtest/gtest.h>

#include "eval/evaluate.h"
#include "evalfixture.h"

namespace {

struct Scores {
    int positional;
    int groups[kEvalGroupCount];
    int hungWhite, hungBlack;
};

// Evaluates at `ply`; beyond ply 1 the trade term compares with root
// counters of seven pieces and eight pawns a side.
Scores scoresOf(const std::string& fen, int ply) {
    setPosition(fen);
    rootWhitePieces = rootBlackPieces = 7;
    rootWhitePawns = rootBlackPawns = 8;
    Scores s{};
    s.positional = evaluatePosition(brett, ply);
    for (int g = 0; g < kEvalGroupCount; ++g) s.groups[g] = evalGroups[g];
    s.hungWhite = hung[1];
    s.hungBlack = hung[0];
    return s;
}

// Openings, middlegames, and every kind of ending the recognisers know.
const char* const kPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
    "rnbqkb1r/pp2pppp/3p1n2/8/3NP3/8/PPP2PPP/RNBQKB1R w KQkq - 1 5",
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
    "rnbqk2r/ppp1ppbp/3p1np1/8/2PPP3/2N5/PP3PPP/R1BQKBNR w KQkq - 0 5",
    "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "2rq1rk1/pb1nbppp/1p2pn2/2pp4/2PP4/1PN1PN2/PB2BPPP/2RQ1RK1 w - - 0 11",
    "r2q1rk1/1b1nbppp/p2ppn2/1p6/3NP3/1BN1BP2/PPPQ2PP/2KR3R w - - 0 11",
    "r1b2rk1/2q1bppp/p2p1n2/np2p3/3PP3/5N1P/PPB2PP1/RNBQR1K1 w - - 0 12",
    "2kr3r/ppp2ppp/2n5/2b1p3/4P1q1/2NP1N2/PPP2PPP/R2QR1K1 w - - 0 12",
    "r1bqk2r/pppp1Bpp/2n2n2/2b1p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 0 4",
    "1k1r3r/ppp2ppp/8/8/8/8/PPP2PPP/1K1R3R w - - 0 1",
    "6k1/pp3ppp/8/3B4/8/8/PP3PPP/6K1 w - - 0 1",
    "2r3k1/1P6/8/8/8/8/6p1/1R4K1 b - - 0 1",
    "r5k1/pp1R1ppp/8/8/8/8/PP3PPP/3R2K1 w - - 0 1",
    "3r2k1/pp3ppp/2p5/4P3/2P1n3/1P2B3/P4PPP/3R2K1 b - - 0 25",
    "4r1k1/1p3pp1/p1p4p/3r4/8/1P3QPP/P4P2/3R2K1 b - - 0 30",
    "8/6pk/1p6/8/PP3p1p/5P2/4KP1q/3Q4 w - - 0 1",
    "b6k/6pp/8/8/8/8/B5PP/6K1 w - - 0 1",
    "1k6/bp6/1P6/8/8/8/8/6K1 w - - 0 1",
    // Passed pawns, outside passers, connected passers, blockades.
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "8/5pk1/6p1/1p1P4/1P3P2/6K1/8/8 w - - 0 40",
    "6k1/8/5PP1/8/8/8/8/6K1 b - - 0 1",
    "8/P5k1/8/8/8/8/5K2/8 b - - 0 1",
    "4k3/8/8/3p4/3N4/8/8/4K3 w - - 0 1",
    "8/8/1p3k2/8/P7/8/5PPP/6K1 w - - 0 1",
    "R7/P5k1/8/8/8/8/6K1/r7 w - - 0 1",
    // Pure pawn endings and bare kings.
    "8/8/4k3/8/4P3/4K3/8/8 w - - 0 1",
    "8/pp4k1/8/8/8/8/PP4K1/8 b - - 0 1",
    "8/8/3k4/8/8/4K3/8/8 w - - 0 1",
    // King, bishop and knight against king, both bishop colours.
    "8/8/8/8/8/3k4/8/K1BN4 w - - 0 1",
    "8/8/4k3/8/8/2B5/3N4/4K3 b - - 0 1",
    "6k1/8/8/8/8/8/1B6/K5N1 w - - 0 1",
    // Won endings against a weak defender.
    "8/8/2k5/8/8/8/8/3QK3 w - - 0 1",
    "8/8/8/3k4/8/8/1R6/4K3 b - - 0 1",
    "8/8/2k5/8/3r4/8/8/Q3K3 w - - 0 1",
    "6k1/5ppp/8/8/8/8/5PPP/3QK3 b - - 0 1",
    "8/8/8/4k3/8/8/8/1BB1K3 w - - 0 1",
    // Not a recogniser case: two knights, or a difference below 400.
    "8/8/8/4k3/8/8/8/1NN1K3 w - - 0 1",
    "8/pp6/8/4k3/8/8/5P2/R3K3 w - - 0 1",
    // Opposite bishops, hanging and trapped pieces.
    "4k3/pp3b2/8/8/8/8/PP3B2/4K3 w - - 0 1",
    "4k3/8/8/3q4/4N3/8/8/4K3 w - - 0 1",
    "r3k3/8/8/1n6/2P5/8/8/4K3 b q - 0 1",
};

TEST(ColourSymmetry, MirroredPositionNegatesEveryGroup) {
    for (int ply : {0, 2}) {
        for (const char* fen : kPositions) {
            const Scores a = scoresOf(fen, ply);
            const std::string mirror = mirroredFen(fen);
            const Scores b = scoresOf(mirror, ply);
            EXPECT_EQ(a.positional, -b.positional) << fen << " / " << mirror;
            for (int g = 0; g < kEvalGroupCount; ++g)
                EXPECT_EQ(a.groups[g], -b.groups[g]) << kEvalGroupNames[g] << " in " << fen;
            EXPECT_EQ(a.hungWhite, b.hungBlack) << fen;
            EXPECT_EQ(a.hungBlack, b.hungWhite) << fen;
        }
    }
}

TEST(ColourSymmetry, MirroredFenIsAnInvolution) {
    for (const char* fen : kPositions) EXPECT_EQ(mirroredFen(mirroredFen(fen)), fen);
}

}  // namespace
