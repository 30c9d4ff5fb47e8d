// Static exchange evaluator with lazily found x-ray attackers.
#include "board/exchange.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "board/board.h"
#include "board/slots.h"
#include "board/squaresets.h"

ExchangeList angreiferA;
ExchangeList angreiferB;

namespace {

constexpr int kPawnValue = absPieceValue(kPawn);
constexpr int kKnightValue = absPieceValue(kKnight);
constexpr int kBishopValue = absPieceValue(kBishop);
constexpr int kRookValue = absPieceValue(kRook);
constexpr int kQueenValue = absPieceValue(kQueen);
constexpr int kKingValue = absPieceValue(kKing);

// One balance per capture: at most every attacker of both lists plus the first capture.
constexpr int kMaxBalances = 2 * kMaxExchangeAttackers + 1;

// Inserts an attacker among the unused entries before the first one of equal
// or greater value. The unused entries are kept in ascending order, so the
// place is found from the back while the larger entries move up one (most
// attackers arrive in ascending order and go to the end). A full list keeps
// what it has.
void insertAttacker(ExchangeList& list, int value, int square, int direction) {
    if (list.count >= kMaxExchangeAttackers) return;
    int p = list.count;
    while (p > list.next && list.entry[p - 1].value >= value) {
        list.entry[p] = list.entry[p - 1];
        --p;
    }
    list.entry[p] = {value, square, direction};
    ++list.count;
}

// Adds the attacker of code c to the list of its colour.
inline void addByColour(int c, int value, int square, int direction, int opponent) {
    insertAttacker((c > 0) == (opponent > 0) ? angreiferA : angreiferB, value, square, direction);
}

// What the piece of code c can join as, at index 10 + c: a diagonal or line
// attacker, a king next to the target, a knight; and its exchange value.
constexpr unsigned char kDiagonal = 1, kLine = 2, kNextToTarget = 4, kKnightJump = 8;
constexpr unsigned char joinsAs[21] = {
    0, kDiagonal | kLine, kNextToTarget, kNextToTarget, kLine, kLine, kDiagonal, kKnightJump, 0, 0,  // -10..-1
    0,                                                                                               // empty
    0, 0, kKnightJump, kDiagonal, kLine, kLine, kNextToTarget, kNextToTarget, kDiagonal | kLine, 0,  // 1..10
};
constexpr int valueOf[21] = {
    0, kQueenValue, kKingValue, kKingValue, kRookValue, kRookValue, kBishopValue, kKnightValue, kPawnValue, kPawnValue,
    0,
    kPawnValue, kPawnValue, kKnightValue, kBishopValue, kRookValue, kRookValue, kKingValue, kKingValue, kQueenValue, 0,
};
static_assert(joinsAs[10 + kQueen] == (kDiagonal | kLine) && joinsAs[10 - kQueen] == (kDiagonal | kLine));
static_assert(valueOf[10 + kKnight] == valueOf[10 - kKnight] && valueOf[10 + kKing] == valueOf[10 - kKingUnmoved]);

// The kind of attack along a step of 1, 9, 10 or 11 in either direction, at index 11 + d.
constexpr unsigned char rayKind[23] = {kDiagonal, kLine, kDiagonal, 0, 0, 0, 0, 0, 0, 0, kLine, 0,
                                       kLine, 0, 0, 0, 0, 0, 0, 0, kDiagonal, kLine, kDiagonal};
static_assert(rayKind[11 + 1] == kLine && rayKind[11 - 10] == kLine && rayKind[11 + 9] == kDiagonal &&
              rayKind[11 - 11] == kDiagonal);

// The first piece in direction d from T joins when it attacks along d (`kind`);
// a king next to T joins as well (with at most one king per colour, when it is
// inserted does not change the lists: it always stands last in its list).
// The ray is scanned on `occupied`, the board's pieces without the mover.
inline void collectRay(const int* board, std::uint64_t occupied, int T, int d, unsigned kind, int opponent) {
    const int s = squaresets::firstPieceSquare(occupied, T, d);
    const int c = board[s];
    const unsigned joins = s == T + d ? kind | kNextToTarget : kind;
    if (joinsAs[10 + c] & joins) addByColour(c, valueOf[10 + c], s, d, opponent);
}

// A pawn of code `pawn` (1 or -1 times the colour) on T + d joins its list.
inline void collectPawn(const int* board, int T, int d, int pawn, int opponent) {
    const int c = board[T + d];
    if (c == pawn || c == 2 * pawn) addByColour(c, kPawnValue, T + d, d, opponent);
}

// Direct attackers of T into both lists. Within one list, equal values keep
// the insertion order of the rules (pawns, diagonals, lines, knights), which
// decides which of them is used first; the two lists do not share entries, so
// their insertions may interleave freely.
void collectDirectAttackers(const int* board, const squaresets::BoardSets& sets, int F, int T, int opponent) {
    const std::uint64_t others = ~squaresets::bitOf(F);
    const std::uint64_t occupied = sets.occupied & others;
    forEachSlot<4>([&](int k) { collectRay(board, occupied, T, laeufer[k], kDiagonal, opponent); });
    forEachSlot<4>([&](int k) { collectRay(board, occupied, T, turm[k], kLine, opponent); });
    // Pawns and knights are probed only when one stands within reach of T.
    const int target = squaresets::kBitOfSquare[T];
    const std::uint64_t pawns = (sets.whitePawns | sets.blackPawns) & others;
    if (squaresets::kDiagonalNeighbours[target] & pawns) {
        // White pawns stand on T - 11 and T + 9, Black pawns on T + 11 and T - 9.
        collectPawn(board, T, -11, kPawn, opponent);
        collectPawn(board, T, 9, kPawn, opponent);
        collectPawn(board, T, 11, -kPawn, opponent);
        collectPawn(board, T, -9, -kPawn, opponent);
    }
    if (squaresets::kKnightReach[target] & sets.knights & others) {
        forEachSlot<8>([&](int k) {
            const int c = board[T + springer[k]];
            if (joinsAs[10 + c] & kKnightJump) addByColour(c, kKnightValue, T + springer[k], 0, opponent);
        });
    }
}

// The slider behind `square` in `direction` joins the list of its colour.
inline void addXRay(const int* board, std::uint64_t occupied, int square, int direction, int opponent) {
    if (direction == 0) return;
    const int s = squaresets::firstPieceSquare(occupied, square, direction);
    const int c = board[s];
    if (joinsAs[10 + c] & rayKind[11 + direction]) addByColour(c, valueOf[10 + c], s, direction, opponent);
}

}  // namespace

void roentgenAngreifer(const int* board, int square, int direction, int opponent) {
    addXRay(board, squaresets::boardSets(board).occupied, square, direction, opponent);
}

int abtauschWert(int* board, int F, int movingValue, int capturedValue, int T, int opponent) {
    return exchangeValueOn(board, squaresets::boardSets(board), F, movingValue, capturedValue, T, opponent);
}

int exchangeValueOn(int* board, const squaresets::BoardSets& sets, int F, int movingValue, int capturedValue, int T, int opponent) {
    assert(sets == squaresets::boardSets(board));
    const std::uint64_t occupied = sets.occupied;
    angreiferA.count = angreiferA.next = 0;
    angreiferB.count = angreiferB.next = 0;
    const int mover = board[F];
    board[F] = kEmpty;
    collectDirectAttackers(board, sets, F, T, opponent);
    board[F] = mover;
    if (angreiferA.count == 0) return capturedValue;

    int balance[kMaxBalances];
    int n = 0;
    balance[0] = capturedValue;
    int onTarget = movingValue;
    for (;;) {
        const ExchangeAttacker a = angreiferA.entry[angreiferA.next++];
        balance[n + 1] = balance[n] - onTarget;
        ++n;
        addXRay(board, occupied, a.square, a.direction, opponent);
        if (angreiferB.next >= angreiferB.count) break;
        balance[n + 1] = balance[n] + a.value;
        ++n;
        const ExchangeAttacker b = angreiferB.entry[angreiferB.next++];
        onTarget = b.value;
        addXRay(board, occupied, b.square, b.direction, opponent);
        if (angreiferA.next >= angreiferA.count) break;
    }
    // Each side may decline to capture: even balances (the capturing side's
    // captures) take the minimum with their successor, odd ones the maximum.
    for (int i = n - 1; i >= 0; --i)
        balance[i] = (i % 2 == 0) ? std::min(balance[i], balance[i + 1]) : std::max(balance[i], balance[i + 1]);
    return balance[0];
}
