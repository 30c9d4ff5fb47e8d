// Move generation: full generation, capture generation, the legality test and
// the filter. Every move gets its order score here; the search sorts on it.
#include "board/movegen.h"

#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "board/attacks.h"
#include "board/board.h"
#include "board/exchange.h"
#include "board/gamerecord.h"
#include "board/lowlevel.h"
#include "board/squaresets.h"
#include "frontend/options.h"

thread_local constinit int zugStack[kMaxPly][kMoveListInts];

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

// Calls visit(square) for every square of the set in ascending order.
template <typename Visit>
inline void forEachSquare(std::uint64_t set, Visit visit) {
    for (; set != 0; set &= set - 1) visit(squaresets::kSquareOfBit[__builtin_ctzll(set)]);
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
    if (t < 0 && t >= -kQueen) appendMove(list, moveOf(F, T), pawnCaptureScore(board, T, side));
}

// Order score of a capture F-T of a piece of value `captured` by the mover on F.
inline int captureScore(int* board, const squaresets::BoardSets& sets, int F, int T, int side) {
    const int moving = absPieceValue(board[F]);
    const int captured = absPieceValue(board[T]);
    if (bStaticExchangeEvaluator) return exchangeValueOn(board, sets, F, moving, captured, T, -side);
    if (feldAngegriffen(board, T, -side)) return captured - moving + 1;
    return captured;
}

// Adds the move F-T of full generation when T is empty or an enemy piece;
// returns the target's code times the side to move.
[[gnu::always_inline]] inline int enterMove(int* board, const squaresets::BoardSets& sets, int* list, int F, int T, int side) {
    const int t = board[T] * side;
    if (t > 0 || t < -kQueen) return t;
    int score = 0;
    if (t < 0) {
        score = captureScore(board, sets, F, T, side);
        if (score == 0) score = 1;
    }
    appendMove(list, moveOf(F, T), score);
    return t;
}

// Adds the capture F-T of an enemy piece on T, through the exchange filter.
inline void enterCapture(int* board, const squaresets::BoardSets& sets, int* list, int F, int T, int side, int nurGute) {
    const int score = captureScore(board, sets, F, T, side);
    if (bStaticExchangeEvaluator && nurGute && score < 0) return;
    appendMove(list, moveOf(F, T), score == 0 ? 1 : score);
}

// Walks from s in direction d, adding moves until blocked.
inline void slide(int* board, const squaresets::BoardSets& sets, int* list, int s, int d, int side) {
    int t = s + d;
    while (enterMove(board, sets, list, s, t, side) == 0) t += d;
}

// Captures of a sliding piece on s along the directions steps[1..N]: the
// first piece of each ray, found by bit scan. A piece whose rays end on no
// enemy is passed after one test; otherwise the rays are entered in order.
template <int N>
[[gnu::always_inline]] inline void slideCaptures(int* board, const squaresets::BoardSets& sets, std::uint64_t enemies,
                                                 int* list, int s, const int (&steps)[N + 1], int side, int nurGute) {
    const int from = squaresets::kBitOfSquare[s];
    std::uint64_t first[N];
    unsigned hits = 0;  // bit k - 1 for a ray k that ends on an enemy
    lowlevel::forEachSlot<N>([&](int k) {
        first[k - 1] = squaresets::firstBitOnRay(sets.occupied, from, squaresets::rayOfStep(steps[k])) & enemies;
        hits |= static_cast<unsigned>(first[k - 1] != 0) << (k - 1);
    });
    for (; hits != 0; hits &= hits - 1) {
        const std::uint64_t target = first[__builtin_ctz(hits)];
        enterCapture(board, sets, list, s, squaresets::kSquareOfBit[__builtin_ctzll(target)], side, nurGute);
    }
}

// Captures of a knight or king on s onto the squares s + steps[1..8]; `reach`
// holds those squares, so a piece with no enemy in reach is passed at once.
[[gnu::always_inline]] inline void stepCaptures(int* board, const squaresets::BoardSets& sets, std::uint64_t reach,
                                                std::uint64_t enemies, int* list, int s, const int (&steps)[9], int side, int nurGute) {
    if ((reach & enemies) == 0) return;
    lowlevel::forEachSlot<8>([&](int k) {
        if (isPieceOf(board[s + steps[k]], -side)) enterCapture(board, sets, list, s, s + steps[k], side, nurGute);
    });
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

// En passant after `last`, the move that led to the position, when it was a
// double step. The pawn colours alone decide.
inline void enPassantAfter(int* board, int* list, int last) {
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

// En passant at `ply`: the last move before this ply is the move word of
// game-record entry spielzugnr + ply - 3.
void enPassantMoves(int* board, int* list, int ply) {
    const int g = spielzugnr + ply;
    if (g < 3) return;
    enPassantAfter(board, list, spielliste[g - 3][kPlayedMove]);
}

// Full generation for the pawn on s of the side to move, `Side`.
template <int Side>
[[gnu::always_inline]] inline void pawnMoves(int* board, int* list, int s, int c) {
    if constexpr (Side > 0) {
        if (board[s + 1] == kEmpty) {
            appendMove(list, moveOf(s, s + 1), feldZeileAr[s + 1] == 8 ? kPromotionBonus : 0);
            if (c == kPawnUnmoved && board[s + 2] == kEmpty) appendMove(list, moveOf(s, s + 2), 0);
        }
        pawnCapture(board, list, s, s + 11, kWhite);
        pawnCapture(board, list, s, s - 9, kWhite);
    } else {
        if (board[s - 1] == kEmpty) {
            appendMove(list, moveOf(s, s - 1), feldZeileAr[s - 1] == 1 ? kPromotionBonus : 0);
            if (c == -kPawnUnmoved && board[s - 2] == kEmpty) appendMove(list, moveOf(s, s - 2), 0);
        }
        pawnCapture(board, list, s, s - 11, kBlack);
        pawnCapture(board, list, s, s + 9, kBlack);
    }
}

// Capture generation for the pawn on s: promotions (pushes and captures
// scored inline, never filtered), other captures through the exchange filter.
template <int Side>
[[gnu::always_inline]] inline void pawnCaptures(int* board, const squaresets::BoardSets& sets, int* list, int s, int c, int nurGute) {
    constexpr int side = Side;
    const int ahead = side > 0 ? s + 1 : s - 1;
    constexpr int lastRank = side > 0 ? 8 : 1;
    const bool moved = c == kPawn || c == -kPawn;
    // A push promotes from the rank before the last. Tested on s, not on the
    // square ahead: a pawn that stands on its last rank (a loaded position can
    // hold one) has no square ahead inside the rank table.
    if (moved && feldZeileAr[s] == lastRank - side && board[ahead] == kEmpty)
        appendMove(list, moveOf(s, ahead), kPromotionBonus);
    const auto capture = [&](int T) {
        if (!isPieceOf(board[T], -side)) return;
        if (moved && feldZeileAr[T] == lastRank)
            appendMove(list, moveOf(s, T), pawnCaptureScore(board, T, side));
        else
            enterCapture(board, sets, list, s, T, side, nurGute);
    };
    capture(side > 0 ? s + 11 : s - 11);
    capture(side > 0 ? s - 9 : s + 9);
}

}  // namespace

int zugEintragen(int* board, int F, int T, int ply) {
    return enterMove(board, squaresets::boardSets(board), zugStack[ply], F, T, board[kSideToMove]);
}

int schlagzugEintragen(int* board, int F, int T, int nurGute, int ply) {
    const int side = board[kSideToMove];
    const int t = board[T] * side;
    if (t >= 0 || t < -kQueen) return t;
    enterCapture(board, squaresets::boardSets(board), zugStack[ply], F, T, side, nurGute);
    return t;
}

namespace {

// Full generation for the side `Side`; the colour is a template argument so
// that every square test compares against constants.
template <int Side>
void allMovesOf(int* board, int* list) {
    constexpr int side = Side;
    const squaresets::BoardSets sets = squaresets::boardSets(board);
    forEachSquare(sets.of(side), [&](int s) {
        const int c = board[s];
        switch (c * side) {
            case kPawn:
            case kPawnUnmoved:
                pawnMoves<Side>(board, list, s, c);
                break;
            case kKnight:
                lowlevel::forEachSlot<8>([&](int k) { enterMove(board, sets, list, s, s + springer[k], side); });
                break;
            case kBishop:
                lowlevel::forEachSlot<4>([&](int k) { slide(board, sets, list, s, laeufer[k], side); });
                break;
            case kRook:
            case kRookUnmoved:
                lowlevel::forEachSlot<4>([&](int k) { slide(board, sets, list, s, turm[k], side); });
                break;
            case kQueen:
                lowlevel::forEachSlot<8>([&](int k) { slide(board, sets, list, s, koenig[k], side); });
                break;
            default:  // king of either form
                lowlevel::forEachSlot<8>([&](int k) { enterMove(board, sets, list, s, s + koenig[k], side); });
                if (c * side == kKingUnmoved) castlingMoves(board, list, s, side);
                break;
        }
    });
}

// Capture generation for the side `Side` (a template argument as above).
template <int Side>
void capturesOf(int* board, int* list, int nurGute) {
    constexpr int side = Side;
    // Tests in the order of how common the pieces are; a jump table on the
    // piece code mispredicts more often on the mixed sequence of pieces.
    const squaresets::BoardSets sets = squaresets::boardSets(board);
    const std::uint64_t enemies = sets.of(-side);
    // Pawns with nothing to take and no promotion ahead are not visited.
    const std::uint64_t visited = (sets.of(side) & ~sets.pawnsOf(side)) | squaresets::pawnsWithWork(sets, side);
    forEachSquare(visited, [&](int s) {
        const int c = board[s];
        const int piece = c * side;
        if (piece <= kPawnUnmoved)
            pawnCaptures<Side>(board, sets, list, s, c, nurGute);
        else if (piece == kKnight)
            stepCaptures(board, sets, squaresets::kKnightReach[squaresets::kBitOfSquare[s]], enemies, list, s, springer, side, nurGute);
        else if (piece == kBishop)
            slideCaptures<4>(board, sets, enemies, list, s, laeufer, side, nurGute);
        else if (piece <= kRookUnmoved)
            slideCaptures<4>(board, sets, enemies, list, s, turm, side, nurGute);
        else if (piece == kQueen)
            slideCaptures<8>(board, sets, enemies, list, s, koenig, side, nurGute);
        else  // king of either form
            stepCaptures(board, sets, squaresets::kKingReach[squaresets::kBitOfSquare[s]], enemies, list, s, koenig, side, nurGute);
    });
}

}  // namespace

void alleZuege(int* board, int ply) {
    assert(ply >= 0 && ply < kMaxPly);
    int* list = zugStack[ply];
    list[kMoveCount] = 0;
    assert(board[kSideToMove] == kWhite || board[kSideToMove] == kBlack);
    if (board[kSideToMove] == kBlack)
        allMovesOf<kBlack>(board, list);
    else
        allMovesOf<kWhite>(board, list);
    enPassantMoves(board, list, ply);
    assert(list[kMoveCount] >= 0 && list[kMoveCount] <= kMaxMoves);
}

void schlagzuege(int* board, int ply, int nurGute) {
    assert(ply >= 0 && ply < kMaxPly);
    int* list = zugStack[ply];
    list[kMoveCount] = 0;
    assert(board[kSideToMove] == kWhite || board[kSideToMove] == kBlack);
    if (board[kSideToMove] == kBlack)
        capturesOf<kBlack>(board, list, nurGute);
    else
        capturesOf<kWhite>(board, list, nurGute);
    enPassantMoves(board, list, ply);
    assert(list[kMoveCount] >= 0 && list[kMoveCount] <= kMaxMoves);
}

bool isLegalMove(int* board, int move, int lastMove) {
    assert(board[kSideToMove] == kWhite || board[kSideToMove] == kBlack);
    int list[kMoveListInts];
    list[kMoveCount] = 0;
    if (board[kSideToMove] == kBlack)
        allMovesOf<kBlack>(board, list);
    else
        allMovesOf<kWhite>(board, list);
    enPassantAfter(board, list, lastMove);
    for (int i = 1; i <= list[kMoveCount]; ++i)
        if (list[i] == move) return zugLegal(board, moveFrom(move), moveTo(move)) != 0;
    return false;
}

int zugLegal(int* board, int F, int T) {
    const int savedBlackKing = board[kBlackKingSquare];
    const int savedWhiteKing = board[kWhiteKingSquare];
    const int mover = board[F];
    const int target = board[T];
    if (isKingOf(mover, kWhite)) board[kWhiteKingSquare] = T;
    if (isKingOf(mover, kBlack)) board[kBlackKingSquare] = T;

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

// The king of the side to move, its square's bit and the sets the legality
// filter reads: the own pieces that shield the king from an enemy slider
// (pinned), and, when the king is in check, the number of checkers and the
// squares where a move of another piece ends the check: on the single
// checker, or between it and the king when it is a slider (none with two
// checkers).
struct KingSafety {
    std::uint64_t pinned;
    std::uint64_t answers;
    int checkers;
};

// Enemy sliders on the first square of each ray from bit k of `occupied`
// that attack along that ray, as a set; the rays in the king table's order.
inline std::uint64_t sliderAttackers(const squaresets::BoardSets& sets, std::uint64_t occupied, int k, int enemy) {
    using namespace squaresets;
    std::uint64_t diagonal = 0, line = 0;
    lowlevel::forEachSlot<4>([&](int r) { line |= firstBitOnRay(occupied, k, rayOfStep(koenig[r])); });
    lowlevel::forEachSlot<4>([&](int r) { diagonal |= firstBitOnRay(occupied, k, rayOfStep(koenig[4 + r])); });
    return ((diagonal & sets.diagonalSliders) | (line & sets.lineSliders)) & sets.of(enemy);
}

// Enemy knights, pawns and kings that attack bit k, as a set.
inline std::uint64_t nearAttackers(const squaresets::BoardSets& sets, int k, int enemy) {
    using namespace squaresets;
    const std::uint64_t pawns = enemy > 0 ? kWhitePawnAttackers[k] & sets.whitePawns : kBlackPawnAttackers[k] & sets.blackPawns;
    return ((kKnightReach[k] & sets.knights) | (kKingReach[k] & sets.kings) | pawns) & sets.of(enemy);
}

KingSafety findKingSafety(const squaresets::BoardSets& sets, int king, int side) {
    using namespace squaresets;
    const int k = kBitOfSquare[king];
    const std::uint64_t own = sets.of(side) & ~sets.kings;
    const std::uint64_t enemy = sets.of(-side);
    KingSafety safety{0, 0, 0};
    lowlevel::forEachSlot<8>([&](int r) {
        const int ray = rayOfStep(koenig[r]);
        const std::uint64_t shield = firstBitOnRay(sets.occupied, k, ray) & own;
        if (shield == 0) return;
        const std::uint64_t sliders = r > 4 ? sets.diagonalSliders : sets.lineSliders;
        if (firstBitOnRay(sets.occupied, __builtin_ctzll(shield), ray) & sliders & enemy) safety.pinned |= shield;
    });
    const std::uint64_t sliders = sliderAttackers(sets, sets.occupied, k, -side);
    const std::uint64_t checkers = sliders | nearAttackers(sets, k, -side);
    safety.checkers = __builtin_popcountll(checkers);
    if (safety.checkers != 1) return safety;
    safety.answers = checkers;
    if (sliders != 0) {
        // The squares from the king up to the checker along the checker's ray.
        const int c = __builtin_ctzll(checkers);
        lowlevel::forEachSlot<8>([&](int r) {
            const std::uint64_t ray = kRays[rayOfStep(koenig[r])][k];
            if (ray & checkers) safety.answers = ray & ~kRays[rayOfStep(koenig[r])][c];
        });
    }
    return safety;
}

// True when the own king of the side to move, moved from F to T, stands
// attacked there: the test of a trial move made from the sets.
inline bool kingMoveAttacked(const squaresets::BoardSets& sets, int F, int T, int side) {
    using namespace squaresets;
    const int t = kBitOfSquare[T];
    const std::uint64_t occupied = (sets.occupied & ~bitOf(F)) | bitOf(T);
    return (nearAttackers(sets, t, -side) | sliderAttackers(sets, occupied, t, -side)) != 0;
}

// True for an en passant capture (it removes a second piece from the board).
inline bool isEnPassant(const int* board, int F, int T) {
    const int mover = board[F];
    return (mover == kPawn || mover == -kPawn) && board[T] == kEmpty && feldSpalteAr[F] != feldSpalteAr[T];
}

// Legality of F-T with the king on the board. King moves of the side to move
// are tested from the sets, en passant and a king of the other side by the
// trial. Out of check, a piece that is not pinned needs no test and a pinned
// one gets the trial. In check, a piece other than the king ends the check
// only on an answer square, a pinned one never (its own line and the
// check's meet only at the king).
inline bool legalWithKing(int* board, const squaresets::BoardSets& sets, const KingSafety& safety, int F, int T, int side) {
    const std::uint64_t from = squaresets::bitOf(F);
    if (from & sets.kings) {
        if (from & sets.of(side)) return !kingMoveAttacked(sets, F, T, side);
        return zugLegal(board, F, T);
    }
    if (isEnPassant(board, F, T)) return zugLegal(board, F, T);
    if (safety.checkers > 0) return (from & safety.pinned) == 0 && (safety.answers & squaresets::bitOf(T)) != 0;
    return (from & safety.pinned) == 0 || zugLegal(board, F, T);
}

}  // namespace

void legaleZuege(int* board, int ply) {
    assert(ply >= 0 && ply < kMaxPly);
    int* list = zugStack[ply];
    const int side = board[kSideToMove];
    assert(side == kWhite || side == kBlack);
    const int king = side == kBlack ? board[kBlackKingSquare] : board[kWhiteKingSquare];
    const bool kingOnBoard = isOnBoardSquare(king);
    const squaresets::BoardSets sets = squaresets::boardSets(board);
    const KingSafety safety = kingOnBoard ? findKingSafety(sets, king, side) : KingSafety{0, 0, 0};
    assert(!kingOnBoard || (safety.checkers > 0) == (imSchach(board) != 0));

    // Keeps the legal moves in order, with their search values and order
    // scores. The places behind the new count end up holding the last entry,
    // as if each illegal move had been cut out by shifting the rest down.
    const int n = list[kMoveCount];
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        const int F = moveFrom(list[i]), T = moveTo(list[i]);
        const bool legal = kingOnBoard ? legalWithKing(board, sets, safety, F, T, side) : zugLegal(board, F, T);
        assert(legal == (zugLegal(board, F, T) != 0));
        if (!legal) continue;
        ++kept;
        if (kept == i) continue;
        list[kept] = list[i];
        list[kMoveValues + kept] = list[kMoveValues + i];
        list[kMoveOrder + kept] = list[kMoveOrder + i];
    }
    for (int j = kept + 1; j < n; ++j) {
        list[j] = list[n];
        list[kMoveValues + j] = list[kMoveValues + n];
        list[kMoveOrder + j] = list[kMoveOrder + n];
    }
    list[kMoveCount] = kept;
}
