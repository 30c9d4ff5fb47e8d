// Attack pass, king-zone counts, trapped-piece test, distance tables.
#include "eval/attackmap.h"

#include <gtest/gtest.h>

#include "eval/piecelist.h"
#include "evalfixture.h"

namespace {

// Puts a position on the board, runs one attack pass over it and checks what the pass yields: the
// mobility-and-threat score, the attack words per side and square, the king-zone counters and the
// bishop counts by square colour. The king counters are cleared after setPosition, because that
// call already evaluates the position once. The trapped-piece cases run the pass first for the
// same position, and their answers are compared with a second count that works on 64-bit square
// sets. The distance and colour tables are checked without setting up a position.
int attackScore(const std::string& fen, int blackKingActive = 0, int whiteKingActive = 0) {
    setPosition(fen);
    kingAttack = KingAttack{};
    int wl, wd, bl, bd;
    return buildAttackMaps(brett, blackKingActive, whiteKingActive, &wl, &wd, &bl, &bd);
}

TEST(DistanceTables, CornersAndLines) {
    abstandsTabellenFuellen();
    // A square is ten times its file digit (2 to 9) plus its rank, so 21 is a1 and 98 is h8. They
    // lie 7 files and 7 ranks apart, which gives the sum 14, the larger 7 and the smaller 7.
    EXPECT_EQ(manhattan(21, 98), 14);
    EXPECT_EQ(chebyshev(21, 98), 7);
    EXPECT_EQ(minDistance(21, 98), 7);
    EXPECT_EQ(minDistance(21, 28), 0);
    EXPECT_EQ(chebyshev(21, 28), 7);
    EXPECT_EQ(manhattan(55, 73), 4);
    // 0, 5 and 119 lie off the board, so the symmetry is checked for border indexes too.
    for (int a : {0, 21, 47, 119})
        for (int b : {5, 28, 64, 98}) {
            EXPECT_EQ(manhattan(a, b), manhattan(b, a));
            EXPECT_EQ(chebyshev(a, b), chebyshev(b, a));
        }
}

TEST(SquareColour, LightWhenFileDigitPlusRankIsEven) {
    EXPECT_EQ(squareColour[21], 0);  // a1
    EXPECT_EQ(squareColour[31], 1);  // b1
    EXPECT_EQ(squareColour[22], 1);  // a2
    EXPECT_EQ(squareColour[98], 0);  // h8
    // The digits of 20 add up to 2, an even sum, yet the entry is 0: the rule holds for board
    // squares only.
    EXPECT_EQ(squareColour[20], 0);  // off the board
    EXPECT_EQ(squareColour[100], 0);
}

// The contribution of one White piece to the mobility-and-threat score: the
// score with it minus the score of the same position without it (the
// positions are chosen so that the piece blocks nobody else's line).
TEST(AttackPass, ContributionOfOnePiece) {
    struct Case {
        const char* with;
        const char* without;
        int contribution;
        const char* what;
    };
    // A bishop with one empty square gets 5 - 6, one with none gets -9. In the second row a1 sees
    // the empty b2, the knight on c3 and the queen behind it: 5 - 6 + 1 + 7 = 7. The two rook rows
    // differ in the castling right, which marks the a1 rook as unmoved; that drops the 5 for the
    // queen behind the knight, from 16 to 11.
    const Case cases[] = {
        {"7k/8/8/8/8/8/1P6/B6K w - - 0 1", "7k/8/8/8/8/8/1P6/7K w - - 0 1", -9,
         "bishop without an empty square: 5*0 - 9"},
        {"7k/8/8/8/3q4/2n5/8/B6K w - - 0 1", "7k/8/8/8/3q4/2n5/8/7K w - - 0 1", 7,
         "knight 1 + queen behind it 7, one empty square 5 - 6"},
        {"7k/8/8/8/3N4/2n5/8/B6K w - - 0 1", "7k/8/8/8/3N4/2n5/8/7K w - - 0 1", 0,
         "knight 1, own piece behind it 0, one empty square 5 - 6"},
        {"k7/8/q7/8/n7/8/8/R3K3 w - - 0 1", "k7/8/q7/8/n7/8/8/4K3 w - - 0 1", 16,
         "moved rook: 5 empty squares, knight 1, x-ray queen 5"},
        {"k7/8/q7/8/n7/8/8/R3K3 w Q - 0 1", "k7/8/q7/8/n7/8/8/4K3 w - - 0 1", 11,
         "unmoved rook: no x-ray value"},
        {"7k/8/8/3n1r2/4P3/8/8/7K w - - 0 1", "7k/8/8/3n1r2/8/8/8/7K w - - 0 1", 9, "pawn: knight 3 + rook 6"},
        {"7k/8/8/5q2/3N4/8/8/7K w - - 0 1", "7k/8/8/5q2/8/8/8/7K w - - 0 1", 35,
         "knight: seven empty targets 4 each, queen 7"},
        {"7k/8/8/8/8/8/8/Q6K b - - 0 1", "7k/8/8/8/8/8/8/7K b - - 0 1", 21, "queen: 21 squares reached"},
    };
    for (const Case& c : cases) EXPECT_EQ(attackScore(c.with) - attackScore(c.without), c.contribution) << c.what;
}

TEST(AttackPass, KingCentreTermOnlyForAnActiveKing) {
    const char* fen = "7k/8/8/8/4K3/8/8/8 w - - 0 1";
    // Black's flag comes before White's, so 0, 1 switches on the centre term of the White king
    // alone.
    EXPECT_EQ(attackScore(fen, 0, 1) - attackScore(fen, 0, 0), 30);  // d3..f5 around e4
    EXPECT_EQ(attackScore(fen, 1, 0) - attackScore(fen, 0, 0), 0);   // h8 is no centre square
}

TEST(AttackPass, KnightOnA1MarksOffBoardSquaresOfItsSide) {
    attackScore("7k/8/8/8/8/8/8/N6K w - - 0 1");
    // Knight steps are taken without a board check: from 21 they lead to 0, 2, 9 and 13 in the
    // border as well as to 33 and 42 on the board. The extremes are 21 - 21 = 0 and 98 + 21 = 119,
    // so these indexes must all stay inside one side's block of words.
    for (int target : {0, 2, 9, 13}) EXPECT_EQ(atak[kWhiteAttackBase + target], kKnightAttack | 1) << target;
    EXPECT_EQ(atak[kWhiteAttackBase + 42], kKnightAttack | 1);  // b3
    EXPECT_EQ(atak[kWhiteAttackBase + 33], kKnightAttack | 1);  // c2
    EXPECT_EQ(atak[kBlackAttackBase + 42], 0);
}

TEST(AttackPass, WordsOrderByCheapestAttackerThenCount) {
    // e4 is attacked by the d3 pawn and the f2 knight.
    attackScore("3rk3/3r4/8/8/8/3P4/5N2/4K3 w - - 0 1");
    // Each kind of attacker sets its own flag and the low bits count the attackers, so one pawn
    // and one knight give both flags and 2.
    EXPECT_EQ(attackWord(kWhite, 64), kPawnAttack | kKnightAttack | 2);
    // The words stop at the first piece in the way, unlike the score, which can credit a queen
    // standing behind a knight.
    EXPECT_EQ(attackWord(kBlack, 55), kRookAttack | 1);      // the d8 rook is blocked by d7
    EXPECT_EQ(attackWord(kBlack, 57), kRookAttack | kKingAttack | 2);  // d7: rook d8 and king e8
}

TEST(AttackPass, KingZoneCountsAndWeights) {
    struct Case {
        const char* fen;
        int count, weight;
        const char* what;
    };
    // A piece counts once however many zone squares it reaches, and adds a weight of 1 for a
    // knight or bishop, 2 for a rook, 4 for a queen. A pawn adds no weight but counts for each
    // capture square, on the board or not: a7 is 27, and its captures 38 (b8) and 18 (in the
    // border) make 2.
    const Case cases[] = {
        {"k7/P7/8/8/8/8/8/7K b - - 0 1", 2, 0, "a7 pawn: b8 and its off-board capture square"},
        {"7k/8/5N2/8/8/8/8/K7 w - - 0 1", 1, 1, "knight reaching two zone squares counts once"},
        {"7k/8/8/8/8/8/8/K5R1 w - - 0 1", 1, 2, "rook up the g-file"},
        {"7k/8/8/8/8/8/8/K5Q1 b - - 0 1", 1, 4, "queen up the g-file"},
        {"7k/8/8/8/8/8/1B6/K7 b - - 0 1", 1, 1, "bishop on the long diagonal"},
        {"7k/8/8/8/8/8/8/KN6 w - - 0 1", 0, 0, "nothing near the king"},
    };
    for (const Case& c : cases) {
        attackScore(c.fen);
        EXPECT_EQ(kingAttack.whiteCount, c.count) << c.what;
        EXPECT_EQ(kingAttack.whiteWeight, c.weight) << c.what;
    }
}

TEST(AttackPass, BishopColourCounts) {
    setPosition("2b1kb2/8/8/8/8/8/8/2B1KB2 w - - 0 1");
    // No count can be -1, so a total that was not written would show. By the digit rule f1 is 71
    // with the even sum 8, hence light, and c1 is 41 with the odd sum 5, hence dark.
    int wl = -1, wd = -1, bl = -1, bd = -1;
    buildAttackMaps(brett, 0, 0, &wl, &wd, &bl, &bd);
    EXPECT_EQ(wl, 1);  // f1
    EXPECT_EQ(wd, 1);  // c1
    EXPECT_EQ(bl, 1);  // c8
    EXPECT_EQ(bd, 1);  // f8
}

TEST(IsTrapped, EscapesOfEachKind) {
    struct Case {
        const char* fen;
        int square;
        int trapped;
        const char* what;
    };
    // A capture is an escape if the target is undefended or not worth less than the capturer: the
    // a8 knight may take the defended rook or bishop on c7 but not the defended pawn. A pawn's
    // step is ruled out when an enemy pawn covers the square, as f4 covers e3, while cover by a
    // knight does not stop it.
    const Case cases[] = {
        {"4k3/8/8/8/5p2/8/4P3/4K3 w - - 0 1", 62, 1,
         "e2 pawn: e3 covered by a pawn, so no double step either"},
        {"4k3/8/8/3n4/8/8/4P3/4K3 w - - 0 1", 62, 0, "e2 pawn: e3 covered by a knight only, e4 is free"},
        {"4k3/8/8/5p2/8/8/4P3/4K3 w - - 0 1", 62, 0, "e2 pawn: e3 not attacked"},
        {"4k3/8/8/8/5p2/3r4/4P3/4K3 w - - 0 1", 62, 0, "e2 pawn can capture on d3"},
        {"4k3/8/8/8/8/4r3/4P3/4K3 w - - 0 1", 62, 1, "e2 pawn blocked"},
        {"N2k4/p7/8/8/8/8/8/4K3 w - - 0 1", 28, 1, "a8 knight: b6 and c7 covered"},
        {"N2k4/p1r5/8/8/8/8/8/4K3 w - - 0 1", 28, 0, "a8 knight can take the rook on c7"},
        {"N2k4/p1p5/8/8/8/8/8/4K3 w - - 0 1", 28, 1, "a8 knight: the c7 pawn is defended"},
        {"5k1B/6p1/8/8/8/8/8/K7 w - - 0 1", 98, 1, "h8 bishop: the g7 pawn is defended"},
        {"3k3B/6p1/8/8/8/8/8/K7 w - - 0 1", 98, 0, "h8 bishop can take the undefended g7 pawn"},
        {"N2k4/p1b5/8/8/8/8/8/4K3 w - - 0 1", 28, 0, "a8 knight can take the defended bishop on c7"},
        {"5k1B/6n1/8/8/8/8/8/K7 w - - 0 1", 98, 1, "h8 bishop: the g7 knight is defended and worth less"},
        {"4k3/8/8/8/8/8/P7/RN2K3 w - - 0 1", 21, 1, "a1 rook without a move"},
        {"4k3/8/8/8/8/8/PP6/QR2K3 w - - 0 1", 21, 1, "a1 queen hemmed in by its own pieces"},
        {"4k3/8/8/8/8/8/1P6/QR2K3 w - - 0 1", 21, 0, "a1 queen can go up the open a-file"},
        {"r3k3/8/8/8/8/8/1p6/4K3 b - - 0 1", 28, 0, "a8 rook can go down the open a-file"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", 61, 1, "a king counts as trapped"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", 44, 1, "an empty square counts as trapped"},
    };
    for (const Case& c : cases) {
        attackScore(c.fen);
        EXPECT_EQ(isTrapped(brett, c.square), c.trapped) << c.what;
        // The count from square sets gives the same answer for every piece but a king.
        const int code = brett[c.square];
        // An empty square has to be left out as well: its code 0 would pass for Black in the
        // colour test below.
        if (code == kEmpty || code == kKing || code == kKingUnmoved || code == -kKing || code == -kKingUnmoved)
            continue;
        const int colour = code > 0 ? kWhite : kBlack;
        EvalPieces pieces;
        collectPieces(brett, pieces);
        std::uint64_t enemyAttacked = 0;
        // The set records only that a square is attacked, not by what or how often. Negating
        // colour names the enemy, so kWhite and kBlack must be each other's negatives.
        for (int i = 0; i < 64; ++i)
            if (attackWord(-colour, squaresets::kSquareOfBit[i]) != 0) enemyAttacked |= std::uint64_t{1} << i;
        // The last argument is a set holding just this one square, so the count is 0 or 1 and
        // compares directly with the answer of isTrapped.
        EXPECT_EQ(trappedCount(brett, pieces, colour, enemyAttacked, squaresets::bitOf(c.square)), c.trapped) << c.what;
    }
}

}  // namespace
