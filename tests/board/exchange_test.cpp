// Static exchange evaluator.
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
    ASSERT_EQ(angreiferA.count, 2);
    EXPECT_EQ(angreiferA.entry[0].square, 46);  // c6, inserted last, stands first
    EXPECT_EQ(angreiferA.entry[1].square, 86);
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
    ASSERT_EQ(angreiferB.count, kMaxExchangeAttackers);
    ExchangeList saved = angreiferB;
    roentgenAngreifer(brett, 66, 1, kBlack);  // the queen on e7 would be a 17th entry
    EXPECT_EQ(angreiferB.count, kMaxExchangeAttackers);
    EXPECT_EQ(std::memcmp(saved.entry, angreiferB.entry, sizeof saved.entry), 0);
}

}  // namespace
