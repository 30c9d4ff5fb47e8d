// Pawn terms of positions that share their pawns: a piece move between two
// evaluations changes what the pawns score, so no pawn term may be carried
// over from the previous position.
#include <gtest/gtest.h>

#include <vector>

#include "board/makemove.h"
#include "eval/evaluate.h"
#include "evalfixture.h"
#include "tests/support/position.h"

namespace {

struct Step {
    const char* move;  // played before the evaluation; nullptr for the set-up position
    int pawns, passed;
    const char* what;
};

// Sets up `fen`, then plays the steps' moves one after another on brett and
// evaluates after each.
void expectAlongMoves(const char* fen, const std::vector<Step>& steps) {
    setPosition(fen);
    for (const Step& s : steps) {
        if (s.move != nullptr) zugAusfuehren(brett, mv(s.move));
        evaluatePosition(brett, 0);
        EXPECT_EQ(evalGroups[kGroupPawns], s.pawns) << s.what;
        EXPECT_EQ(evalGroups[kGroupPassed], s.passed) << s.what;
    }
}

TEST(SamePawns, PassedPawnFollowsTheKings) {
    // The a6 passer: isolated -12, weak -6 - 4, advance 6; base 6 * 3 * 7 = 126
    // (Black has no pieces, phase 10), halved when the Black king is inside
    // the square; own king term 20 / distance.
    expectAlongMoves("8/3k4/P7/8/8/8/8/4K3 w - - 0 1",
                     {{nullptr, -16, 126 + 20 / 5, "d7 king one step outside the square"},
                      {"e1f1", -16, 126 / 2 + 20 / 5, "Black to move: inside"},
                      {"d7c7", -16, 126 / 2 + 20 / 5, "c7 king inside with White to move"},
                      {"f1e2", -16, 126 / 2 + 20 / 4, "own king one step nearer"}});
}

TEST(SamePawns, PassedPawnAfterTheBishopIsTaken) {
    // The a4 passer: base 4 * 3 * 7 = 84, halved while only Black has a bishop
    // of the pawn's square colour; the kings are too far for other terms.
    expectAlongMoves("7k/8/8/8/P7/8/8/1bK5 w - - 0 1", {{nullptr, -18, 84 / 2, "b1 bishop on a light square"},
                                                         {"c1b1", -18, 84, "bishop taken"}});
}

TEST(SamePawns, PawnTermsThatPiecesChange) {
    // c2 and d2: advances 2 + 2, d2 at home -5, or -10 once a piece stands on d3.
    expectAlongMoves("4k3/8/8/8/1N6/8/2PP4/4K3 w - - 0 1",
                     {{nullptr, -5 + 2 + 2, 0, "d3 empty"}, {"b4d3", -10 + 2 + 2, 0, "knight on d3"}});
    // d3 (isolated -24, weak, advance 3) against d7 (home -5, isolated -24,
    // weak -6, advance 2): the d3 pawn's weakness grows with the attacks on it.
    expectAlongMoves("4k3/3p4/6n1/8/8/3P4/8/4K3 b - - 0 1",
                     {{nullptr, (-24 - 6 + 3) - (-5 - 24 - 6 + 2), 0, "d3 not attacked"},
                      {"g6e5", (-24 - 10 + 3) - (-5 - 24 - 6 + 2), 0, "d3 attacked by the e5 knight"}});
}

}  // namespace
