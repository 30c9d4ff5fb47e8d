// Inputs the fuzz targets (fuzz/) turned up, through the real program. The
// first two are undefined behaviour without a visible effect in a plain
// build: the sanitizer build of the tests (.ci/run) is where they fail.
#include <gtest/gtest.h>

#include <string>

#include "board/gamerecord.h"
#include "board/movegen.h"
#include "harness.h"

namespace {

int zeilenMitAnfang(const std::string& out, const std::string& prefix) {
    int n = 0;
    for (const std::string& line : zeilenVon(out))
        if (line.rfind(prefix, 0) == 0) ++n;
    return n;
}

}  // namespace

// The largest int as a rating: rounding it to its bucket overflowed.
TEST(FuzzFindings, TheLargestRatingSwitchesTheReductionOff) {
    const ProgrammLauf lauf = morvikStarten("option ELO-Setting=1\noption ELO-Value=2147483647\nquit\n");
    EXPECT_EQ(lauf.exitCode, 0);
    EXPECT_EQ(nachStartbericht(lauf.ausgabe), "quit\n");
}

// Seconds per position beyond what an int of tenths holds: the product overflowed.
TEST(FuzzFindings, TestSuiteSecondsBeyondTheLargestPeriod) {
    const std::string dir = arbeitsVerzeichnis();
    dateiSchreiben(dir, "suite.epd", "heading only\n");
    const ProgrammLauf lauf = morvikStarten("test\nsuite.epd\n999999999\nquit\n", "", dir);
    EXPECT_EQ(lauf.exitCode, 0);
    EXPECT_EQ(dateiLesen(dir, "testout.erg"), "");
}

// "go" with a full game record wrote the computer's move and position past
// the record's last entry. Two bare kings cannot end the game, so the
// computer moves until the record is full and must refuse the rest. One
// move per period of a tenth: the move ends at the first look at the clock.
TEST(FuzzFindings, GoIsRefusedWhenTheGameRecordIsFull) {
    std::string input = "easy\nlevel 1 0:01 0\nforce\nedit\n#\nKe1\nc\nKe8\n.\n";
    const int playable = kGameRecordEntries - kMaxPly - 1;  // the rest stays free for the search
    for (int i = 0; i < playable + 200; ++i) input += "go\n";
    const std::string dir = arbeitsVerzeichnis();
    const ProgrammLauf lauf = morvikStarten(input + sichern("end.pos") + "protover 2\nquit\n", "", dir);
    ASSERT_EQ(lauf.exitCode, 0);
    EXPECT_EQ(zeilenMitAnfang(lauf.ausgabe, "tellics whisper depth"), playable);
    EXPECT_EQ(zeilenMitAnfang(lauf.ausgabe, "feature done=1"), 1);
    const GespeicherteStellung end = stellungAusDatei(dir, "end.pos");
    ASSERT_TRUE(end.gelesen);
    EXPECT_EQ(end.amZug(), playable % 2 == 0 ? 1 : -1);
}

// A root drawn by repetition returns before it searches a move. With one
// move per period the deepening then never stopped; with any time control
// the computer played the first generated move, here Ke1-e2 next to the
// Black king on e3.
TEST(FuzzFindings, ARootDrawnByRepetitionGetsALegalMoveAtOnce) {
    const std::string shuffle = "e1f1\ne3f3\nf1e1\nf3e3\n";
    const std::string setup = "easy\nforce\nedit\n#\nKe1\nc\nKe3\n.\n" + shuffle + shuffle;
    for (const char* level : {"level 1 0:03 0\n", "level 0 2 0\n"}) {
        const std::string dir = arbeitsVerzeichnis();
        const ProgrammLauf lauf = morvikStarten(level + setup + "go\n" + sichern("end.pos") + "quit\n", "", dir);
        ASSERT_EQ(lauf.exitCode, 0) << level;
        EXPECT_EQ(zeilenMitAnfang(lauf.ausgabe, "tellics whisper depth"), 1) << level;
        const GespeicherteStellung end = stellungAusDatei(dir, "end.pos");
        ASSERT_TRUE(end.gelesen) << level;
        EXPECT_EQ(end.amZug(), -1) << level;
        EXPECT_EQ(end.feld("e3"), -7) << level;
        // The only squares of the White king that the Black king does not touch.
        EXPECT_EQ(end.feld("d1") + end.feld("f1"), 7) << level;
        EXPECT_EQ(end.feld("e2"), 0) << level;
    }
}
