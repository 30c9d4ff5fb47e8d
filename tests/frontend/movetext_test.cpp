// Reading the opponent's move from a line of input.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/board.h"
#include "board/movegen.h"
#include "frontend/movetext.h"
#include "frontend/options.h"
#include "frontend/setup.h"
#include "inprocess.h"

namespace {

class MoveFromLine : public ::testing::Test {
protected:
    void SetUp() override { startInProcess(true); }

    void placeFen(const char* fen) {
        const char* error = nullptr;
        testing::internal::CaptureStdout();
        const bool placed = setUpFenPosition(brett, fen, &error);
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(placed) << error;
    }
};

// The line is read by the code of its first four characters (letters in
// either case), so a line that is no coordinates may still name a legal move.
TEST_F(MoveFromLine, AcceptsExactlyTheLegalMovesALineNames) {
    placeFen("r3k2r/pppq1ppp/8/3Pp3/8/8/PPP2PPP/R3K2R w KQkq e6 0 1");
    const struct {
        const char* line;
        int move;
    } cases[] = {
        {"e1g1", kWhiteShortCastle},
        {"O-O-O", kWhiteLongCastle},
        {"0-0+", kWhiteShortCastle},
        {"A2A4", moveOf(squareOf(2, 2), squareOf(2, 4))},
        {"a1k4", moveOf(squareOf(2, 2), squareOf(2, 4))},  // the same code as a2a4
        {"h2h3 and more", moveOf(squareOf(9, 2), squareOf(9, 3))},
        {"d5e6", moveOf(squareOf(5, 5), squareOf(6, 6))},  // en passant
        {"d5c6", 0},
        {"e2e4", 0},
        {"", 0},
        {"e", 0},
        {"hallo", 0},
        {"a0a1", 0},
        {"i1a1", 0},
        {"\x7f\x7f\x7f\x7f", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(moveFromLine(c.line), c.move) << c.line;
}

// Whatever the line, the move read is the legal move with the line's code,
// or none: lines are refused early only where no legal move can match.
TEST_F(MoveFromLine, AnyFourBytesGiveTheLegalMoveOfTheirCodeOrNone) {
    placeFen("r3k2r/1P3ppp/8/2pP4/8/8/P4PPP/R3K2R w KQkq c6 0 1");
    alleZuege(brett, 1);
    legaleZuege(brett, 1);
    std::vector<int> legal(zugStack[1] + 1, zugStack[1] + 1 + zugStack[1][kMoveCount]);
    ASSERT_GT(legal.size(), 20u);
    unsigned seed = 12345;
    int accepted = 0;
    for (int n = 0; n < 200000; ++n) {
        char line[5] = {0, 0, 0, 0, 0};
        for (int i = 0; i < 4; ++i) {
            seed = seed * 1103515245u + 12345u;
            // Mostly the characters of coordinates, so that legal moves come up.
            const char* alphabet = "abcdefghABCDEFGH12345678O0-/:;@xyz";
            line[i] = (seed >> 16) % 4 == 0 ? static_cast<char>(1 + (seed >> 20) % 127)
                                            : alphabet[(seed >> 20) % 34];
        }
        const int code = moveCodeFromLine(line);
        const int castling = castlingFromLine(line, kWhite);
        const int wanted = castling != 0 ? castling : code;
        const bool isLegal = std::find(legal.begin(), legal.end(), wanted) != legal.end();
        const int got = moveFromLine(line);
        ASSERT_EQ(got, isLegal ? wanted : 0) << line;
        accepted += got != 0;
    }
    EXPECT_GT(accepted, 100);
}

}  // namespace
