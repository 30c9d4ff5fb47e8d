// Position keys: the generated key table and keys of positions.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "board/board.h"
#include "hash/keys.h"
#include "hash/ttable.h"
#include "tests/support/position.h"

namespace {

// The literals pin both words of two entries. Other table values would also move positions to
// other records of the learning file, because a record's number is taken from the low bits of the
// key.
TEST(PositionKeys, KeyTableValues) {
    engineReady();
    EXPECT_EQ(hashcode[0][0][0][0], 0x393178a9da3f11bfULL);
    EXPECT_EQ(hashcode[0][0][0][1], 0x23de3b24d8579b8aULL);
    EXPECT_EQ(hashcode[1][1][22][0], 0x43251025d4bb7368ULL);
    EXPECT_EQ(hashcode[1][1][22][1], 0x176512e171d4cc39ULL);
}

// One pair of values serves both sides to move, so the side is not mixed into the key. The hash
// table and the learning file tell the sides apart by using separate halves.
TEST(PositionKeys, InitialPositionWhicheverSideIsToMove) {
    for (const char* fen : {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
                            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq -"}) {
        setUpFen(fen);
        EXPECT_EQ(hashkey, 0xbba8b8e3b2d06cfbULL) << fen;
        EXPECT_EQ(hashbd, 0x1c703cf3820b642cULL) << fen;
    }
    engineReady();
    int board[kBoardWords];
    grundstellungAufbauen(board);
    std::uint64_t key, check;
    // Computing from a bare board must agree with the globals that setUpFen leaves behind.
    schluesselBerechnen(board, &key, &check);
    EXPECT_EQ(key, 0xbba8b8e3b2d06cfbULL);
    EXPECT_EQ(check, 0x1c703cf3820b642cULL);
}

TEST(PositionKeys, CastlingRightsDoNotEnterTheKey) {
    setUpFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
    // Copied because the next setUpFen overwrites both globals.
    const std::uint64_t key = hashkey, check = hashbd;
    setUpFen("r3k2r/8/8/8/8/8/8/R3K2R w - -");
    EXPECT_EQ(hashkey, key);
    EXPECT_EQ(hashbd, check);
}

TEST(PositionKeys, SecondClearingKeepsTableAndGenerator) {
    engineReady();
    static std::uint64_t saved[2][7][99][2];
    // The dimensions of saved must match hashcode, since its size drives both the copy and the
    // comparison.
    std::memcpy(saved, hashcode, sizeof saved);
    clearTablesAndKey(brett);
    EXPECT_TRUE(keysMade);
    EXPECT_EQ(std::memcmp(saved, hashcode, sizeof saved), 0);
    // A restarted generator would produce S[54] + S[23] of the start values first.
    EXPECT_NE(nextRandom(), 2393861397ULL + 1961600170ULL);
}

}  // namespace
