// Move generation: order, order scores, castling, en passant, the legality
// filter and the list capacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/board.h"
#include "board/gamerecord.h"
#include "board/movegen.h"
#include "frontend/options.h"
#include "tests/support/position.h"

namespace {

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

bool hasMove(int ply, int move) {
    const std::vector<int> moves = listMoves(ply);
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

TEST(MoveGeneration, InitialPositionInSquareAndSlotOrder) {
    setUpFen(kStart);
    alleZuege(brett, 1);
    const std::vector<int> expected = {2223, 2224, 3143, 3123, 3233, 3234, 4243, 4244, 5253, 5254,
                                       6263, 6264, 7273, 7274, 8193, 8173, 8283, 8284, 9293, 9294};
    EXPECT_EQ(listMoves(1), expected);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(zugStack[1][kMoveOrder + i], 0);
    schlagzuege(brett, 1, 1);
    EXPECT_EQ(zugStack[1][kMoveCount], 0);
}

struct ScoreCase {
    const char* fen;
    const char* move;
    int fullScore;     // order score in full generation
    int captureScore;  // order score in capture generation, -99999 when absent
};

TEST(MoveGeneration, OrderScores) {
    const ScoreCase cases[] = {
        // Promotion push, and a capture-promotion of an undefended and a defended rook.
        {"3r3k/4P3/8/8/8/8/8/K7 w - -", "e7e8", 800, 800},
        {"3r3k/4P3/8/8/8/8/8/K7 w - -", "e7d8", 1300, 1300},
        {"2qr3k/4P3/8/8/8/8/8/K7 w - -", "e7d8", 1201, 1201},
        // A queen taking a pawn defended by a pawn loses 900; the good-captures filter drops it.
        {"4k3/8/3p4/4p3/8/8/8/4QK2 w - -", "e1e5", -900, -99999},
        // Knight takes knight defended by a pawn: exchange value 0 is stored as 1.
        {"4k3/8/3p4/4n3/8/3N4/8/4K3 w - -", "d3e5", 1, 1},
        // Pawn takes an undefended knight; a defended one scores 99 less.
        {"4k3/8/8/4n3/3P4/8/8/4K3 w - -", "d4e5", 325, 325},
        {"4k3/8/5p2/4n3/3P4/8/8/4K3 w - -", "d4e5", 226, 225},
        // Black pawn promotes on the first rank.
        {"k7/8/8/8/8/8/3p4/6K1 b - -", "d2d1", 800, 800},
    };
    for (const ScoreCase& c : cases) {
        setUpFen(c.fen);
        alleZuege(brett, 1);
        EXPECT_EQ(orderScoreOf(1, mv(c.move)), c.fullScore) << c.fen << " " << c.move << " (full)";
        schlagzuege(brett, 1, 1);
        EXPECT_EQ(orderScoreOf(1, mv(c.move)), c.captureScore) << c.fen << " " << c.move << " (captures)";
    }
}

TEST(MoveGeneration, CaptureScoresWithoutExchangeEvaluator) {
    bStaticExchangeEvaluator = 0;
    setUpFen("4k3/8/3p4/4p3/8/8/8/4QK2 w - -");
    alleZuege(brett, 1);
    EXPECT_EQ(orderScoreOf(1, mv("e1e5")), 100 - 1000 + 1);
    schlagzuege(brett, 1, 1);
    EXPECT_EQ(orderScoreOf(1, mv("e1e5")), 100 - 1000 + 1);  // no filter without the evaluator
    setUpFen("4k3/8/8/4r3/8/8/8/4QK2 w - -");
    alleZuege(brett, 1);
    EXPECT_EQ(orderScoreOf(1, mv("e1e5")), 500);
    bStaticExchangeEvaluator = 1;
}

TEST(MoveGeneration, PawnStepsAreBlocked) {
    setUpFen("4k3/8/8/8/8/4n3/4P3/4K3 w - -");
    alleZuege(brett, 1);
    EXPECT_FALSE(hasMove(1, mv("e2e3")));
    EXPECT_FALSE(hasMove(1, mv("e2e4")));
    setUpFen("4k3/8/8/8/4n3/8/4P3/4K3 w - -");
    alleZuege(brett, 1);
    EXPECT_TRUE(hasMove(1, mv("e2e3")));
    EXPECT_FALSE(hasMove(1, mv("e2e4")));
}

// A test-suite position may hold pawns on their last ranks (the FEN reader
// refuses them, the suite reader does not): they have no moves, and generating
// for them reads nothing beyond the board's tables (the sanitizer build checks
// the reads).
TEST(MoveGeneration, PawnsOnTheirLastRanksHaveNoMoves) {
    for (const int side : {kWhite, kBlack}) {
        setUpFen(side == kWhite ? "6k1/8/8/8/8/8/8/6K1 w - -" : "6k1/8/8/8/8/8/8/6K1 b - -");
        brett[98] = kPawn;   // h8
        brett[21] = -kPawn;  // a1
        const int pawnSquare = side == kWhite ? 98 : 21;
        for (const int nurGute : {0, 1}) {
            schlagzuege(brett, 1, nurGute);
            for (const int m : listMoves(1)) EXPECT_NE(startFeldAr[m], pawnSquare) << m;
        }
        alleZuege(brett, 1);
        for (const int m : listMoves(1)) EXPECT_NE(startFeldAr[m], pawnSquare) << m;
    }
}

TEST(MoveGeneration, CastlingConditions) {
    struct CastleCase {
        const char* fen;
        bool longCastle;
        bool shortCastle;
    };
    const CastleCase cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", true, true},
        {"r3k2r/8/8/8/4r3/8/8/R3K2R w KQkq -", false, false},  // in check
        {"r3k2r/8/8/8/5r2/8/8/R3K2R w KQkq -", true, false},   // passes f1
        {"r3k2r/8/8/8/6r1/8/8/R3K2R w KQkq -", true, false},   // lands on g1
        {"r3k2r/8/8/8/3r4/8/8/R3K2R w KQkq -", false, true},   // passes d1
        {"r3k2r/8/8/8/1r6/8/8/R3K2R w KQkq -", true, true},    // b1 attacked only
        {"r3k2r/8/8/8/8/8/8/RN2K2R w KQkq -", false, true},    // b1 occupied
        {"r3k2r/8/8/8/8/8/8/R3K2R w Qkq -", true, false},      // h1 rook has moved
    };
    for (const CastleCase& c : cases) {
        setUpFen(c.fen);
        alleZuege(brett, 1);
        EXPECT_EQ(hasMove(1, kWhiteLongCastle), c.longCastle) << c.fen;
        EXPECT_EQ(hasMove(1, kWhiteShortCastle), c.shortCastle) << c.fen;
    }
    setUpFen("r3k2r/8/8/8/8/8/8/R3K2R b KQkq -");
    alleZuege(brett, 1);
    // Long castling first, right after the king's ordinary steps, scored 0.
    const std::vector<int> moves = listMoves(1);
    const auto longAt = std::find(moves.begin(), moves.end(), kBlackLongCastle);
    ASSERT_NE(longAt, moves.end());
    ASSERT_NE(longAt, moves.begin());
    EXPECT_EQ(*(longAt - 1) / 100, 68);
    ASSERT_NE(longAt + 1, moves.end());
    EXPECT_EQ(*(longAt + 1), kBlackShortCastle);
    EXPECT_EQ(orderScoreOf(1, kBlackLongCastle), 0);
    EXPECT_EQ(orderScoreOf(1, kBlackShortCastle), 0);
}

TEST(MoveGeneration, EnPassantAfterDoubleStep) {
    // After e7-e5 the pawns on f5 and d5 capture en passant, f5 first.
    setUpFen("4k3/8/8/3PpP2/8/8/8/4K3 w - e6");
    alleZuege(brett, 1);
    std::vector<int> moves = listMoves(1);
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves[moves.size() - 2], 7566);
    EXPECT_EQ(moves[moves.size() - 1], 5566);
    EXPECT_EQ(orderScoreOf(1, 7566), 100);
    schlagzuege(brett, 1, 1);
    EXPECT_EQ(listMoves(1), (std::vector<int>{7566, 5566}));

    // Defended by Black, the captures score 1.
    setUpFen("4k3/8/3p4/3PpP2/8/8/8/4K3 w - e6");
    alleZuege(brett, 1);
    EXPECT_EQ(orderScoreOf(1, 7566), 1);
    EXPECT_EQ(orderScoreOf(1, 5566), 1);

    // After a null move (stored move 0) there is no en passant.
    setUpFen("4k3/8/8/3PpP2/8/8/8/4K3 w - e6");
    spielliste[spielzugnr - 2][kPlayedMove] = 0;
    alleZuege(brett, 1);
    EXPECT_FALSE(hasMove(1, 7566));

    // A single step to the same square is no double step.
    setUpFen("4k3/8/8/3PpP2/8/8/8/4K3 w - -");
    spielliste[spielzugnr - 2][kPlayedMove] = 6665;
    alleZuege(brett, 1);
    EXPECT_FALSE(hasMove(1, 7566));
}

TEST(LegalityFilter, RemovesIllegalMovesKeepingOrderValuesAndScores) {
    setUpFen("4k3/8/8/8/8/8/8/4K2r w - -");
    int* list = zugStack[3];
    const int moves[] = {6151, 6152, 6162, 6171};  // e1d1 and e1f1 stay on the rook's rank
    for (int i = 1; i <= 4; ++i) {
        list[i] = moves[i - 1];
        list[kMoveValues + i] = 10 * i;
        list[kMoveOrder + i] = i;
    }
    list[kMoveCount] = 4;
    legaleZuege(brett, 3);
    ASSERT_EQ(list[kMoveCount], 2);
    EXPECT_EQ(list[1], 6152);
    EXPECT_EQ(list[2], 6162);
    EXPECT_EQ(list[kMoveValues + 1], 20);
    EXPECT_EQ(list[kMoveValues + 2], 30);
    EXPECT_EQ(list[kMoveOrder + 1], 2);
    EXPECT_EQ(list[kMoveOrder + 2], 3);
}

TEST(LegalityFilter, KingMayNotStepNextToTheEnemyKingNorIntoPins) {
    setUpFen("8/8/8/3k4/8/3K4/8/8 w - -");
    alleZuege(brett, 1);
    EXPECT_TRUE(hasMove(1, mv("d3d4")));
    legaleZuege(brett, 1);
    EXPECT_FALSE(hasMove(1, mv("d3d4")));
    EXPECT_TRUE(hasMove(1, mv("d3d2")));

    // En passant that would expose the own king along the rank is removed.
    setUpFen("8/8/8/K2Pp2r/8/8/8/7k w - e6");
    alleZuege(brett, 1);
    EXPECT_TRUE(hasMove(1, 5566));
    legaleZuege(brett, 1);
    EXPECT_FALSE(hasMove(1, 5566));
}

TEST(MoveList, FullListStopsAt199MovesWithoutOverwriting) {
    // A legal position with 218 moves for White.
    setUpFen("R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - -");
    for (int i = 0; i < kMoveListInts; ++i) zugStack[2][i] = 4242;
    alleZuege(brett, 1);
    EXPECT_EQ(zugStack[1][kMoveCount], kMaxMoves);
    for (int i = 0; i < kMoveListInts; ++i) ASSERT_EQ(zugStack[2][i], 4242) << "next ply's record, int " << i;
    for (int i = 1; i <= kMaxMoves; ++i) ASSERT_NE(zugStack[1][i], 0) << i;
}

}  // namespace
