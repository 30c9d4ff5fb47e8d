// The move maker: squares, derived words and incremental keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "board/board.h"
#include "board/invariants.h"
#include "board/makemove.h"
#include "hash/keys.h"
#include "tests/support/position.h"

namespace {

// Keys of brett computed from scratch.
void freshKeys(std::uint64_t* key, std::uint64_t* check) { schluesselBerechnen(brett, key, check); }

// Makes the move on brett and checks that the incremental keys match keys from scratch.
void makeAndCheckKeys(const char* move) {
    zugAusfuehren(brett, mv(move));
    std::uint64_t key, check;
    freshKeys(&key, &check);
    EXPECT_EQ(key, hashkey) << move;
    EXPECT_EQ(check, hashbd) << move;
    EXPECT_TRUE(brettKonsistent(brett)) << move;
}

TEST(MakeMove, PawnDoubleStepFromTheInitialPosition) {
    setUpFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
    int before[kBoardWords];
    std::memcpy(before, brett, sizeof before);
    const std::uint64_t key = hashkey, check = hashbd;
    zugAusfuehren(brett, 6264);
    EXPECT_EQ(brett[62], kEmpty);
    EXPECT_EQ(brett[64], kPawn);
    EXPECT_EQ(brett[whitePawnCountWord(6)], 1);
    EXPECT_EQ(brett[whitePawnSquareWord(6)], 64);
    for (int w = kMaterialBalance; w <= kBlackPieceMaterial; ++w) EXPECT_EQ(brett[w], before[w]);
    EXPECT_EQ(brett[kSideToMove], kBlack);
    EXPECT_EQ(hashkey, key ^ hashcode[1][1][62][0] ^ hashcode[1][1][64][0]);
    EXPECT_EQ(hashbd, check ^ hashcode[1][1][62][1] ^ hashcode[1][1][64][1]);
}

TEST(MakeMove, CastlingMovesKingAndRook) {
    struct CastleCase {
        const char* fen;
        int move;
        int kingTo, rookFrom, rookTo, kingWord;
    };
    const CastleCase cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", kWhiteShortCastle, 81, 91, 71, kWhiteKingSquare},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", kWhiteLongCastle, 41, 21, 51, kWhiteKingSquare},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", kBlackShortCastle, 88, 98, 78, kBlackKingSquare},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", kBlackLongCastle, 48, 28, 58, kBlackKingSquare},
    };
    for (const CastleCase& c : cases) {
        setUpFen(c.fen);
        const int colour = brett[kSideToMove];
        int before[kBoardWords];
        std::memcpy(before, brett, sizeof before);
        zugAusfuehren(brett, c.move);
        EXPECT_EQ(brett[c.kingTo], colour * kKing) << c.move;
        EXPECT_EQ(brett[c.rookTo], colour * kRook) << c.move;
        EXPECT_EQ(brett[c.rookFrom], kEmpty) << c.move;
        EXPECT_EQ(brett[c.move / 100], kEmpty) << c.move;
        EXPECT_EQ(brett[c.kingWord], c.kingTo) << c.move;
        for (int w = kBlackPawnFiles; w <= kBlackPieceMaterial; ++w) EXPECT_EQ(brett[w], before[w]) << c.move;
        std::uint64_t key, check;
        freshKeys(&key, &check);
        EXPECT_EQ(key, hashkey);
        EXPECT_EQ(check, hashbd);
    }
}

TEST(MakeMove, CastlingCodeWithoutTheKingOnItsSquareIsAnOrdinaryMove) {
    // Word 122 names h1, not e1: the code 6181 moves the rook on e1 to g1.
    setUpFen("k7/8/8/8/8/8/8/4R2K w - -");
    makeAndCheckKeys("e1g1");
    EXPECT_EQ(brett[81], kRook);
    EXPECT_EQ(brett[61], kEmpty);
    EXPECT_EQ(brett[91], kKing);
    EXPECT_EQ(brett[kWhiteKingSquare], 91);
}

TEST(MakeMove, EnPassantCapture) {
    setUpFen("4k3/8/8/3Pp3/8/8/8/4K3 w - e6");
    const int balance = brett[kMaterialBalance], black = brett[kBlackMaterial];
    makeAndCheckKeys("d5e6");
    EXPECT_EQ(brett[55], kEmpty);
    EXPECT_EQ(brett[65], kEmpty);
    EXPECT_EQ(brett[66], kPawn);
    EXPECT_EQ(brett[blackPawnCountWord(6)], 0);
    EXPECT_EQ(brett[blackPawnSquareWord(6)], kNoBlackPawn);
    EXPECT_EQ(brett[whitePawnCountWord(5)], 0);
    EXPECT_EQ(brett[whitePawnSquareWord(5)], kNoWhitePawn);
    EXPECT_EQ(brett[whitePawnCountWord(6)], 1);
    EXPECT_EQ(brett[whitePawnSquareWord(6)], 66);
    EXPECT_EQ(brett[kMaterialBalance], balance + 100);
    EXPECT_EQ(brett[kBlackMaterial], black - 100);
}

TEST(MakeMove, CapturePromotion) {
    setUpFen("3r3k/4P3/8/8/8/8/8/K7 w - -");
    int before[kBoardWords];
    std::memcpy(before, brett, sizeof before);
    makeAndCheckKeys("e7d8");
    EXPECT_EQ(brett[58], kQueen);
    EXPECT_EQ(brett[67], kEmpty);
    EXPECT_EQ(brett[kMaterialBalance], before[kMaterialBalance] + 900 + 500);
    EXPECT_EQ(brett[kWhiteMaterial], before[kWhiteMaterial] + 900);
    EXPECT_EQ(brett[kWhitePieceMaterial], before[kWhitePieceMaterial] + 1000);
    EXPECT_EQ(brett[kBlackMaterial], before[kBlackMaterial] - 500);
    EXPECT_EQ(brett[kBlackPieceMaterial], before[kBlackPieceMaterial] - 500);
    EXPECT_EQ(brett[whitePawnCountWord(6)], 0);
    for (int f = 2; f <= 9; ++f) EXPECT_EQ(brett[whitePawnCountWord(f)], 0) << f;
}

TEST(MakeMove, DerivedWordsStayConsistent) {
    struct Line {
        const char* fen;
        const char* moves[6];
    };
    const Line lines[] = {
        // Black promotes with and without capture.
        {"4k3/8/8/8/8/8/1p4p1/2R1K3 b - -", {"g2g1", "e1e2", "b2c1", nullptr}},
        // Doubled pawns: the rearmost one leaves its file, then a capture and a push.
        {"4k3/8/8/2p5/2Pp4/2P5/8/4K3 w - -", {"c3d4", "c5d4", "c4c5", nullptr}},
        // An unmoved rook captured on its corner disappears with its castling right.
        {"r3k2r/6P1/8/8/8/8/8/4K3 w kq -", {"g7h8", "e8d7", nullptr}},
        // King moves of the unmoved king.
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", {"e1e2", "e8f8", "e2e1", nullptr}},
    };
    for (const Line& l : lines) {
        setUpFen(l.fen);
        for (int i = 0; l.moves[i] != nullptr; ++i) makeAndCheckKeys(l.moves[i]);
    }
    // After g7xh8 the corner holds a White queen and Black can no longer castle short.
    setUpFen("r3k2r/6P1/8/8/8/8/8/4K3 w kq -");
    zugAusfuehren(brett, mv("g7h8"));
    EXPECT_EQ(brett[98], kQueen);
    EXPECT_EQ(brett[kBlackKingSquare], 68);
    // A king of code 8 carries code 7 after its move.
    setUpFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
    zugAusfuehren(brett, mv("e1f1"));
    EXPECT_EQ(brett[71], kKing);
    EXPECT_EQ(brett[kWhiteKingSquare], 71);
}

TEST(MakeMove, CopyAndRestoredKeysLeaveTheGamePositionAlone) {
    setUpFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
    int before[kBoardWords];
    std::memcpy(before, brett, sizeof before);
    const std::uint64_t key = hashkey, check = hashbd;
    int copy[kBoardWords];
    std::memcpy(copy, brett, sizeof copy);
    zugAusfuehren(copy, mv("e2a6"));
    hashkey = key;
    hashbd = check;
    EXPECT_EQ(std::memcmp(before, brett, sizeof before), 0);
    EXPECT_EQ(hashkey, key);
    EXPECT_EQ(hashbd, check);
}

// The opponent's promotion to the piece it names: the board record and both
// keys are exactly those of the same position set up with that piece, and
// the pawn file tables lose the pawn. A queen is the move maker's own result,
// and a queen (not a pawn) reaching the last rank stays a queen.
TEST(MakeMove, UnderPromotionLeavesThePositionOfThatPiece) {
    struct Case {
        const char* fen;
        const char* move;
        int piece;
        const char* after;
    };
    const Case cases[] = {
        {"r3k3/1P6/8/8/8/8/8/4K3 w - -", "b7a8", kKnight, "N3k3/8/8/8/8/8/8/4K3 b - -"},
        {"r3k3/1P6/8/8/8/8/8/4K3 w - -", "b7a8", kBishop, "B3k3/8/8/8/8/8/8/4K3 b - -"},
        {"r3k3/1P6/8/8/8/8/8/4K3 w - -", "b7a8", kRook, "R3k3/8/8/8/8/8/8/4K3 b - -"},
        {"r3k3/1P6/8/8/8/8/8/4K3 w - -", "b7a8", kQueen, "Q3k3/8/8/8/8/8/8/4K3 b - -"},
        {"4k3/8/8/8/8/8/6p1/4K3 b - -", "g2g1", kKnight, "4k3/8/8/8/8/8/8/4K1n1 w - -"},
        {"4k3/8/8/8/8/8/1p6/R3K3 b - -", "b2a1", kRook, "4k3/8/8/8/8/8/8/r3K3 w - -"},
        {"4k3/1Q6/8/8/8/8/8/4K3 w - -", "b7b8", kKnight, "1Q2k3/8/8/8/8/8/8/4K3 b - -"},
    };
    for (const Case& c : cases) {
        setUpFen(c.after);
        int expected[kBoardWords];
        std::memcpy(expected, brett, sizeof expected);
        const std::uint64_t key = hashkey, check = hashbd;
        setUpFen(c.fen);
        makeUnderpromotion(brett, mv(c.move), c.piece);
        EXPECT_EQ(std::memcmp(expected, brett, sizeof expected), 0) << c.fen << " " << c.move << c.piece;
        EXPECT_EQ(hashkey, key) << c.fen << " " << c.piece;
        EXPECT_EQ(hashbd, check) << c.fen << " " << c.piece;
    }
}

#ifndef NDEBUG
TEST(MakeMoveDeathTest, ConsistencyCheckCatchesACorruptingMove) {
    // A rook "captures" its own king: the king word no longer names a king.
    setUpFen("4k3/8/8/8/8/8/8/R3K3 w - -");
    EXPECT_DEATH(zugAusfuehren(brett, mv("a1e1")), "brettKonsistent");
}
#endif

}  // namespace
