// The output lines the search calls: notation, thinking line, announcement,
// mate result, analysis line, statistics.
#include <gtest/gtest.h>

#include <string>

#include "board/gamerecord.h"
#include "frontend/display.h"
#include "frontend/options.h"
#include "frontend/report.h"
#include "hash/ttable.h"
#include "search/computermove.h"
#include "search/searchstate.h"
#include "tests/support/position.h"
#include "timectl/timecontrol.h"

namespace {

class Report : public ::testing::Test {
protected:
    void SetUp() override {
        // The lines are printed from the starting position.
        setUpFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        for (int& m : HVar[1]) m = 0;
        bPondering = 0;
        ponderMove = 0;
        varianten = 0;
        xboardBefore_ = bXBoard;
        bXBoard = 1;
        startMoveClock();
        testing::internal::CaptureStdout();
    }
    // A ponder flag left standing would make the clock of later tests think
    // it ponders.
    void TearDown() override {
        bPondering = 0;
        ponderMove = 0;
        bXBoard = xboardBefore_;
    }
    std::string output() {
        std::fflush(stdout);
        return testing::internal::GetCapturedStdout();
    }
    void setVariation(std::initializer_list<int> moves) {
        int i = 1;
        for (int m : moves) HVar[1][i++] = m;
    }

private:
    int xboardBefore_ = 0;
};

}  // namespace

TEST_F(Report, CoordinateNotation) {
    for (int move : {2131, 9897, 6181, 0}) zugAusgeben(move, stdout);
    EXPECT_EQ(output(), "a1b1h8h7e1g1    ");
}

TEST_F(Report, ThinkingLine) {
    // Columns 11 to 15 hold the thinking time, which depends on the machine.
    auto withoutTime = [](const std::string& line) { return line.substr(0, 11) + "|" + line.substr(16); };
    denkZeile(3, 25);
    varianten = 12345;
    setVariation({6264, 6765, 8173});
    denkZeile(12, -9996);
    bPondering = 1;
    ponderMove = 5755;
    denkZeile(5, 0);
    const std::string out = output();
    const std::size_t a = out.find('\n') + 1, b = out.find('\n', a) + 1;
    EXPECT_EQ(withoutTime(out.substr(0, a)), "  3     25 |       0        \n");
    EXPECT_EQ(withoutTime(out.substr(a, b - a)), " 12  -9996 |   12345   e2e4 e7e5 g1f3 \n");
    EXPECT_EQ(withoutTime(out.substr(b)), "  5      0 |   12345   (d7d5) e2e4 e7e5 g1f3 \n");
}

TEST_F(Report, MoveAnnouncementAndMateResult) {
    for (int n : {1, 2, 7}) {
        spielzugnr = n;
        zugAnsagen(6264);
    }
    mattMelden(9998, -1);
    mattMelden(-9998, 1);
    mattMelden(9997, 1);
    EXPECT_EQ(output(), "1. ... e2e4\n1. ... e2e4\n4. ... e2e4\n0-1 {Black mates}\n1-0 {White mates}\n");
}

TEST_F(Report, AnalysisLine) {
    setVariation({6264, 6765, 8173});
    writeAnalysisLine(stdout, 3, 25);
    EXPECT_EQ(output(), "Tiefe 3: e2e4 e7e5 g1f3   => Wert: 25  => Zeit: 0\n");
}

TEST_F(Report, PrincipalVariationOnTheConsoleFitsItsRow) {
    // Standard output is no terminal here: the row is 80 columns wide, and
    // from column 9 it holds 14 moves of five characters. The knights go out
    // and back: a legal line of 40 moves.
    const int shuffle[4] = {8173, 8876, 7381, 7688};  // g1f3 g8f6 f3g1 f6g8
    for (int i = 1; i <= 40; ++i) HVar[1][i] = shuffle[(i - 1) % 4];
    showPrincipalVariation();
    const std::string head = "\x1b[23;9f\x1b[0K\x1b[40m\x1b[37m";
    std::string moves;
    for (int i = 0; i < 14; ++i) moves += std::string(&"g1f3 g8f6 f3g1 f6g8 "[(i % 4) * 5], 5);
    EXPECT_EQ(output(), head + moves);
    // While pondering the line starts with the expected move, and two moves
    // fewer fit; a short line ends at its last move.
    bPondering = 1;
    ponderMove = 6765;  // e7e5
    testing::internal::CaptureStdout();
    showPrincipalVariation();
    EXPECT_EQ(output(), head + "(e7e5) " + moves.substr(0, 12 * 5));
    for (int i = 4; i <= 40; ++i) HVar[1][i] = 0;
    testing::internal::CaptureStdout();
    showPrincipalVariation();
    EXPECT_EQ(output(), head + "(e7e5) g1f3 g8f6 f3g1 ");
}

TEST_F(Report, EveryRowStopsBeforeTheFirstIllegalMove) {
    // e2e4 e7e5, then e2e4 again: the pawn is no longer on e2.
    setVariation({6264, 6765, 6264, 8173});
    denkZeile(4, 10);
    writeAnalysisLine(stdout, 4, 10);
    showPrincipalVariation();
    const std::string out = output();
    const std::size_t a = out.find('\n') + 1, b = out.find('\n', a) + 1;
    EXPECT_EQ(out.substr(0, a).substr(16), "       0   e2e4 e7e5 \n");  // after depth, score and time
    EXPECT_EQ(out.substr(a, b - a), "Tiefe 4: e2e4 e7e5   => Wert: 10  => Zeit: 0\n");
    EXPECT_EQ(out.substr(b), "\x1b[23;9f\x1b[0K\x1b[40m\x1b[37me2e4 e7e5 ");
}

TEST_F(Report, TableFillIsCappedAndZeroWithoutTable) {
    const std::uint64_t saved = ttblszHalbe;
    ttblszHalbe = 1000;
    const long half = tableFill(500), full = tableFill(1000), over = tableFill(5000);
    ttblszHalbe = 0;
    const long none = tableFill(5000);
    ttblszHalbe = saved;
    output();
    EXPECT_EQ(half, 50);
    EXPECT_EQ(full, 99);
    EXPECT_EQ(over, 99);
    EXPECT_EQ(none, 0);
}

TEST_F(Report, ScoreOnTheConsole) {
    for (int score : {250, -5, 0, -12345}) showScore(score);
    EXPECT_EQ(output(), "\x1b[23;1f+02.50\n\x1b[23;1f-00.05\n\x1b[23;1f+00.00\n\x1b[23;1f-123.45\n");
}
