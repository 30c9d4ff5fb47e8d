// Attack and check tests. Both stop at the first attacker found; sliding scans
// stop at the first non-empty square, so the border needs no bounds test.
#include "board/attacks.h"

#include "board/board.h"

namespace {

// Attack tests for one attacking colour, written for the sign `c` (1 or -1)
// so that piece codes of the attacker are c * code.
bool diagonalAttack(const int* b, int s, int c) {
    for (int k = 1; k <= 4; ++k) {
        const int d = laeufer[k];
        int t = s + d;
        while (b[t] == kEmpty) t += d;
        if (b[t] == c * kBishop || b[t] == c * kQueen) return true;
    }
    return false;
}

bool lineAttack(const int* b, int s, int c) {
    for (int k = 1; k <= 4; ++k) {
        const int d = turm[k];
        int t = s + d;
        while (b[t] == kEmpty) t += d;
        if (b[t] == c * kRook || b[t] == c * kRookUnmoved || b[t] == c * kQueen) return true;
    }
    return false;
}

bool knightAttack(const int* b, int s, int c) {
    for (int k = 1; k <= 8; ++k)
        if (b[s + springer[k]] == c * kKnight) return true;
    return false;
}

// Pawns of colour c that attack s stand one rank behind s (from c's view).
bool pawnAttack(const int* b, int s, int c) {
    const int left = c == kBlack ? s + 11 : s - 11;
    const int right = c == kBlack ? s - 9 : s + 9;
    return b[left] == c * kPawn || b[left] == c * kPawnUnmoved || b[right] == c * kPawn ||
           b[right] == c * kPawnUnmoved;
}

bool kingAttack(const int* b, int s, int c) {
    for (int k = 1; k <= 8; ++k) {
        const int v = b[s + koenig[k]];
        if (v == c * kKing || v == c * kKingUnmoved) return true;
    }
    return false;
}

}  // namespace

int feldAngegriffen(const int* board, int square, int colour) {
    const int c = colour == kBlack ? kBlack : kWhite;
    return pawnAttack(board, square, c) || diagonalAttack(board, square, c) || lineAttack(board, square, c) ||
                   knightAttack(board, square, c) || kingAttack(board, square, c)
               ? 1
               : 0;
}

int imSchach(const int* board) {
    const int side = board[kSideToMove];
    const int king = side == kBlack ? board[kBlackKingSquare] : board[kWhiteKingSquare];
    // A board without a king of the side to move (an editor's half-built
    // position) has no king in check; its king word is 0, off the board.
    if (king < 21) return 0;
    const int c = side == kBlack ? kWhite : kBlack;
    return diagonalAttack(board, king, c) || lineAttack(board, king, c) || knightAttack(board, king, c) ||
                   pawnAttack(board, king, c) || kingAttack(board, king, c)
               ? 1
               : 0;
}
