// Move generation: full generation, capture generation, the legality test and
// the filter. Every move gets its order score here; the search sorts on it.
#include "board/movegen.h"

#include <cassert>
#include <cstdlib>
#include <initializer_list>

#include "board/attacks.h"
#include "board/board.h"
#include "board/exchange.h"
#include "board/gamerecord.h"
#include "frontend/options.h"

int zugStack[kMaxPly][kMoveListInts];

namespace {

// Appends a move with its order score. A list is full at 199 moves: the ints
// after it hold the search values and the count, so further moves are dropped
// (no position reachable in play comes near the limit).
inline void appendMove(int* list, int move, int score) {
    const int n = list[kMoveCount];
    if (n >= kMaxMoves) return;
    list[n + 1] = move;
    list[kMoveOrder + n + 1] = score;
    list[kMoveCount] = n + 1;
}

// Order score of a pawn capture (also used inline for capture-promotions).
inline int pawnCaptureScore(const int* board, int T, int side) {
    int score = absPieceValue(board[T]);
    if (feldAngegriffen(board, T, -side)) score -= 99;
    if (feldZeileAr[T] == 8 || feldZeileAr[T] == 1) score += kPromotionBonus;
    return score;
}

// Pawn capture of full generation: added when T holds an enemy piece.
inline void pawnCapture(int* board, int* list, int F, int T, int side) {
    const int t = board[T] * side;
    if (t < 0 && t >= -kQueen) appendMove(list, zugAr[F][T], pawnCaptureScore(board, T, side));
}

// Order score of a capture F-T of a piece of value `captured` by the mover on F.
inline int captureScore(int* board, int F, int T, int side) {
    const int moving = absPieceValue(board[F]);
    const int captured = absPieceValue(board[T]);
    if (bStaticExchangeEvaluator) return abtauschWert(board, F, moving, captured, T, -side);
    if (feldAngegriffen(board, T, -side)) return captured - moving + 1;
    return captured;
}

// Walks from s in direction k of a target table, adding moves until blocked.
template <int N>
inline void slide(int* board, int s, const int (&targets)[99][N], int k, int ply) {
    int t = targets[s][k];
    while (zugEintragen(board, s, t, ply) == 0) t = targets[t][k];
}

// Captures of a sliding piece: the first non-empty square of each direction.
template <int N>
inline void slideCaptures(int* board, int s, const int (&targets)[99][N], int k, int nurGute, int ply) {
    int t = targets[s][k];
    while (board[t] == kEmpty) t = targets[t][k];
    schlagzugEintragen(board, s, t, nurGute, ply);
}

// Castling moves of an unmoved king on its start square, long side first.
void castlingMoves(int* board, int* list, int s, int side) {
    if (side == kWhite && s == 61) {
        if (board[51] == kEmpty && board[41] == kEmpty && board[31] == kEmpty && board[21] == kRookUnmoved &&
            !feldAngegriffen(board, 61, kBlack) && !feldAngegriffen(board, 51, kBlack) &&
            !feldAngegriffen(board, 41, kBlack))
            appendMove(list, kWhiteLongCastle, 0);
        if (board[71] == kEmpty && board[81] == kEmpty && board[91] == kRookUnmoved &&
            !feldAngegriffen(board, 61, kBlack) && !feldAngegriffen(board, 71, kBlack) &&
            !feldAngegriffen(board, 81, kBlack))
            appendMove(list, kWhiteShortCastle, 0);
    } else if (side == kBlack && s == 68) {
        if (board[58] == kEmpty && board[48] == kEmpty && board[38] == kEmpty && board[28] == -kRookUnmoved &&
            !feldAngegriffen(board, 68, kWhite) && !feldAngegriffen(board, 58, kWhite) &&
            !feldAngegriffen(board, 48, kWhite))
            appendMove(list, kBlackLongCastle, 0);
        if (board[78] == kEmpty && board[88] == kEmpty && board[98] == -kRookUnmoved &&
            !feldAngegriffen(board, 68, kWhite) && !feldAngegriffen(board, 78, kWhite) &&
            !feldAngegriffen(board, 88, kWhite))
            appendMove(list, kBlackShortCastle, 0);
    }
}

// En passant after a double step: the last move before this ply is the move
// word of game-record entry spielzugnr + ply - 3. The pawn colours alone decide.
void enPassantMoves(int* board, int* list, int ply) {
    const int g = spielzugnr + ply;
    if (g < 3) return;
    const int last = spielliste[g - 3][kPlayedMove];
    const int e = zielFeldAr[last];
    const int f = startFeldAr[last];
    const int pawn = board[e];
    if (pawn != kPawn && pawn != -kPawn) return;
    if (std::abs(feldZeileAr[f] - feldZeileAr[e]) != 2) return;
    const int side = board[kSideToMove];
    const int score = feldAngegriffen(board, e, -side) ? 1 : 100;
    const int capturer = -pawn;            // the enemy's moved pawn
    const int target = pawn == -kPawn ? f - 1 : f + 1;
    if (board[e + 10] == capturer) appendMove(list, moveOf(e + 10, target), score);
    if (board[e - 10] == capturer) appendMove(list, moveOf(e - 10, target), score);
}

// Full generation for the pawn on s of the side to move.
void pawnMoves(int* board, int* list, int s, int c) {
    if (c > 0) {
        if (board[s + 1] == kEmpty) {
            appendMove(list, zugAr[s][s + 1], feldZeileAr[s + 1] == 8 ? kPromotionBonus : 0);
            if (c == kPawnUnmoved && board[s + 2] == kEmpty) appendMove(list, zugAr[s][s + 2], 0);
        }
        pawnCapture(board, list, s, s + 11, kWhite);
        pawnCapture(board, list, s, s - 9, kWhite);
    } else {
        if (board[s - 1] == kEmpty) {
            appendMove(list, zugAr[s][s - 1], feldZeileAr[s - 1] == 1 ? kPromotionBonus : 0);
            if (c == -kPawnUnmoved && board[s - 2] == kEmpty) appendMove(list, zugAr[s][s - 2], 0);
        }
        pawnCapture(board, list, s, s - 11, kBlack);
        pawnCapture(board, list, s, s + 9, kBlack);
    }
}

// Capture generation for the pawn on s: promotions (pushes and captures
// scored inline, never filtered), other captures through the exchange filter.
void pawnCaptures(int* board, int* list, int s, int c, int nurGute, int ply) {
    const int side = c > 0 ? kWhite : kBlack;
    const int ahead = c > 0 ? s + 1 : s - 1;
    const int lastRank = c > 0 ? 8 : 1;
    const int left = c > 0 ? s + 11 : s - 11;
    const int right = c > 0 ? s - 9 : s + 9;
    const bool moved = c == kPawn || c == -kPawn;
    if (moved && board[ahead] == kEmpty && feldZeileAr[ahead] == lastRank) appendMove(list, zugAr[s][ahead], kPromotionBonus);
    for (int T : {left, right}) {
        const int t = board[T] * side;
        if (t >= 0 || t < -kQueen) continue;
        if (moved && feldZeileAr[T] == lastRank)
            appendMove(list, zugAr[s][T], pawnCaptureScore(board, T, side));
        else
            schlagzugEintragen(board, s, T, nurGute, ply);
    }
}

}  // namespace

int zugEintragen(int* board, int F, int T, int ply) {
    const int side = board[kSideToMove];
    const int t = board[T] * side;
    if (t > 0 || t < -kQueen) return t;
    int score = 0;
    if (t < 0) {
        score = captureScore(board, F, T, side);
        if (score == 0) score = 1;
    }
    appendMove(zugStack[ply], zugAr[F][T], score);
    return t;
}

int schlagzugEintragen(int* board, int F, int T, int nurGute, int ply) {
    const int side = board[kSideToMove];
    const int t = board[T] * side;
    if (t >= 0 || t < -kQueen) return t;
    const int score = captureScore(board, F, T, side);
    if (bStaticExchangeEvaluator && nurGute && score < 0) return t;
    appendMove(zugStack[ply], zugAr[F][T], score == 0 ? 1 : score);
    return t;
}

void alleZuege(int* board, int ply) {
    assert(ply >= 0 && ply < kMaxPly);
    int* list = zugStack[ply];
    list[kMoveCount] = 0;
    const int side = board[kSideToMove];
    for (int s = 21; s <= 98; ++s) {
        const int c = board[s];
        if (c * side <= 0 || c * side > kQueen) continue;
        switch (c * side) {
            case kPawn:
            case kPawnUnmoved:
                pawnMoves(board, list, s, c);
                break;
            case kKnight:
                for (int k = 1; k <= 8; ++k) zugEintragen(board, s, springerZielAr[s][k], ply);
                break;
            case kBishop:
                for (int k = 1; k <= 4; ++k) slide(board, s, laeuferZielAr, k, ply);
                break;
            case kRook:
            case kRookUnmoved:
                for (int k = 1; k <= 4; ++k) slide(board, s, turmZielAr, k, ply);
                break;
            case kQueen:
                for (int k = 1; k <= 8; ++k) slide(board, s, koenigZielAr, k, ply);
                break;
            case kKing:
            case kKingUnmoved:
                for (int k = 1; k <= 8; ++k) zugEintragen(board, s, koenigZielAr[s][k], ply);
                if (c * side == kKingUnmoved) castlingMoves(board, list, s, side);
                break;
            default:
                break;
        }
    }
    enPassantMoves(board, list, ply);
    assert(list[kMoveCount] >= 0 && list[kMoveCount] <= kMaxMoves);
}

void schlagzuege(int* board, int ply, int nurGute) {
    assert(ply >= 0 && ply < kMaxPly);
    int* list = zugStack[ply];
    list[kMoveCount] = 0;
    const int side = board[kSideToMove];
    for (int s = 21; s <= 98; ++s) {
        const int c = board[s];
        if (c * side <= 0 || c * side > kQueen) continue;
        switch (c * side) {
            case kPawn:
            case kPawnUnmoved:
                pawnCaptures(board, list, s, c, nurGute, ply);
                break;
            case kKnight:
                for (int k = 1; k <= 8; ++k) schlagzugEintragen(board, s, springerZielAr[s][k], nurGute, ply);
                break;
            case kKing:
            case kKingUnmoved:
                for (int k = 1; k <= 8; ++k) schlagzugEintragen(board, s, koenigZielAr[s][k], nurGute, ply);
                break;
            case kBishop:
                for (int k = 1; k <= 4; ++k) slideCaptures(board, s, laeuferZielAr, k, nurGute, ply);
                break;
            case kRook:
            case kRookUnmoved:
                for (int k = 1; k <= 4; ++k) slideCaptures(board, s, turmZielAr, k, nurGute, ply);
                break;
            case kQueen:
                for (int k = 1; k <= 8; ++k) slideCaptures(board, s, koenigZielAr, k, nurGute, ply);
                break;
            default:
                break;
        }
    }
    enPassantMoves(board, list, ply);
    assert(list[kMoveCount] >= 0 && list[kMoveCount] <= kMaxMoves);
}

int zugLegal(int* board, int F, int T) {
    const int savedBlackKing = board[kBlackKingSquare];
    const int savedWhiteKing = board[kWhiteKingSquare];
    const int mover = board[F];
    const int target = board[T];
    if (mover == kKing || mover == kKingUnmoved) board[kWhiteKingSquare] = T;
    if (mover == -kKing || mover == -kKingUnmoved) board[kBlackKingSquare] = T;

    // En passant trial: the pawn beside the mover on the target file goes.
    int removedSquare = 0;
    if (target == kEmpty) {
        if (mover == kPawn && ((T == F - 9 && board[F - 10] == -kPawn) || (T == F + 11 && board[F + 10] == -kPawn)))
            removedSquare = T == F - 9 ? F - 10 : F + 10;
        else if (mover == -kPawn && ((T == F - 11 && board[F - 10] == kPawn) || (T == F + 9 && board[F + 10] == kPawn)))
            removedSquare = T == F - 11 ? F - 10 : F + 10;
    }
    const int removedPawn = removedSquare ? board[removedSquare] : 0;
    if (removedSquare) board[removedSquare] = kEmpty;

    board[T] = mover;
    board[F] = kEmpty;
    const int check = imSchach(board);

    board[F] = mover;
    board[T] = target;
    board[kBlackKingSquare] = savedBlackKing;
    board[kWhiteKingSquare] = savedWhiteKing;
    if (removedSquare) board[removedSquare] = removedPawn;
    return check ? 0 : 1;
}

namespace {

// Squares of the own pieces that shield the king of the side to move from an
// enemy slider along one of the eight directions (at most eight).
struct Pins {
    int square[8];
    int count;
    bool contains(int s) const {
        for (int i = 0; i < count; ++i)
            if (square[i] == s) return true;
        return false;
    }
};

Pins findPins(const int* board, int king, int side) {
    Pins pins{{}, 0};
    for (int k = 1; k <= 8; ++k) {
        const int d = koenig[k];
        int s = king + d;
        while (board[s] == kEmpty) s += d;
        if (board[s] * side <= 0 || board[s] * side > kQueen) continue;  // not an own piece
        int t = s + d;
        while (board[t] == kEmpty) t += d;
        const int enemy = -board[t] * side;
        const bool diagonal = k > 4;
        if (enemy == kQueen || (diagonal ? enemy == kBishop : (enemy == kRook || enemy == kRookUnmoved)))
            pins.square[pins.count++] = s;
    }
    return pins;
}

// A move that cannot expose the own king needs no trial: the side is not in
// check, the mover is not the king and not pinned, and the move is no en
// passant capture (which removes a second piece from the board).
inline bool legalWithoutTrial(const int* board, int F, int T, const Pins& pins) {
    const int mover = board[F];
    if (mover == kKing || mover == kKingUnmoved || mover == -kKing || mover == -kKingUnmoved) return false;
    if ((mover == kPawn || mover == -kPawn) && board[T] == kEmpty && feldSpalteAr[F] != feldSpalteAr[T]) return false;
    return !pins.contains(F);
}

}  // namespace

void legaleZuege(int* board, int ply) {
    assert(ply >= 0 && ply < kMaxPly);
    int* list = zugStack[ply];
    const int side = board[kSideToMove];
    const int king = side == kBlack ? board[kBlackKingSquare] : board[kWhiteKingSquare];
    // Without a king on the board, or in check, every move gets the trial.
    const bool trialForAll = !isOnBoardSquare(king) || imSchach(board);
    const Pins pins = trialForAll ? Pins{{}, 0} : findPins(board, king, side);
    int i = 1;
    while (i <= list[kMoveCount]) {
        const int move = list[i];
        const int F = startFeldAr[move], T = zielFeldAr[move];
        if ((!trialForAll && legalWithoutTrial(board, F, T, pins)) || zugLegal(board, F, T)) {
            ++i;
            continue;
        }
        const int n = list[kMoveCount];
        for (int j = i; j < n; ++j) {
            list[j] = list[j + 1];
            list[kMoveValues + j] = list[kMoveValues + j + 1];
            list[kMoveOrder + j] = list[kMoveOrder + j + 1];
        }
        list[kMoveCount] = n - 1;
    }
}
