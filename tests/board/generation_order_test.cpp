// Generation order after moves: the pieces of the side to move are visited in
// ascending square order whatever moved before, and en passant comes last.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "board/board.h"
#include "board/gamerecord.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "hash/keys.h"
#include "tests/support/position.h"

namespace {

// True for a pawn's diagonal step onto an empty square (en passant).
bool isEnPassant(const int* board, int move) {
    const int F = move / 100, T = move % 100;
    const int c = board[F] < 0 ? -board[F] : board[F];
    return c == kPawn && board[T] == kEmpty && F / 10 != T / 10;
}

// Checks record `ply` generated on `board`: from-squares never decrease
// before the en passant moves, which close the list.
void expectSquareOrder(const int* board, int ply, const char* what, int after) {
    int last = 0;
    bool enPassantSeen = false;
    for (int i = 1; i <= zugStack[ply][kMoveCount]; ++i) {
        const int m = zugStack[ply][i];
        if (isEnPassant(board, m)) {
            enPassantSeen = true;
            continue;
        }
        EXPECT_FALSE(enPassantSeen) << what << " after " << after << ": " << m << " follows an en passant move";
        EXPECT_GE(m / 100, last) << what << " after " << after << ": move " << m;
        last = m / 100;
    }
}

// Makes move i of record `ply` on the next ply's board and records it in the
// game record where the generator looks for the last move.
void playListMove(int (*boards)[kBoardWords], int ply, int i) {
    const int m = zugStack[ply][i];
    spielliste[spielzugnr + ply - 2][kPlayedMove] = m;
    std::memcpy(boards[ply + 1], boards[ply], sizeof boards[ply]);
    zugAusfuehren(boards[ply + 1], m);
}

TEST(GenerationOrder, SquareOrderAfterEveryMove) {
    const char* fens[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
        "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    };
    for (const char* fen : fens) {
        setUpFen(fen);
        const std::uint64_t key = hashkey, check = hashbd;
        int boards[4][kBoardWords];
        std::memcpy(boards[1], brett, sizeof boards[1]);
        alleZuege(boards[1], 1);
        legaleZuege(boards[1], 1);
        for (int i = 1; i <= zugStack[1][kMoveCount]; ++i) {
            // Each move and each reply, recorded as the search records them;
            // then both generators for the side that made the first move.
            playListMove(boards, 1, i);
            alleZuege(boards[2], 2);
            legaleZuege(boards[2], 2);
            for (int j = 1; j <= zugStack[2][kMoveCount]; ++j) {
                playListMove(boards, 2, j);
                alleZuege(boards[3], 3);
                expectSquareOrder(boards[3], 3, fen, zugStack[1][i]);
                schlagzuege(boards[3], 3, 0);
                expectSquareOrder(boards[3], 3, fen, zugStack[1][i]);
            }
        }
        hashkey = key;
        hashbd = check;
    }
}

}  // namespace
