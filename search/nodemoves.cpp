// Moves, game-record entries and lines of search nodes.
#include "search/nodemoves.h"

#include <cassert>
#include <cstring>

#include "board/attacks.h"
#include "board/board.h"
#include "board/gamerecord.h"
#include "board/makemove.h"
#include "hash/keys.h"
#include "search/searchstate.h"

namespace {

// The king of the side not to move stands attacked (the last move was illegal).
[[maybe_unused]] bool opponentInCheck(const int* board) {
    int flipped[kBoardWords];
    std::memcpy(flipped, board, sizeof flipped);
    flipped[kSideToMove] = -flipped[kSideToMove];
    return imSchach(flipped) != 0;
}

}  // namespace

bool makeNodeMove(const int* board, int* copy, int ply, int m, int orderScore) {
    std::memcpy(copy, board, kBoardWords * sizeof(int));
    zugAusfuehren(copy, m);
    const bool givesCheck = zugGibtSchach(board, copy, m) != 0;
    assert(givesCheck == (imSchach(copy) != 0) || opponentInCheck(board));
    const int F = moveFrom(m), T = moveTo(m);
    const int moved = copy[T];
    schachFlag[ply] = givesCheck ? m : 0;
    bauernDrohung[ply] = (moved == kPawn && (feldZeileAr[T] == 6 || feldZeileAr[T] == 7)) ||
                         (moved == -kPawn && (feldZeileAr[T] == 3 || feldZeileAr[T] == 2));
    promotionsFlag[ply] = (board[F] == kPawn && feldZeileAr[F] == 7) || (board[F] == -kPawn && feldZeileAr[F] == 2);
    schlagFlag[ply] = orderScore;
    letztesZielFeld[ply] = T;
    return givesCheck;
}

void recordNodeMove(const int* board, int ply, int m) {
    const int n = spielzugnr + ply - 2;
    assert(n >= 0 && n + 1 < kGameRecordEntries);
    spielliste[n][kPlayedMove] = m;
    halbzugZaehlerSetzen(n, board, m);
    spielliste[n + 1][kPlayedMove] = 0;
    wiederholungsSchluesselSetzen(n + 1, hashbd);
}

void clearLine(int ply) { HVar[ply][ply] = 0; }

void setLine(int ply, int move) {
    assert(ply + 1 < kMaxPly);
    HVar[ply][ply] = move;
    for (int k = ply + 1; k < kMaxPly; ++k) {
        HVar[ply][k] = HVar[ply + 1][k];
        if (HVar[ply][k] == 0) break;
    }
}

void setTableLine(int ply, int move) {
    HVar[ply][ply] = move;
    if (ply + 1 < kMaxPly) HVar[ply][ply + 1] = 0;
}

bool sideNotToMoveInCheck(int* board) {
    board[kSideToMove] = -board[kSideToMove];
    const bool check = imSchach(board);
    board[kSideToMove] = -board[kSideToMove];
    return check;
}

bool isKingCode(int c) { return c == kKing || c == kKingUnmoved || c == -kKing || c == -kKingUnmoved; }
