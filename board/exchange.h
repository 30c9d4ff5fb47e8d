// Static exchange evaluator: the material outcome of a capture when both
// sides recapture on the target square with their cheapest attacker.
#pragma once

#include "board/squaresets.h"

// Most attackers one list holds; a further attacker of a side is ignored.
constexpr int kMaxExchangeAttackers = 16;

struct ExchangeAttacker {
    int value;      // 100 pawn, 325 knight, 330 bishop, 500 rook, 1000 queen, 20000 king
    int square;
    int direction;  // step from the target towards the attacker, 0 for knights
};

// Attackers of one side in ascending order of value among the unused entries.
struct ExchangeList {
    ExchangeAttacker entry[kMaxExchangeAttackers];
    int count;
    int next;  // read position: first entry not yet used
};

// List A: the side that recaptures first (the owner of the captured piece);
// list B: the capturing side. Scratch storage, rebuilt by every call.
extern thread_local constinit ExchangeList attackersA;
extern thread_local constinit ExchangeList attackersB;

// Expected gain of the capture F-T for the capturing side. `opponent` is the
// colour of the captured piece. The board is unchanged on return.
int abtauschWert(int* board, int F, int movingValue, int capturedValue, int T, int opponent);

// abtauschWert for a caller that has the board's square sets at hand
// (squaresets::boardSets(board)), such as a generator that scores many
// captures of one position.
int exchangeValueOn(const int* board, const squaresets::BoardSets& sets, int F, int movingValue, int capturedValue, int T, int opponent);

// After the attacker on `square` has been used, adds the slider standing
// behind it in `direction` to the list of its colour.
void roentgenAngreifer(const int* board, int square, int direction, int opponent);
