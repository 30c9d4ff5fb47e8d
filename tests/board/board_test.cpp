// Board record: start-up values, the material recount and the static tables.
#include <gtest/gtest.h>

#include <cstring>

#include "board/board.h"
#include "board/invariants.h"
#include "frontend/startup.h"
#include "tests/support/position.h"

namespace {

// Pins the words of the board array and the lookup tables around it to literal values. The record
// tests fill brett through start-up or setUpFen, or build a local array, and then check the pawn,
// king and material words, including that a recount agrees with directly set values. The last test
// damages copies of a consistent position one word at a time and expects brettKonsistent to reject
// them.
TEST(BoardRecord, StartUpSetsInitialPositionAndMaterial) {
    engineReady();
    startInitialisierung(brett);  // earlier tests in this process may have left another position
    EXPECT_EQ(brett[12], kOffBoard);
    EXPECT_EQ(brett[kWhiteMaterial], 4110);
    EXPECT_EQ(brett[kBlackMaterial], 4110);
    // Material without pawns: eight at 100 take 4110 down to 3310, and the king counts nothing.
    EXPECT_EQ(brett[kWhitePieceMaterial], 3310);
    EXPECT_EQ(brett[kBlackPieceMaterial], 3310);
    EXPECT_EQ(brett[kMaterialBalance], 0);
    EXPECT_EQ(brett[whitePawnCountWord(5)], 1);
    // A square is ten times the file plus the rank, with the a-file as 2, so 52 is d2.
    EXPECT_EQ(brett[whitePawnSquareWord(5)], 52);
    EXPECT_EQ(brett[blackPawnCountWord(9)], 1);
    EXPECT_EQ(brett[blackPawnSquareWord(9)], 97);
    EXPECT_EQ(brett[kSideToMove], kWhite);
    EXPECT_EQ(brett[kWhiteKingSquare], 61);
    EXPECT_EQ(brett[kBlackKingSquare], 68);
    EXPECT_EQ(brett[61], kKingUnmoved);
    EXPECT_EQ(brett[98], -kRookUnmoved);
    EXPECT_TRUE(brettKonsistent(brett));
}

TEST(BoardRecord, RecountOfInitialPositionMatchesDirectValues) {
    int board[kBoardWords] = {};
    grundstellungAufbauen(board);
    initialMaterialSetzen(board);
    int recount[kBoardWords];
    std::memcpy(recount, board, sizeof board);
    // The copy already holds the right numbers, so without this junk value a word the recount
    // fails to write would go unnoticed.
    for (int w = kBlackPawnFiles; w <= kBlackPieceMaterial; ++w) recount[w] = -77;
    materialZaehlen(recount);
    for (int w = kBlackPawnFiles + 2; w <= kBlackPieceMaterial; ++w) {
        if (w == kWhitePawnFiles || w == kWhitePawnFiles + 1) continue;  // file 0 is never written
        EXPECT_EQ(recount[w], board[w]) << "word " << w;
    }
}

TEST(BoardRecord, KingsOnlyRecountIsEmpty) {
    setUpFen("4k3/8/8/8/8/8/8/4K3 w - -");
    for (int w = kMaterialBalance; w <= kBlackPieceMaterial; ++w) EXPECT_EQ(brett[w], 0);
    for (int f = 1; f <= 10; ++f) {
        EXPECT_EQ(brett[blackPawnCountWord(f)], 0);
        EXPECT_EQ(brett[blackPawnSquareWord(f)], 0);
        EXPECT_EQ(brett[whitePawnCountWord(f)], 0);
        // 1000 lies above every square number and 0 below, so neither empty mark can pass for a
        // pawn.
        EXPECT_EQ(brett[whitePawnSquareWord(f)], 1000);
    }
}

TEST(BoardRecord, RecountFindsRearmostPawnsAndSplitsMaterial) {
    // Two White pawns on the c-file (c3, c5), two Black pawns on the f-file (f4, f6).
    setUpFen("4k3/8/5p2/2P5/5p2/2P5/8/R3K2n w - -");
    EXPECT_EQ(brett[whitePawnCountWord(4)], 2);
    // Rearmost means the lowest square for White (c3 = 43, not c5 = 45) but the highest for Black
    // (f6 = 76, not f4 = 74).
    EXPECT_EQ(brett[whitePawnSquareWord(4)], 43);
    EXPECT_EQ(brett[blackPawnCountWord(7)], 2);
    EXPECT_EQ(brett[blackPawnSquareWord(7)], 76);
    EXPECT_EQ(brett[kWhiteMaterial], 700);
    EXPECT_EQ(brett[kWhitePieceMaterial], 500);
    EXPECT_EQ(brett[kBlackMaterial], 525);
    EXPECT_EQ(brett[kBlackPieceMaterial], 325);
    // 700 - 525: rook and two pawns against knight and two pawns.
    EXPECT_EQ(brett[kMaterialBalance], 175);
}

TEST(BoardTables, ValueAndMovedFormTables) {
    EXPECT_EQ(figwert[10 - 9], 1000);
    EXPECT_EQ(figwert[10 + 9], -1000);
    EXPECT_EQ(figuren[10 + 8], 7);
    EXPECT_EQ(figuren[10 - 6], -5);
    EXPECT_EQ(figuren[10 + 2], 1);
    EXPECT_EQ(figuren[10 + 0], 0);
    // At c = 0 this also forces the empty square's value to be 0.
    for (int c = -9; c <= 9; ++c) EXPECT_EQ(figwert[10 + c], -figwert[10 - c]) << c;
}

TEST(BoardTables, SquareAndMoveTables) {
    engineReady();
    EXPECT_EQ(springerZielAr[21][1], 33);
    EXPECT_EQ(springerZielAr[21][2], 42);
    // From the a1 corner a knight reaches only b3 and c2; the other slots must hold off-board
    // squares.
    for (int k = 3; k <= 8; ++k) EXPECT_FALSE(isOnBoardSquare(springerZielAr[21][k])) << k;
    EXPECT_EQ(koenigZielAr[98][5], 109);
    EXPECT_EQ(zugAr[21][98], 2198);
    EXPECT_EQ(startFeldAr[2198], 21);
    EXPECT_EQ(zielFeldAr[2198], 98);
    // Square 20 is border, so the pair gets move code 0, which decodes to squares 0 and 0.
    EXPECT_EQ(zugAr[20][21], 0);
    EXPECT_EQ(startFeldAr[0], 0);
    EXPECT_EQ(zielFeldAr[0], 0);
    EXPECT_EQ(feldZeileAr[57], 7);
    EXPECT_EQ(feldSpalteAr[57], 5);
    EXPECT_EQ(feldZeileAr[20], 0);
}

TEST(BoardInvariants, DetectEachKindOfFault) {
    setUpFen("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq -");
    // If the undamaged position were already rejected, every fault below would seem detected.
    ASSERT_TRUE(brettKonsistent(brett));
    struct Fault {
        const char* name;
        int word;
        int value;
    };
    const Fault faults[] = {
        {"border square", 12, kEmpty},        {"on-board off-board value", 44, kOffBoard},
        {"white king word", kWhiteKingSquare, 62}, {"black king word", kBlackKingSquare, 0},
        {"material balance", kMaterialBalance, 5}, {"pawn count", whitePawnCountWord(3), 2},
        {"rearmost pawn", blackPawnSquareWord(4), 46}, {"side to move", kSideToMove, 0},
    };
    for (const Fault& f : faults) {
        // A fresh copy for each fault keeps an earlier one from causing the rejection.
        int board[kBoardWords];
        std::memcpy(board, brett, sizeof board);
        board[f.word] = f.value;
        EXPECT_FALSE(brettKonsistent(board)) << f.name;
    }
}

}  // namespace
