// Attack and check tests. Both stop at the first attacker found; sliding scans
// stop at the first non-empty square, so the border needs no bounds test.
#include "board/attacks.h"

#include <cassert>

#include "board/board.h"

namespace {

// What a piece of the attacking colour can do, by its code times that colour.
enum AttackKind : unsigned char {
    kAttacksDiagonally = 1,  // bishop, queen
    kAttacksOnLines = 2,     // rook of either form, queen
    kAttacksAsKing = 4,      // king of either form, one step
    kAttacksAsPawn = 8,      // pawn of either form, one diagonal step forward
    kAttacksAsKnight = 16,
};

// attackKinds[10 + c * colour]: the kinds of the piece c for the attacking colour.
constexpr unsigned char attackKinds[21] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // -10..0: border, the other colour, empty
    kAttacksAsPawn,
    kAttacksAsPawn,
    kAttacksAsKnight,
    kAttacksDiagonally,
    kAttacksOnLines,
    kAttacksOnLines,
    kAttacksAsKing,
    kAttacksAsKing,
    kAttacksDiagonally | kAttacksOnLines,
    0,
};

inline unsigned kindsOf(int code, int c) { return attackKinds[10 + code * c]; }

// One ray from s in direction d for attackers of colour c: the piece next to
// s may attack with `nearKinds`, the first piece further away only with
// `farKinds`.
inline bool rayAttack(const int* b, int s, int d, unsigned nearKinds, unsigned farKinds, int c) {
    int t = s + d;
    if (b[t] != kEmpty) return (kindsOf(b[t], c) & nearKinds) != 0;
    t += d;
    while (b[t] == kEmpty) t += d;
    return (kindsOf(b[t], c) & farKinds) != 0;
}

// True when a piece of colour c (1 or -1) attacks s directly. Pawns of colour
// c that attack s stand one rank behind s from c's view: on s - 11c and s + 9c.
inline bool attackedBy(const int* b, int s, int c) {
    constexpr unsigned diagonal = kAttacksDiagonally | kAttacksAsKing;
    constexpr unsigned pawnDiagonal = diagonal | kAttacksAsPawn;
    constexpr unsigned line = kAttacksOnLines | kAttacksAsKing;
    const bool white = c > 0;
    const unsigned up11 = white ? diagonal : pawnDiagonal;   // the square s + 11
    const unsigned down11 = white ? pawnDiagonal : diagonal;  // s - 11
    const unsigned up9 = white ? pawnDiagonal : diagonal;     // s + 9
    const unsigned down9 = white ? diagonal : pawnDiagonal;   // s - 9
    if (rayAttack(b, s, 11, up11, kAttacksDiagonally, c) || rayAttack(b, s, -11, down11, kAttacksDiagonally, c) ||
        rayAttack(b, s, 9, up9, kAttacksDiagonally, c) || rayAttack(b, s, -9, down9, kAttacksDiagonally, c) ||
        rayAttack(b, s, 1, line, kAttacksOnLines, c) || rayAttack(b, s, -1, line, kAttacksOnLines, c) ||
        rayAttack(b, s, 10, line, kAttacksOnLines, c) || rayAttack(b, s, -10, line, kAttacksOnLines, c))
        return true;
    const int knight = c * kKnight;
    return b[s + 12] == knight || b[s + 21] == knight || b[s + 19] == knight || b[s + 8] == knight ||
           b[s - 12] == knight || b[s - 21] == knight || b[s - 19] == knight || b[s - 8] == knight;
}

// Step from square a towards square b when both lie on one rank, file or
// diagonal, else 0; filled for on-board squares only.
struct LineSteps {
    signed char step[99][99];
    constexpr LineSteps() : step{} {
        constexpr int directions[8] = {1, -1, 10, -10, 11, -11, 9, -9};
        for (int a = 21; a <= 98; ++a) {
            if (!isOnBoardSquare(a)) continue;
            for (int d : directions)
                for (int t = a + d; isOnBoardSquare(t); t += d) step[a][t] = static_cast<signed char>(d);
        }
    }
};
constexpr LineSteps lineSteps;

// The king's square of the side to move, or 0 for a board without that king.
inline int kingToMove(const int* board) {
    return board[kSideToMove] == kBlack ? board[kBlackKingSquare] : board[kWhiteKingSquare];
}

// A slider of colour c stands first on the ray from `king` through `opened`
// (a square just emptied) and attacks along it.
template <class Board>
inline bool attackThrough(const Board& b, int king, int opened, int c) {
    const int d = lineSteps.step[king][opened];
    if (d == 0) return false;
    int t = king + d;
    while (b[t] == kEmpty) t += d;
    const bool diagonal = d == 11 || d == -11 || d == 9 || d == -9;
    return (kindsOf(b[t], c) & (diagonal ? kAttacksDiagonally : kAttacksOnLines)) != 0;
}

// The piece `code` of colour c standing on `from` attacks `king` directly.
template <class Board>
inline bool pieceAttacks(const Board& b, int code, int from, int king, int c) {
    const unsigned kinds = kindsOf(code, c);
    const int diff = from - king;
    if (kinds & kAttacksAsKnight)
        return diff == 12 || diff == 21 || diff == 19 || diff == 8 || diff == -12 || diff == -21 || diff == -19 ||
               diff == -8;
    if (kinds & kAttacksAsPawn) return diff == -11 * c || diff == 9 * c;
    const int d = lineSteps.step[king][from];
    if (d == 0) return false;
    const bool diagonal = d == 11 || d == -11 || d == 9 || d == -9;
    if (kinds & kAttacksAsKing) return diff == d;
    if (!(kinds & (diagonal ? kAttacksDiagonally : kAttacksOnLines))) return false;
    int t = king + d;
    while (b[t] == kEmpty) t += d;
    return t == from;
}

// The move F-T of a piece of colour c (no castling) checks the enemy king
// on `king`: the piece attacks it from T, or it opened a line through F, or
// en passant opened one through the captured pawn's square beside T.
inline int givesCheckBy(const int* before, const int* after, int F, int T, int king, int c) {
    if (pieceAttacks(after, after[T], T, king, c) || attackThrough(after, king, F, c)) return 1;
    const int mover = before[F];
    const bool pawn = mover == kPawn || mover == -kPawn;
    if (pawn && before[T] == kEmpty && fileDigitOf(F) != fileDigitOf(T))
        return attackThrough(after, king, c == kWhite ? T - 1 : T + 1, c) ? 1 : 0;
    return 0;
}

// The board a move F-T of a piece other than the king would give, read from
// the board before it: T holds the arriving piece, F and the square of a
// pawn taken en passant (q, else 0) are empty.
struct BoardAfterMove {
    const int* before;
    int F, T, q, arriving;
    int operator[](int s) const { return s == T ? arriving : s == F || s == q ? kEmpty : before[s]; }
};

// givesCheckBy for the board after the move, without making it.
inline int givesCheckBefore(const int* before, int F, int T, int arriving, int king, int c) {
    const int mover = before[F];
    const bool enPassant = (mover == kPawn || mover == -kPawn) && before[T] == kEmpty && fileDigitOf(F) != fileDigitOf(T);
    const int q = enPassant ? (c == kWhite ? T - 1 : T + 1) : 0;
    const BoardAfterMove after{before, F, T, q, arriving};
    if (pieceAttacks(after, arriving, T, king, c) || attackThrough(after, king, F, c)) return 1;
    return enPassant && attackThrough(after, king, q, c) ? 1 : 0;
}

}  // namespace

int feldAngegriffen(const int* board, int square, int colour) {
    return attackedBy(board, square, colour == kBlack ? kBlack : kWhite) ? 1 : 0;
}

int imSchach(const int* board) {
    const int king = kingToMove(board);
    // A board without a king of the side to move (an editor's half-built
    // position) has no king in check; its king word is 0, off the board.
    if (king < 21) return 0;
    return attackedBy(board, king, board[kSideToMove] == kBlack ? kWhite : kBlack) ? 1 : 0;
}

int zugGibtSchach(const int* before, const int* after, int move) {
    const int king = kingToMove(after);
    if (king < 21) return 0;
    const int F = moveFrom(move), T = moveTo(move);
    const int mover = before[F];
    // Castling moves two pieces; it is rare enough for the full test.
    if ((mover == kKingUnmoved || mover == -kKingUnmoved) && (T - F == 20 || F - T == 20)) return imSchach(after);
    return givesCheckBy(before, after, F, T, king, mover > 0 ? kWhite : kBlack);
}

int koenigNachZugAngegriffen(const int* after, int move) {
    // From the code, not the move tables: their entries are rarely in the cache.
    const int F = moveFrom(move), T = moveTo(move);
    const int mover = after[T];
    const int c = after[kSideToMove];  // the side that may attack now
    const int king = c == kBlack ? after[kWhiteKingSquare] : after[kBlackKingSquare];
    if (king == T) return attackedBy(after, king, c) ? 1 : 0;  // the king moved (castling too)
    if (attackThrough(after, king, F, c)) return 1;
    // A pawn's capture of the side that moved: en passant also emptied the
    // square behind T. For any other capture that square did not change, so
    // its line shows no attack the king did not already have (it had none).
    return mover == -c * kPawn && feldSpalteAr[F] != feldSpalteAr[T] && attackThrough(after, king, T + c, c) ? 1 : 0;
}

int zugGibtSchachVorher(const int* before, int move) {
    const int F = moveFrom(move), T = moveTo(move);
    const int mover = before[F];
    assert(mover != kKing && mover != -kKing && mover != kKingUnmoved && mover != -kKingUnmoved);
    // The moved form of the piece, a queen for a pawn reaching the last rank.
    int arriving = figuren[10 + mover];
    if (arriving == kPawn && rankOf(T) == 8)
        arriving = kQueen;
    else if (arriving == -kPawn && rankOf(T) == 1)
        arriving = -kQueen;
    const int king = mover > 0 ? before[kBlackKingSquare] : before[kWhiteKingSquare];
    if (king < 21) return 0;
    return givesCheckBefore(before, F, T, arriving, king, mover > 0 ? kWhite : kBlack);
}
