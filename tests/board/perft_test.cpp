// Move path counts against standard perft numbers. The engine promotes to a
// queen only, so positions with promotions count the standard numbers less the
// under-promotions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "board/board.h"
#include "board/perft.h"
#include "tests/support/position.h"

namespace {

// One position with its expected counts. The length of counts sets how deep the position is
// searched, so a deeper check needs only one more number in the row.
struct PerftCase {
    const char* name;
    const char* fen;
    std::vector<std::uint64_t> counts;  // depth 1, 2, ...
};

TEST(Perft, StandardPositions) {
    const PerftCase cases[] = {
        {"initial position", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", {20, 400, 8902, 197281}},
        {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", {48, 2039, 97862}},
        {"rook endgame with en passant", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", {14, 191, 2812, 43238}},
        {"en passant field set", "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6", {31, 707, 21637}},
        // Queen-only promotion counts.
        {"promotion by capture", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {41, 1373, 54007}},
        {"promotions both sides", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", {6, 228, 8087}},
        {"many promotions", "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1", {15, 210, 3253}},
        {"race to promote", "8/P7/8/8/8/8/7p/K6k w - - 0 1", {4, 7, 65, 339}},
    };
    for (const PerftCase& c : cases) {
        // One setup serves all depths of a case, so perft has to leave brett as it found it; a
        // move not taken back at depth 1 would spoil the count at depth 2.
        setUpFen(c.fen);
        for (std::size_t d = 1; d <= c.counts.size(); ++d)
            EXPECT_EQ(perft(brett, static_cast<int>(d)), c.counts[d - 1]) << c.name << " depth " << d;
    }
}

TEST(Perft, DivideSumsToTheTotal) {
    setUpFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
    struct Seen {
        int moves = 0;
        std::uint64_t sum = 0;
    } seen;
    // The lambda captures nothing, so the tally reaches it through the untyped context pointer,
    // which must point to a Seen.
    const std::uint64_t total = perftDivide(
        brett, 2,
        [](int, std::uint64_t count, void* context) {
            auto* s = static_cast<Seen*>(context);
            ++s->moves;
            s->sum += count;
        },
        &seen);
    // The 48 root moves are the depth 1 count of this position in the table above, and their
    // subtrees must add up to its depth 2 count, 2039.
    EXPECT_EQ(seen.moves, 48);
    EXPECT_EQ(seen.sum, 2039u);
    EXPECT_EQ(total, 2039u);
}

TEST(Perft, IncrementalKeysAgreeWithKeysFromScratch) {
    // The positions bring in the special moves: castling for both sides, pawns one step from
    // promotion, and an en passant field on f6.
    const char* fens[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6",
    };
    for (const char* fen : fens) {
        setUpFen(fen);
        int path[4] = {};
        EXPECT_TRUE(keysAgreeAlongPaths(brett, 3, path)) << fen << " first move " << path[0];
    }
}

}  // namespace
