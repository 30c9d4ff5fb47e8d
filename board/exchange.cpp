// Static exchange evaluator with lazily found x-ray attackers.
#include "board/exchange.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

#include "board/board.h"
#include "board/lowlevel.h"
#include "board/squaresets.h"

thread_local constinit ExchangeList attackersA{};
thread_local constinit ExchangeList attackersB{};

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
    insertAttacker((c > 0) == (opponent > 0) ? attackersA : attackersB, value, square, direction);
}

// The lines along which the piece of code c attacks as a slider, at index
// 10 + c; and its exchange value.
constexpr unsigned char kDiagonal = 1, kLine = 2;
constexpr unsigned char slidesAlong[21] = {
    0, kDiagonal | kLine, 0, 0, kLine, kLine, kDiagonal, 0, 0, 0,  // -10..-1
    0,                                                             // empty
    0, 0, 0, kDiagonal, kLine, kLine, 0, 0, kDiagonal | kLine, 0,  // 1..10
};
constexpr int valueOf[21] = {
    0, kQueenValue, kKingValue, kKingValue, kRookValue, kRookValue, kBishopValue, kKnightValue, kPawnValue, kPawnValue,
    0,
    kPawnValue, kPawnValue, kKnightValue, kBishopValue, kRookValue, kRookValue, kKingValue, kKingValue, kQueenValue, 0,
};
static_assert(slidesAlong[10 + kQueen] == (kDiagonal | kLine) && slidesAlong[10 - kQueen] == (kDiagonal | kLine));
static_assert(valueOf[10 + kKnight] == valueOf[10 - kKnight] && valueOf[10 + kKing] == valueOf[10 - kKingUnmoved]);

// The kind of attack along a step of 1, 9, 10 or 11 in either direction, at index 11 + d.
constexpr unsigned char rayKind[23] = {kDiagonal, kLine, kDiagonal, 0, 0, 0, 0, 0, 0, 0, kLine, 0,
                                       kLine, 0, 0, 0, 0, 0, 0, 0, kDiagonal, kLine, kDiagonal};
static_assert(rayKind[11 + 1] == kLine && rayKind[11 - 10] == kLine && rayKind[11 + 9] == kDiagonal &&
              rayKind[11 - 11] == kDiagonal);

// Step from the target towards a piece at distance s - T along a ray, at
// index 77 + s - T (0 where s - T is no ray distance, e.g. a knight's).
constexpr std::array<signed char, 155> makeStepOfDistance() {
    std::array<signed char, 155> t{};
    for (int d : {1, 9, 10, 11, -1, -9, -10, -11})
        for (int k = 1; k <= 7; ++k) t[77 + k * d] = static_cast<signed char>(d);
    return t;
}
constexpr std::array<signed char, 155> kStepOfDistance = makeStepOfDistance();

// The place of a direct attacker in the collection order, at index 77 + s - T:
// the diagonals in the bishop table's order, then the lines in the rook
// table's, then the knight squares in the knight table's. Pawns have their
// own order (kPawnPlace, at 11 + s - T): White's on T - 11 and T + 9, then
// Black's on T + 11 and T - 9. Among attackers of equal value in one list the
// one placed later stands first.
constexpr std::array<unsigned char, 155> makePlaceOfDistance() {
    std::array<unsigned char, 155> t{};
    for (int k = 1; k <= 4; ++k)
        for (int n = 1; n <= 7; ++n) {
            t[77 + n * laeufer[k]] = static_cast<unsigned char>(k - 1);
            t[77 + n * turm[k]] = static_cast<unsigned char>(3 + k);
        }
    for (int k = 1; k <= 8; ++k) t[77 + springer[k]] = static_cast<unsigned char>(11 + k);
    return t;
}
constexpr std::array<unsigned char, 155> kPlaceOfDistance = makePlaceOfDistance();
constexpr std::array<unsigned char, 23> kPawnPlace = [] {
    std::array<unsigned char, 23> t{};
    t[11 - 11] = 0, t[11 + 9] = 1, t[11 + 11] = 2, t[11 - 9] = 3;
    return t;
}();

// Sort keys of one list's direct attackers: value, then the later placed first.
struct DirectKeys {
    int key[kMaxExchangeAttackers];
};

// Inserts the direct attacker on s (code c) into the list of its colour in
// the order of its key. Keys are unique, so the order is that of inserting
// the attackers one by one in the collection order.
inline void addDirect(const int* board, int s, int T, int opponent, DirectKeys& keysA, DirectKeys& keysB) {
    const int c = board[s];
    const int distance = s - T;
    const int value = valueOf[10 + c];
    const int place = value == kPawnValue ? kPawnPlace[11 + distance] : kPlaceOfDistance[77 + distance];
    const int key = value * 32 + 31 - place;
    const bool inA = (c > 0) == (opponent > 0);
    ExchangeList& list = inA ? attackersA : attackersB;
    int* keys = (inA ? keysA : keysB).key;
    assert(list.count < kMaxExchangeAttackers);
    int p = list.count;
    while (p > 0 && keys[p - 1] > key) {
        list.entry[p] = list.entry[p - 1];
        keys[p] = keys[p - 1];
        --p;
    }
    list.entry[p] = {value, s, kStepOfDistance[77 + distance]};
    keys[p] = key;
    ++list.count;
}

// Direct attackers of T into both lists, the mover on F left out: the first
// piece of each ray when it attacks along the ray, kings next to T, pawns
// and knights. Within one list, equal values keep the collection order
// (see kPlaceOfDistance), which decides which of them is used first. At most
// sixteen squares can hold a direct attacker, so no list overflows here.
void collectDirectAttackers(const int* board, const squaresets::BoardSets& sets, int F, int T, int opponent) {
    using namespace squaresets;
    const std::uint64_t others = ~bitOf(F);
    const std::uint64_t occupied = sets.occupied & others;
    const int t = kBitOfSquare[T];
    std::uint64_t diagonal = 0, line = 0;
    // The diagonals are scanned only when a bishop or queen stands somewhere on them.
    if (kDiagonalLines[t] & sets.diagonalSliders & others)
        lowlevel::forEachSlot<4>([&](int k) { diagonal |= firstBitOnRay(occupied, t, rayOfStep(laeufer[k])); });
    lowlevel::forEachSlot<4>([&](int k) { line |= firstBitOnRay(occupied, t, rayOfStep(turm[k])); });
    const std::uint64_t near = (kKingReach[t] & sets.kings) | (kKnightReach[t] & sets.knights) |
                               (kWhitePawnAttackers[t] & sets.whitePawns) | (kBlackPawnAttackers[t] & sets.blackPawns);
    std::uint64_t joiners = (diagonal & sets.diagonalSliders) | (line & sets.lineSliders) | (near & others);
    DirectKeys keysA, keysB;
    for (; joiners != 0; joiners &= joiners - 1)
        addDirect(board, kSquareOfBit[__builtin_ctzll(joiners)], T, opponent, keysA, keysB);
}

// The slider behind `square` in `direction` joins the list of its colour.
inline void addXRay(const int* board, std::uint64_t occupied, int square, int direction, int opponent) {
    if (direction == 0) return;
    const int s = squaresets::firstPieceSquare(occupied, square, direction);
    const int c = board[s];
    if (slidesAlong[10 + c] & rayKind[11 + direction]) addByColour(c, valueOf[10 + c], s, direction, opponent);
}

}  // namespace

void roentgenAngreifer(const int* board, int square, int direction, int opponent) {
    addXRay(board, squaresets::boardSets(board).occupied, square, direction, opponent);
}

int abtauschWert(int* board, int F, int movingValue, int capturedValue, int T, int opponent) {
    return exchangeValueOn(board, squaresets::boardSets(board), F, movingValue, capturedValue, T, opponent);
}

int exchangeValueOn(const int* board, const squaresets::BoardSets& sets, int F, int movingValue, int capturedValue, int T, int opponent) {
    assert(sets == squaresets::boardSets(board));
    const std::uint64_t occupied = sets.occupied;
    attackersA.count = attackersA.next = 0;
    attackersB.count = attackersB.next = 0;
    collectDirectAttackers(board, sets, F, T, opponent);
    if (attackersA.count == 0) return capturedValue;

    int balance[kMaxBalances];
    int n = 0;
    balance[0] = capturedValue;
    int onTarget = movingValue;
    for (;;) {
        const ExchangeAttacker a = attackersA.entry[attackersA.next++];
        balance[n + 1] = balance[n] - onTarget;
        ++n;
        addXRay(board, occupied, a.square, a.direction, opponent);
        if (attackersB.next >= attackersB.count) break;
        balance[n + 1] = balance[n] + a.value;
        ++n;
        const ExchangeAttacker b = attackersB.entry[attackersB.next++];
        onTarget = b.value;
        addXRay(board, occupied, b.square, b.direction, opponent);
        if (attackersA.next >= attackersA.count) break;
    }
    // Each side may decline to capture: even balances (the capturing side's
    // captures) take the minimum with their successor, odd ones the maximum.
    for (int i = n - 1; i >= 0; --i)
        balance[i] = (i % 2 == 0) ? std::min(balance[i], balance[i + 1]) : std::max(balance[i], balance[i + 1]);
    return balance[0];
}
