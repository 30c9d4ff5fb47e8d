// Moves, game-record entries and lines of search nodes.
#include "search/nodemoves.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "board/attacks.h"
#include "board/board.h"
#include "board/gamerecord.h"
#include "board/lowlevel.h"
#include "board/makemove.h"
#include "board/scores.h"
#include "hash/keys.h"
#include "search/childprefetch.h"
#include "search/searchstate.h"

namespace {

// The king of the side not to move stands attacked (the last move was illegal).
[[maybe_unused]] bool opponentInCheck(const int* board) {
    int flipped[kBoardWords];
    std::memcpy(flipped, board, sizeof flipped);
    flipped[kSideToMove] = -flipped[kSideToMove];
    return imSchach(flipped) != 0;
}

// Copies the whole board record.
inline void copyBoard(const int* from, int* to) { lowlevel::copyWords<0, kBoardWords>(from, to); }

// Copies the words of the record a move can change: the squares 21..98 (in
// the blocks of words 20..99), the king words 121 and 122 (120..123), and the
// pawn file tables, material words and side to move (143..194). The others
// are the border, the reserved word and unused words; a copy keeps them from
// the node's first move on.
inline void copyVariableWords(const int* from, int* to) {
    static_assert(kWhiteKingSquare < 124 && kBlackKingSquare >= 120 && kBlackPawnFiles >= 143);
    static_assert(143 + 4 * 13 == kBoardWords);
    lowlevel::copyWords<20, 80>(from, to);
    lowlevel::copyWords<120, 4>(from, to);
    lowlevel::copyWords<143, 52>(from, to);
    assert(std::memcmp(from, to, kBoardWords * sizeof(int)) == 0);
}

// Copies the node's board as `kind` says.
inline void fillCopy(const int* board, int* copy, BoardCopy kind) {
    if (kind == BoardCopy::kPrimed)
        copyVariableWords(board, copy);
    else
        copyBoard(board, copy);
}

}  // namespace

thread_local constinit MoverKingState moverKingState[kMaxPly]{};

void copyNodeBoard(const int* board, int* copy, BoardCopy kind) { fillCopy(board, copy, kind); }

namespace {

// The per-ply flags of move m (F-T, putting `arriving` on T) made at `ply`.
inline void setMoveFlags(const int* board, int ply, int m, int F, int T, int arriving, bool givesCheck, int orderScore,
                         OwnKing ownKing) {
    moverKingState[ply] = {hashbd, ownKing == OwnKing::kNotInCheck ? m : static_cast<int>(ownKing)};
    schachFlag[ply] = givesCheck ? m : 0;
    bauernDrohung[ply] = (arriving == kPawn && (feldZeileAr[T] == 6 || feldZeileAr[T] == 7)) ||
                         (arriving == -kPawn && (feldZeileAr[T] == 3 || feldZeileAr[T] == 2));
    promotionsFlag[ply] = (board[F] == kPawn && feldZeileAr[F] == 7) || (board[F] == -kPawn && feldZeileAr[F] == 2);
    schlagFlag[ply] = orderScore;
    letztesZielFeld[ply] = T;
}

}  // namespace

bool makeNodeMove(const int* board, int* copy, int ply, int m, int orderScore, OwnKing ownKing, BoardCopy kind,
                  bool childProbesTable) {
    fillCopy(board, copy, kind);
    zugAusfuehren(copy, m);
    // The child's key is known: its first loads start now.
    prefetchChildNode(copy[kSideToMove], childProbesTable);
    const bool givesCheck = zugGibtSchach(board, copy, m) != 0;
    assert(givesCheck == (imSchach(copy) != 0) || opponentInCheck(board));
    const int F = moveFrom(m), T = moveTo(m);
    setMoveFlags(board, ply, m, F, T, copy[T], givesCheck, orderScore, ownKing);
    return givesCheck;
}

bool makeQuietNodeMoveWithoutCopy(const int* board, int ply, int m, int orderScore, OwnKing ownKing) {
    const int F = moveFrom(m), T = moveTo(m);
    const int mover = board[F];
    if (mover == kKing || mover == kKingUnmoved || mover == -kKing || mover == -kKingUnmoved) return false;
    if (zugGibtSchachVorher(board, m) != 0) return false;
#ifndef NDEBUG
    const std::uint64_t keyBefore = hashkey, checkBefore = hashbd;
#endif
    const int arriving = zugSchluesselAusfuehren(board, m);
#ifndef NDEBUG
    {
        // The move made on a copy gives the same keys, target and no check.
        const std::uint64_t key = hashkey, check = hashbd;
        hashkey = keyBefore;
        hashbd = checkBefore;
        int made[kBoardWords];
        copyBoard(board, made);
        zugAusfuehren(made, m);
        assert(hashkey == key && hashbd == check && made[T] == arriving);
        assert(zugGibtSchach(board, made, m) == 0);
    }
#endif
    setMoveFlags(board, ply, m, F, T, arriving, false, orderScore, ownKing);
    return true;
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

int legalLineLength(const int* board, int lastMove, const int* line, int count) {
    int position[kBoardWords];
    copyBoard(board, position);
    const SavedKeys keys;
    int length = 0;
    while (length < count && line[length] != 0 && isLegalMove(position, line[length], lastMove)) {
        lastMove = line[length++];
        zugAusfuehren(position, lastMove);
    }
    return length;
}

int legalLineLengthHere(const int* line, int count) {
    const int lastMove = spielzugnr >= 2 ? spielliste[spielzugnr - 2][kPlayedMove] : 0;
    return legalLineLength(brett, lastMove, line, count);
}

int legalRootLineLength() { return legalLineLengthHere(&HVar[1][1], kMaxPly - 1); }

void keepLegalRootLine(const int* board) {
    if (HVar[1][1] == 0) return;
    // A root move that is not legal here is left over from an earlier search
    // (one that its node limit stopped before any root move was searched):
    // then no line is kept at all, and the caller falls back on the root list.
    const int lastMove = spielzugnr >= 2 ? spielliste[spielzugnr - 2][kPlayedMove] : 0;
    const int legal = legalLineLength(board, lastMove, &HVar[1][1], kMaxPly - 1);
    if (legal < kMaxPly - 1) HVar[1][1 + legal] = 0;
}

bool sideNotToMoveInCheck(int* board) {
    board[kSideToMove] = -board[kSideToMove];
    const bool check = imSchach(board);
    board[kSideToMove] = -board[kSideToMove];
    return check;
}

int gameRecordDrawScore(int* board, int ply, bool inCheck) {
    // A repeated position had a legal move when it first stood on the board:
    // only the fifty-move rule can meet a mate.
    if (!inCheck || !fuenfzigZuegeErreicht(spielzugnr + ply - 2) || moverKingCapturable(board, ply)) return 0;
    alleZuege(board, ply);
    legaleZuege(board, ply);
    return zugStack[ply][kMoveCount] == 0 ? ply - kMateValue : 0;
}
