// Static exchange evaluator with lazily found x-ray attackers.
#include "board/exchange.h"

#include <algorithm>

#include "board/board.h"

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
// or greater value. A full list keeps what it has.
void insertAttacker(ExchangeList& list, int value, int square, int direction) {
    if (list.count >= kMaxExchangeAttackers) return;
    int p = list.next;
    while (p < list.count && list.entry[p].value < value) ++p;
    for (int i = list.count; i > p; --i) list.entry[i] = list.entry[i - 1];
    list.entry[p] = {value, square, direction};
    ++list.count;
}

// Adds the attacker of code c to the list of its colour.
void addByColour(int c, int value, int square, int direction, int opponent) {
    insertAttacker((c > 0) == (opponent > 0) ? angreiferA : angreiferB, value, square, direction);
}

bool isPawn(int c) { return c == kPawn || c == kPawnUnmoved || c == -kPawn || c == -kPawnUnmoved; }
bool isRookOrQueen(int c) {
    const int a = c < 0 ? -c : c;
    return a == kRook || a == kRookUnmoved || a == kQueen;
}
bool isBishopOrQueen(int c) { return c == kBishop || c == -kBishop || c == kQueen || c == -kQueen; }
int sliderValue(int c) { return (c == kQueen || c == -kQueen) ? kQueenValue : (c == kBishop || c == -kBishop) ? kBishopValue : kRookValue; }

// First non-empty square from `from` in direction d (not counting `from`).
int firstPieceSquare(const int* board, int from, int d) {
    int t = from + d;
    while (board[t] == kEmpty) t += d;
    return t;
}

// Pawns of colour `colour` attacking T, added with their offsets as directions.
void collectPawns(const int* board, int T, int colour, int opponent) {
    const int offsets[2] = {colour == kBlack ? 11 : -11, colour == kBlack ? -9 : 9};
    for (int d : offsets) {
        const int c = board[T + d];
        if (isPawn(c) && (c > 0) == (colour > 0)) addByColour(c, kPawnValue, T + d, d, opponent);
    }
}

bool isKing(int c) { return c == kKing || c == kKingUnmoved || c == -kKing || c == -kKingUnmoved; }

// The first piece in direction d from T joins when `isSlider` says it can
// attack along d; a king next to T joins as well (with at most one king per
// colour, when it is inserted does not change the lists: it is always last).
template <bool (*isSlider)(int)>
inline void collectRay(const int* board, int T, int d, int opponent) {
    int s = T + d;
    int c = board[s];
    if (c != kEmpty) {
        if (isKing(c)) {
            addByColour(c, kKingValue, s, d, opponent);
            return;
        }
    } else {
        do s += d;
        while ((c = board[s]) == kEmpty);
    }
    if (isSlider(c)) addByColour(c, sliderValue(c), s, d, opponent);
}

// Direct attackers of T into both lists. Within one list, equal values keep
// the insertion order of the rules (pawns, diagonals, lines, knights), which
// decides which of them is used first.
void collectDirectAttackers(const int* board, int T, int opponent) {
    for (int k = 1; k <= 4; ++k) collectRay<isBishopOrQueen>(board, T, laeufer[k], opponent);
    for (int k = 1; k <= 4; ++k) collectRay<isRookOrQueen>(board, T, turm[k], opponent);
    collectPawns(board, T, opponent, opponent);
    collectPawns(board, T, -opponent, opponent);
    for (int k = 1; k <= 8; ++k) {
        const int s = T + springer[k];
        if (board[s] == kKnight || board[s] == -kKnight) addByColour(board[s], kKnightValue, s, 0, opponent);
    }
}

}  // namespace

void roentgenAngreifer(const int* board, int square, int direction, int opponent) {
    if (direction == 0) return;
    const bool line = direction == 1 || direction == -1 || direction == 10 || direction == -10;
    const int s = firstPieceSquare(board, square, direction);
    const int c = board[s];
    if (line ? isRookOrQueen(c) : isBishopOrQueen(c)) addByColour(c, sliderValue(c), s, direction, opponent);
}

int abtauschWert(int* board, int F, int movingValue, int capturedValue, int T, int opponent) {
    angreiferA.count = angreiferA.next = 0;
    angreiferB.count = angreiferB.next = 0;
    const int mover = board[F];
    board[F] = kEmpty;
    collectDirectAttackers(board, T, opponent);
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
        roentgenAngreifer(board, a.square, a.direction, opponent);
        if (angreiferB.next >= angreiferB.count) break;
        balance[n + 1] = balance[n] + a.value;
        ++n;
        const ExchangeAttacker b = angreiferB.entry[angreiferB.next++];
        onTarget = b.value;
        roentgenAngreifer(board, b.square, b.direction, opponent);
        if (angreiferA.next >= angreiferA.count) break;
    }
    // Each side may decline to capture: even balances (the capturing side's
    // captures) take the minimum with their successor, odd ones the maximum.
    for (int i = n - 1; i >= 0; --i)
        balance[i] = (i % 2 == 0) ? std::min(balance[i], balance[i + 1]) : std::max(balance[i], balance[i + 1]);
    return balance[0];
}
