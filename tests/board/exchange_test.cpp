// Static exchange evaluator: capture sequences, attackers hidden behind a
// pawn, a king or the capturer, x-ray attackers taking their place by value,
// the order of equal values and a full attacker list.
#include <gtest/gtest.h>

#include <cstring>

#include "board/board.h"
#include "board/exchange.h"
#include "tests/support/position.h"

namespace {

// Runs the evaluator for a capture on brett, as the generator calls it.
int exchangeValue(const char* capture) {
    const int move = mv(capture);
    const int F = move / 100, T = move % 100;
    return abtauschWert(brett, F, absPieceValue(brett[F]), absPieceValue(brett[T]), T, brett[T] > 0 ? kWhite : kBlack);
}

struct ExchangeCase {
    const char* name;
    const char* fen;
    const char* capture;
    int expected;
};

TEST(ExchangeEvaluator, CaptureSequences) {
    const ExchangeCase cases[] = {
        {"undefended knight", "4k3/8/8/4n3/8/8/8/4RK2 w - -", "e1e5", 325},
        {"pawn takes knight defended by a pawn", "4k3/8/5p2/4n3/3P4/8/8/4K3 w - -", "d4e5", 225},
        {"queen takes pawn defended by a pawn", "4k3/8/3p4/4p3/8/8/8/4QK2 w - -", "e1e5", -900},
        {"knight takes knight defended by a pawn", "4k3/8/3p4/4n3/8/3N4/8/4K3 w - -", "d3e5", 0},
        {"rook behind the capturer counts at once", "3r3k/3r4/8/8/8/8/3R4/3RK3 w - -", "d2d7", 500},
        {"x-ray rook joins after the first recapture", "4r1k1/4r3/8/4p3/8/5N2/8/4R1K1 w - -", "f3e5", -225},
        {"king takes a defended piece", "4k3/8/8/8/8/8/3r4/3rK3 w - -", "e1d2", 500 - 20000},
        {"king's recapture of a covered square is declined", "8/8/4k3/3p4/8/8/Q7/3RK3 w - -", "a2d5", 100},
        {"black captures a pawn defended by a rook", "4k3/4q3/8/8/8/8/4P3/4R1K1 b - -", "e7e2", -900},
        // Nxe5 dxe5 dxe5 fxe5 Bxe5: the c3 bishop joins once the d4 pawn has taken.
        // Balances 100, -225, -125, -225, -125; backed up: -125 (without the bishop -225).
        {"bishop behind the capturing side's pawn", "6k1/8/3p1p2/4p3/3P4/2B2N2/8/6K1 w - -", "f3e5", -125},
        {"the same with colours exchanged", "6k1/8/2b2n2/3p4/4P3/3P1P2/8/6K1 b - -", "f6e4", -125},
        // Nxe5 dxe5 Nxe5 Bxe5: balances 100, -225, -125, -450; Black's bishop from c7
        // makes the second knight's capture a loss, so White stops after dxe5: -225
        // (without the bishop -125).
        {"bishop behind the opponent's pawn", "6k1/2b5/3p4/4p3/2N5/5N2/8/6K1 w - -", "f3e5", -225},
        // Rxe5 Nxe5 Kxe5: the Black king cannot take back, the c3 bishop behind the
        // White king now guards e5. Balances 325, -175, 150, -19850, 150: result 150.
        // Without the bishop the king's capture would lose it: -175.
        {"bishop behind the capturing side's king", "8/3n4/4k3/4n3/3K4/2B5/8/4R3 w - -", "e1e5", 150},
        // Rxd7 Rxd7: the d1 rook defends d7 through the square the capturer left.
        {"defender behind the capturer", "7k/3r4/8/8/8/8/3R3K/3r4 w - -", "d2d7", 0},
        // Nxe5 (rook) dxe5 dxe5 fxe5, and White's next piece must be the c3 bishop
        // that appeared behind d4, not the h5 queen found at the start:
        // Bxe5 Rxe5 Qxe5 gives balances 500, 175, 275, 175, 275, -55, 445 and the
        // result 275. Taking with the queen first (Qxe5 Rxe5 Bxe5: 275, -725, -225)
        // would make Black's fxe5 the end of it: 175.
        {"an x-ray attacker is used before dearer ones", "1k2r3/8/3p1p2/4r2Q/3P4/2B2N2/8/6K1 w - -", "f3e5", 275},
    };
    for (const ExchangeCase& c : cases) {
        setUpFen(c.fen);
        int before[kBoardWords];
        std::memcpy(before, brett, sizeof before);
        EXPECT_EQ(exchangeValue(c.capture), c.expected) << c.name;
        EXPECT_EQ(std::memcmp(before, brett, sizeof before), 0) << c.name << ": board changed";
    }
}

TEST(ExchangeEvaluator, EqualValuesUseTheLastInsertedFirst) {
    // Both Black knights defend e5; g6 is found first in slot order, c6 later.
    setUpFen("4k3/8/2n3n1/4p3/8/8/8/4RK2 w - -");
    exchangeValue("e1e5");
    ASSERT_EQ(attackersA.count, 2);
    EXPECT_EQ(attackersA.entry[0].square, 46);  // c6, inserted last, stands first
    EXPECT_EQ(attackersA.entry[1].square, 86);
}

TEST(ExchangeEvaluator, AFullListIgnoresFurtherAttackers) {
    // A constructed board: White attacks e5 from all sixteen squares that can
    // hold a direct attacker, and a queen waits behind e6 as an x-ray.
    setUpFen("k7/8/8/8/8/8/8/7K w - -");
    for (int s : {57, 77, 46, 86, 44, 84, 53, 73}) brett[s] = kKnight;
    for (int s : {54, 74}) brett[s] = kPawn;
    for (int s : {56, 76}) brett[s] = kBishop;
    for (int s : {66, 64, 55, 75, 43, 67}) brett[s] = kQueen;
    brett[65] = -kRook;
    EXPECT_EQ(exchangeValue("d4e5"), 500);  // nobody recaptures
    ASSERT_EQ(attackersB.count, kMaxExchangeAttackers);
    ExchangeList saved = attackersB;
    roentgenAngreifer(brett, 66, 1, kBlack);  // the queen on e7 would be a 17th entry
    EXPECT_EQ(attackersB.count, kMaxExchangeAttackers);
    EXPECT_EQ(std::memcmp(saved.entry, attackersB.entry, sizeof saved.entry), 0);
}

}  // namespace
