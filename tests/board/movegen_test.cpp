// Move generation: order, order scores, castling, en passant, captures by
// pieces that have not moved, the legality filter (pins, the king's steps,
// check) and the list capacity.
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

TEST(CaptureGeneration, PiecesThatHaveNotMovedCapture) {
    struct Case {
        const char* what;
        const char* fen;
        int capture;  // the only capture, of an undefended piece
        int score;
    };
    const Case cases[] = {
        {"white king on e1 with its castling right", "4k3/8/8/8/8/8/3p4/4K2R w K -", 6152, 100},
        {"black king on e8 with its castling right", "r3k3/3P4/8/8/8/8/8/4K3 b q -", 6857, 100},
        {"white rook on a1 with its castling right", "r3k3/8/8/8/8/8/8/R3K3 w Q -", 2128, 500},
        {"black rook on a8 with its castling right", "r3k3/8/8/8/8/8/8/R3K3 b q -", 2821, 500},
        {"white pawn on its start square", "4k3/8/8/8/8/3n4/4P3/4K3 w - -", 6253, 325},
        {"black pawn on its start square", "4k3/4p3/3N4/8/8/8/8/4K3 b - -", 6756, 325},
    };
    for (const Case& c : cases) {
        setUpFen(c.fen);
        schlagzuege(brett, 1, 1);
        EXPECT_EQ(listMoves(1), std::vector<int>{c.capture}) << c.what;
        EXPECT_EQ(orderScoreOf(1, c.capture), c.score) << c.what;
    }
}

// The trial of every move on record `ply`, in list order.
std::vector<int> legalByTrial(int ply) {
    std::vector<int> legal;
    for (int i = 1; i <= zugStack[ply][kMoveCount]; ++i) {
        const int m = zugStack[ply][i];
        if (zugLegal(brett, startFeldAr[m], zielFeldAr[m])) legal.push_back(m);
    }
    return legal;
}

std::vector<int> movesOf(const std::vector<const char*>& names) {
    std::vector<int> moves;
    for (const char* m : names) moves.push_back(mv(m));
    return moves;
}

// The filter keeps exactly the moves that the trial of each move keeps, in
// generation order; the table's lists are checked by hand and against the
// independent generator of tools/book/san_to_book.py.
TEST(LegalityFilter, KeepsExactlyTheLegalMoves) {
    struct Case {
        const char* what;
        const char* fen;
        std::vector<const char*> legal;
    };
    const Case cases[] = {
        // Pins: only the king's steps remain; the pinned piece's moves would open the line.
        {"knight pinned by an unmoved rook on the a-file", "r3k3/8/8/8/8/8/N7/K7 w q -", {"a1b1", "a1b2"}},
        {"bishop pinned by an unmoved rook on the h-file", "4k2r/8/8/8/8/8/7B/7K w k -", {"h1g1", "h1g2"}},
        {"black knight pinned by an unmoved rook", "k7/n7/8/8/8/8/8/R3K3 b Q -", {"a8b8", "a8b7"}},
        {"knight pinned by a moved rook", "r3k3/8/8/8/8/8/N7/K7 w - -", {"a1b1", "a1b2"}},
        {"knight pinned by a bishop", "4k3/8/8/8/8/2b5/1N6/K7 w - -", {"a1a2", "a1b1"}},
        {"knight pinned by a queen on the diagonal", "4k3/8/8/8/8/2q5/1N6/K7 w - -", {"a1a2", "a1b1"}},
        {"knight pinned by a queen on the file", "q3k3/8/8/8/8/8/N7/K7 w - -", {"a1b1", "a1b2"}},
        // The king's own steps.
        {"the king may not step next to the enemy king", "8/8/8/3k4/8/3K4/8/8 w - -",
         {"d3d2", "d3c3", "d3e3", "d3e2", "d3c2"}},
        {"en passant that exposes the king along the rank", "8/8/8/K2Pp2r/8/8/8/7k w - e6",
         {"a5a4", "a5a6", "a5b5", "a5b6", "a5b4", "d5d6"}},
        // In check.
        {"double check leaves only king moves", "4k3/R7/8/8/8/5n2/8/r3K3 w - -", {"e1e2", "e1f2"}},
        {"a bishop blocks a rook's check", "4k3/8/8/8/8/8/3B4/r3K3 w - -", {"d2c1", "e1e2", "e1f2"}},
        {"en passant takes the checking pawn", "8/8/8/2k5/3Pp3/8/8/4K3 b - d3",
         {"c5c4", "c5c6", "c5b5", "c5d5", "c5d6", "c5d4", "c5b4", "c5b6", "e4d3"}},
        {"a pinned knight may not take the checker", "4k3/8/8/8/1b6/5n2/3N4/4K3 w - -",
         {"e1e2", "e1d1", "e1f1", "e1f2"}},
        {"a knight's check cannot be blocked", "4k3/8/8/8/8/3n4/8/2R1K3 w - -", {"e1e2", "e1d1", "e1f1", "e1d2"}},
        {"a rook's check taken by a bishop from afar", "4k2B/8/8/8/8/8/8/r3K3 w - -",
         {"e1e2", "e1f2", "e1d2", "h8a1"}},
    };
    for (const Case& c : cases) {
        setUpFen(c.fen);
        alleZuege(brett, 1);
        const std::vector<int> trial = legalByTrial(1);
        legaleZuege(brett, 1);
        EXPECT_EQ(listMoves(1), trial) << c.what;
        EXPECT_EQ(trial, movesOf(c.legal)) << c.what << ": the table is wrong";
    }
}

// The moves the filter keeps carry their search values and order scores
// along: each move's are marked from its code before the filter runs.
TEST(LegalityFilter, ValuesAndOrderScoresStayWithTheirMoves) {
    struct Case {
        const char* what;
        const char* fen;
        int ply;
        std::vector<const char*> given;  // the list to filter; empty: generated
        std::vector<const char*> kept;
    };
    const Case cases[] = {
        {"a given list: the steps along the rook's rank go", "4k3/8/8/8/8/8/8/4K2r w - -", 3,
         {"e1d1", "e1d2", "e1e2", "e1f1"}, {"e1d2", "e1e2"}},
        {"a generated list in check", "4k3/8/8/8/8/8/3B4/r3K3 w - -", 1, {}, {"d2c1", "e1e2", "e1f2"}},
    };
    for (const Case& c : cases) {
        setUpFen(c.fen);
        int* list = zugStack[c.ply];
        if (c.given.empty()) {
            alleZuege(brett, c.ply);
        } else {
            list[kMoveCount] = static_cast<int>(c.given.size());
            for (int i = 1; i <= list[kMoveCount]; ++i) list[i] = mv(c.given[i - 1]);
        }
        for (int i = 1; i <= list[kMoveCount]; ++i) {
            list[kMoveValues + i] = 1000 + list[i];
            list[kMoveOrder + i] = list[i] % 97;
        }
        legaleZuege(brett, c.ply);
        ASSERT_EQ(listMoves(c.ply), movesOf(c.kept)) << c.what;
        for (int i = 1; i <= list[kMoveCount]; ++i) {
            EXPECT_EQ(list[kMoveValues + i], 1000 + list[i]) << c.what << ", move " << i;
            EXPECT_EQ(list[kMoveOrder + i], list[i] % 97) << c.what << ", move " << i;
        }
    }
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
