// The move maker: squares, king words, pawn file tables, material words, side
// to move and both position keys are brought up to date in one pass.
#include "board/makemove.h"

#include <cassert>

#include "board/board.h"
#include "board/invariants.h"
#include "hash/keys.h"

namespace {

// The key-table rows of every piece code at index 10 + c (null for empty and
// border), so that a toggle needs neither the colour test nor the type table.
struct KeyRows {
    const std::uint64_t (*row[21])[2];
    constexpr KeyRows() : row{} {
        for (int c = -kQueen; c <= kQueen; ++c)
            if (c != kEmpty) row[10 + c] = hashcode[c > 0 ? 1 : 0][transFig[c > 0 ? c : -c]];
    }
};
constexpr KeyRows keyRows;

// XORs the key-table entry of piece code c (non-zero) on square s into both keys.
inline void toggle(int c, int s) {
    const std::uint64_t* e = keyRows.row[10 + c][s];
    hashkey ^= e[0];
    hashbd ^= e[1];
}

// Castling moves one king and one rook; material and pawn tables stay.
struct Castling {
    int code, kingFrom, kingTo, rookFrom, rookTo, kingWord, colour;
};
constexpr Castling kCastlings[4] = {
    {kWhiteShortCastle, 61, 81, 91, 71, kWhiteKingSquare, kWhite},
    {kWhiteLongCastle, 61, 41, 21, 51, kWhiteKingSquare, kWhite},
    {kBlackShortCastle, 68, 88, 98, 78, kBlackKingSquare, kBlack},
    {kBlackLongCastle, 68, 48, 28, 58, kBlackKingSquare, kBlack},
};

// Makes the move as castling when it is one; returns whether it was.
bool castle(int* board, int move) {
    // The castling codes lie among the codes of moves from the e-file
    // (6141..6888); one range test skips the table for every other move.
    static_assert(kWhiteLongCastle < kWhiteShortCastle && kWhiteShortCastle < kBlackLongCastle &&
                  kBlackLongCastle < kBlackShortCastle);
    if (move < kWhiteLongCastle || move > kBlackShortCastle) return false;
    for (const Castling& c : kCastlings) {
        if (c.code != move) continue;
        if (board[c.kingWord] != c.kingFrom) return false;
        board[c.kingFrom] = kEmpty;
        board[c.rookFrom] = kEmpty;
        board[c.rookTo] = c.colour * kRook;
        board[c.kingTo] = c.colour * kKing;
        board[c.kingWord] = c.kingTo;
        toggle(c.colour * kKing, c.kingFrom);
        toggle(c.colour * kKing, c.kingTo);
        toggle(c.colour * kRook, c.rookFrom);
        toggle(c.colour * kRook, c.rookTo);
        board[kSideToMove] = -board[kSideToMove];
        return true;
    }
    return false;
}

// Material gained by promoting a pawn to a queen.
constexpr int kQueenGain = figwert[11] - figwert[19];

// Rearmost White pawn of a file at or above `from` (one is known to exist).
inline int scanWhitePawnUp(const int* board, int from) {
    int s = from;
    while (!isPawnOf(board[s], kWhite)) ++s;
    return s;
}

// Rearmost Black pawn of a file at or below `from` (one is known to exist).
inline int scanBlackPawnDown(const int* board, int from) {
    int s = from;
    while (!isPawnOf(board[s], kBlack)) --s;
    return s;
}

// A White pawn leaves square q of its file (captured or moved off the file).
inline void removeWhitePawn(int* board, int q) {
    const int f = fileDigitOf(q);
    if (--board[whitePawnCountWord(f)] == 0)
        board[whitePawnSquareWord(f)] = kNoWhitePawn;
    else if (board[whitePawnSquareWord(f)] == q)
        board[whitePawnSquareWord(f)] = scanWhitePawnUp(board, q + 1);
}

inline void removeBlackPawn(int* board, int q) {
    const int f = fileDigitOf(q);
    if (--board[blackPawnCountWord(f)] == 0)
        board[blackPawnSquareWord(f)] = kNoBlackPawn;
    else if (board[blackPawnSquareWord(f)] == q)
        board[blackPawnSquareWord(f)] = scanBlackPawnDown(board, q - 1);
}

// A White pawn arrives on square t of another file.
inline void addWhitePawn(int* board, int t) {
    const int f = fileDigitOf(t);
    if (board[whitePawnCountWord(f)]++ == 0 || t < board[whitePawnSquareWord(f)]) board[whitePawnSquareWord(f)] = t;
}

inline void addBlackPawn(int* board, int t) {
    const int f = fileDigitOf(t);
    if (board[blackPawnCountWord(f)]++ == 0 || t > board[blackPawnSquareWord(f)]) board[blackPawnSquareWord(f)] = t;
}

// Removes the material of captured piece x from the material words.
inline void removeCapturedMaterial(int* board, int x) {
    board[kMaterialBalance] += figwert[10 + x];
    if (x > 0) {
        board[kWhiteMaterial] -= absPieceValue(x);
        if (x > kPawnUnmoved) board[kWhitePieceMaterial] -= absPieceValue(x);
    } else if (x < 0) {
        board[kBlackMaterial] -= absPieceValue(x);
        if (x < -kPawnUnmoved) board[kBlackPieceMaterial] -= absPieceValue(x);
    }
}

// Pawn file tables for the moving pawn c (moved form) from F to T.
inline void updateMovingPawn(int* board, int c, int F, int T) {
    const bool sameFile = fileDigitOf(F) == fileDigitOf(T);
    if (c == kPawn) {
        const bool promotes = rankOf(T) == 8;
        if (sameFile && !promotes) {
            if (board[whitePawnSquareWord(fileDigitOf(F))] == F) board[whitePawnSquareWord(fileDigitOf(F))] = T;
            return;
        }
        removeWhitePawn(board, F);
        if (!promotes) addWhitePawn(board, T);
    } else {
        const bool promotes = rankOf(T) == 1;
        if (sameFile && !promotes) {
            if (board[blackPawnSquareWord(fileDigitOf(F))] == F) board[blackPawnSquareWord(fileDigitOf(F))] = T;
            return;
        }
        removeBlackPawn(board, F);
        if (!promotes) addBlackPawn(board, T);
    }
}

// Both keys for an ordinary (not castling) move of code c from F to T, read
// from `board` as it stands before the move. Sets q to the square of the
// captured piece (beside T for en passant) and returns the code that arrives
// on T (a queen for a promotion).
inline int toggleOrdinaryMoveKeys(const int* board, int F, int T, int c, int& q) {
    const int x = board[T];
    q = T;
    if ((c == kPawn || c == -kPawn) && fileDigitOf(F) != fileDigitOf(T) && x == kEmpty) {
        // En passant: the captured pawn stands beside the target.
        q = c == kPawn ? T - 1 : T + 1;
        toggle(c, F);
        toggle(c, T);
        if (board[q] != kEmpty) toggle(board[q], q);
        return c;
    }
    int arriving = c;
    if (c == kPawn && rankOf(T) == 8)
        arriving = kQueen;
    else if (c == -kPawn && rankOf(T) == 1)
        arriving = -kQueen;
    toggle(c, F);
    toggle(arriving, T);
    if (x != kEmpty) toggle(x, T);
    return arriving;
}

void ordinaryMove(int* board, int move) {
    const int F = moveFrom(move);
    const int T = moveTo(move);
    const int c = figuren[10 + board[F]];
    int q = T;
    const int arriving = toggleOrdinaryMoveKeys(board, F, T, c, q);
    const int x = board[q];
    board[F] = kEmpty;
    board[q] = kEmpty;  // en passant; otherwise q is T, written next
    board[T] = arriving;
    if (arriving != c) {  // a promotion
        const bool white = c > 0;
        board[kMaterialBalance] += white ? kQueenGain : -kQueenGain;
        board[white ? kWhiteMaterial : kBlackMaterial] += kQueenGain;
        board[white ? kWhitePieceMaterial : kBlackPieceMaterial] += absPieceValue(kQueen);
    }

    removeCapturedMaterial(board, x);
    if (isPawnOf(x, kWhite)) removeWhitePawn(board, q);
    else if (isPawnOf(x, kBlack)) removeBlackPawn(board, q);

    if (c == kPawn || c == -kPawn) updateMovingPawn(board, c, F, T);
    else if (c == kKing) board[kWhiteKingSquare] = T;
    else if (c == -kKing) board[kBlackKingSquare] = T;

    board[kSideToMove] = -board[kSideToMove];
}

}  // namespace

void zugAusfuehren(int* board, int move) {
    MORVIK_BOARD_CHECK_BEFORE(board);
    if (!castle(board, move)) ordinaryMove(board, move);
    MORVIK_BOARD_CHECK_AFTER(board);
}

int zugSchluesselAusfuehren(const int* board, int move) {
    const int c = figuren[10 + board[moveFrom(move)]];
    assert(c != kKing && c != -kKing);
    int q = 0;
    return toggleOrdinaryMoveKeys(board, moveFrom(move), moveTo(move), c, q);
}

void makeUnderpromotion(int* board, int move, int piece) {
    const int pawn = board[startFeldAr[move]];
    const int T = zielFeldAr[move];
    const bool promotes = (isPawnOf(pawn, kWhite) && rankOf(T) == 8) || (isPawnOf(pawn, kBlack) && rankOf(T) == 1);
    zugAusfuehren(board, move);
    if (!promotes || piece == kQueen) return;
    MORVIK_BOARD_CHECK_BEFORE(board);
    // Replace the queen the move maker put there by the piece chosen.
    const int colour = pawn > 0 ? kWhite : kBlack;
    const int loss = absPieceValue(kQueen) - absPieceValue(piece);
    toggle(colour * kQueen, T);
    toggle(colour * piece, T);
    board[T] = colour * piece;
    board[kMaterialBalance] -= colour * loss;
    board[colour == kWhite ? kWhiteMaterial : kBlackMaterial] -= loss;
    board[colour == kWhite ? kWhitePieceMaterial : kBlackPieceMaterial] -= loss;
    MORVIK_BOARD_CHECK_AFTER(board);
}
