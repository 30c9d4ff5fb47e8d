// FEN set-up: piece codes for castling rights and unmoved pawns, and refusal
// of malformed input.
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/fen.h"
#include "tests/support/position.h"

namespace {

TEST(FenSetUp, CodesFollowCastlingRightsAndStartRanks) {
    setUpFen("r3k2r/pp6/8/8/8/P7/1P6/R3K2R w Kq -");
    EXPECT_EQ(brett[61], kKingUnmoved);
    EXPECT_EQ(brett[91], kRookUnmoved);
    EXPECT_EQ(brett[21], kRook);
    EXPECT_EQ(brett[68], -kKingUnmoved);
    EXPECT_EQ(brett[28], -kRookUnmoved);
    EXPECT_EQ(brett[98], -kRook);
    EXPECT_EQ(brett[32], kPawnUnmoved);
    EXPECT_EQ(brett[23], kPawn);
    EXPECT_EQ(brett[27], -kPawnUnmoved);
    setUpFen("4k3/8/8/8/8/8/8/4K3 w - -");
    EXPECT_EQ(brett[61], kKing);
}

TEST(FenSetUp, MalformedInputIsRefused) {
    engineReady();
    const char* bad[] = {
        "",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq -",           // seven ranks
        "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",  // nine files
        "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", // nine pieces on a rank
        "rnbqkbnr/pppppppp/7/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",  // seven files
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq -",  // side
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",           // no side
        "rnbqkbnr/ppppxppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",  // unknown letter
        "rnbq1bnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQ -",    // no black king
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBKKBNR w - -",     // two white kings
        "4k3/8/8/8/8/8/8/4K2R w Q -",                            // right without its rook
        "4k3/8/8/8/8/8/8/4K3 w X -",                             // castling letter
        "4k3/8/8/8/8/8/8/4K3 w - e9",                            // en-passant square
        "4k3/8/8/8/4P3/8/8/4K3 w - e3",                          // ep rank for the wrong side
        "4k3/8/8/8/8/8/8/4K3 b - e3",                            // no pawn behind the ep square
        "P3k3/8/8/8/8/8/8/4K3 w - -",                            // pawn on the last rank
        "4k3/8/8/8/8/8/8/4K2r b - -",                            // side not to move in check
    };
    for (const char* fen : bad) {
        int board[kBoardWords];
        int doubleStep = -1;
        const char* error = nullptr;
        EXPECT_FALSE(fenLesen(fen, board, &doubleStep, &error)) << "'" << fen << "'";
        EXPECT_NE(error, nullptr) << fen;
    }
}

}  // namespace
