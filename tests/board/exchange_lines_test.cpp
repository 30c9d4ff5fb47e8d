// Exchange evaluator: attackers that stand behind a pawn, a king or the
// capturer on the line to the target, and x-ray attackers that take their
// place by value.
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/exchange.h"
#include "tests/support/position.h"

namespace {

// The evaluator's result for a capture on brett, called as the generator calls it.
int exchangeOf(const char* capture) {
    const int move = mv(capture);
    const int F = move / 100, T = move % 100;
    return abtauschWert(brett, F, absPieceValue(brett[F]), absPieceValue(brett[T]), T, brett[T] > 0 ? kWhite : kBlack);
}

TEST(ExchangeLines, AttackersHiddenBehindPawnsAndKings) {
    struct Case {
        const char* what;
        const char* fen;
        const char* capture;
        int expected;
    };
    const Case cases[] = {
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
    };
    for (const Case& c : cases) {
        setUpFen(c.fen);
        EXPECT_EQ(exchangeOf(c.capture), c.expected) << c.what;
    }
}

TEST(ExchangeLines, AnXrayAttackerIsUsedBeforeDearerOnes) {
    // Nxe5 (rook) dxe5 dxe5 fxe5, and White's next piece must be the c3 bishop
    // that appeared behind d4, not the h5 queen found at the start:
    // Bxe5 Rxe5 Qxe5 gives balances 500, 175, 275, 175, 275, -55, 445 and the
    // result 275. Taking with the queen first (Qxe5 Rxe5 Bxe5: 275, -725, -225)
    // would make Black's fxe5 the end of it: 175.
    setUpFen("1k2r3/8/3p1p2/4r2Q/3P4/2B2N2/8/6K1 w - -");
    EXPECT_EQ(exchangeOf("f3e5"), 275);
}

}  // namespace
