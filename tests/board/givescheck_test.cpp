// The gives-check test after a move against hand-checked positions and the
// full check test.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "board/attacks.h"
#include "board/board.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "hash/keys.h"
#include "tests/support/position.h"

namespace {

// A row sets up fen, makes move and compares both check tests with expected. The comparison is
// exact, so the tests must return 1 for check and not just any nonzero value.
struct GivesCheckCase {
    const char* name;
    const char* fen;
    const char* move;
    int expected;
};

// Every kind of move that can give check, and near misses of each.
const GivesCheckCase kCases[] = {
    {"knight lands next to the king's square", "4k3/8/8/8/6N1/8/8/4K3 w - -", "g4f6", 1},
    {"knight lands elsewhere", "4k3/8/8/8/6N1/8/8/4K3 w - -", "g4e5", 0},
    {"bishop uncovers its rook", "4k3/8/8/8/4B3/8/8/K3R3 w - -", "e4d5", 1},
    {"king steps off its rook's file", "4k3/8/8/8/8/8/4K3/4R3 w - -", "e2d2", 1},
    {"king stays on its rook's file", "4k3/8/8/8/8/8/4K3/4R3 w - -", "e2e3", 0},
    {"white pawn push", "8/8/3k4/8/4P3/8/8/K7 w - -", "e4e5", 1},
    {"black pawn push", "k7/8/8/8/8/3p4/8/4K3 b - -", "d3d2", 1},
    {"promotion checks along the rank", "3k4/6P1/8/8/8/8/8/K7 w - -", "g7g8", 1},
    {"promotion without check", "8/7P/k7/8/8/8/8/K7 w - -", "h7h8", 0},
    {"capture-promotion checks", "r3k3/1P6/8/8/8/8/8/K7 w - -", "b7a8", 1},
    {"black promotion checks", "k7/8/8/8/8/8/1p6/4K3 b - -", "b2b1", 1},
    {"en passant clears the captured pawn's diagonal", "6k1/8/8/3pP3/8/8/B7/K7 w - d6", "e5d6", 1},
    {"en passant clears the rank of both pawns", "8/8/8/R2pP2k/8/8/8/K7 w - d6", "e5d6", 1},
    {"black en passant uncovers a rook", "k7/8/8/8/r2Pp2K/8/8/8 b - d3", "e4d3", 1},
    {"a quiet move leaves the pawn in the way", "6k1/8/8/3pP3/8/8/B7/K7 w - d6", "a1b1", 0},
    {"short castling puts the rook on the king's file", "5k2/8/8/8/8/8/8/4K2R w K -", "e1g1", 1},
    {"long castling puts the rook elsewhere", "5k2/8/8/8/8/8/8/R3K3 w Q -", "e1c1", 0},
    {"black long castling checks", "r3k3/8/8/8/8/8/8/3K4 b q -", "e8c8", 1},
    {"black short castling without check", "4k2r/8/8/8/8/8/8/K7 b k -", "e8g8", 0},
    {"a capture elsewhere uncovers a queen", "3k4/8/8/8/8/1p6/3N4/3Q2K1 w - -", "d2b3", 1},
    {"an uncovered queen meets another blocker", "3k4/8/8/3n4/8/8/3N4/3Q2K1 w - -", "d2c4", 0},
};

// Makes `move` on a copy of brett and returns the copy's gives-check answers.
struct Answers {
    // Result of zugGibtSchach, the test under examination; full holds the reference result of
    // imSchach for the same move.
    int fast;
    int full;
};
// Works on a copy so that brett stays the position before the move. zugGibtSchach needs it as an
// argument, and callers can try one move after another without setting up again.
Answers answersFor(int move) {
    const std::uint64_t key = hashkey, check = hashbd;
    int after[kBoardWords];
    std::memcpy(after, brett, sizeof after);
    zugAusfuehren(after, move);
    // zugAusfuehren updates the global keys even when it is given a copy, so they are put back to
    // match brett.
    hashkey = key;
    hashbd = check;
    // The fast test gets both boards and the move. In en passant the captured pawn stands on
    // neither square of the move code: e5d6 is 6556, yet it also empties 55, which opens the rank
    // from a rook on 25 to a king on 95.
    return {zugGibtSchach(brett, after, move), imSchach(after)};
}

TEST(GivesCheck, HandCheckedMoves) {
    for (const GivesCheckCase& c : kCases) {
        setUpFen(c.fen);
        const Answers a = answersFor(mv(c.move));
        // The full test is held against the table first, so a failure of the next line alone
        // points to zugGibtSchach.
        EXPECT_EQ(a.full, c.expected) << c.name << ": the table is wrong";
        EXPECT_EQ(a.fast, c.expected) << c.name;
    }
}

// Needs no expected values: the full test is the reference for every generated move, which covers
// far more moves than the one named in each table row.
TEST(GivesCheck, AgreesWithTheFullTestOnEveryMove) {
    const char* const extra[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -",
        "4k3/8/8/2KPp2r/8/8/8/8 w - e6",
    };
    int positions = 0, checks = 0;
    auto walk = [&](const char* fen) {
        setUpFen(fen);
        // The list is not passed through legaleZuege, so the two tests must also agree on moves
        // that leave the mover's own king attacked.
        alleZuege(brett, 1);
        for (int i = 1; i <= zugStack[1][kMoveCount]; ++i) {
            const Answers a = answersFor(zugStack[1][i]);
            EXPECT_EQ(a.fast, a.full) << fen << " move " << zugStack[1][i];
            checks += a.full;
        }
        ++positions;
    };
    for (const GivesCheckCase& c : kCases) walk(c.fen);
    for (const char* fen : extra) walk(fen);
    // Two tests that both returned 0 throughout would agree as well; this floor ensures that real
    // checks were compared.
    EXPECT_GT(checks, 20) << "the positions should hold many checking moves";
}

}  // namespace
