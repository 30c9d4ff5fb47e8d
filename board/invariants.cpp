// The board record's invariants, checked from scratch.
#include "board/invariants.h"

#include <cstring>

#include "board/board.h"

// Tests squares, king words and side to move first, then compares the derived words with a fresh
// count, and returns at the first mismatch.
bool brettKonsistent(const int* board) {
    for (int s = 0; s < kSquareWords; ++s) {
        const int c = board[s];
        if (isOnBoardSquare(s) ? (c < -kQueen || c > kQueen) : c != kOffBoard) return false;
    }
    const int wk = board[kWhiteKingSquare];
    const int bk = board[kBlackKingSquare];
    // The range test comes first so that a bad king word is never used as an index.
    if (!isOnBoardSquare(wk) || (board[wk] != kKing && board[wk] != kKingUnmoved)) return false;
    if (!isOnBoardSquare(bk) || (board[bk] != -kKing && board[bk] != -kKingUnmoved)) return false;
    if (board[kSideToMove] != kWhite && board[kSideToMove] != kBlack) return false;
    int recount[kBoardWords];
    // The recount overwrites the derived words, so it works on a copy and leaves the caller's
    // board unchanged.
    std::memcpy(recount, board, sizeof recount);
    materialZaehlen(recount);
    for (int w = kBlackPawnFiles; w <= kBlackPieceMaterial; ++w)
        if (recount[w] != board[w]) return false;
    return true;
}
