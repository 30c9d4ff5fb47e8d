// The analysis line, the statistics lines, and the log file of a game in
// which the computer plays a book move and a searched move.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "frontend/report.h"
#include "harness.h"
#include "hash/learnfile.h"
#include "hash/ttable.h"
#include "search/ordering.h"
#include "search/searchstate.h"
#include "tests/support/position.h"
#include "timectl/timecontrol.h"

namespace {

std::int64_t gNow = 0;
std::int64_t clockNow() { return gNow; }

// The text `write` writes to a temporary stream.
template <typename Write>
std::string writtenText(Write write) {
    std::FILE* f = std::tmpfile();
    write(f);
    // The position after writing is the text's length. The rewind that follows is also needed
    // because C allows no direct switch from writing to reading on one stream.
    std::string text(static_cast<std::size_t>(std::ftell(f)), '\0');
    std::rewind(f);
    const std::size_t n = std::fread(text.data(), 1, text.size(), f);
    std::fclose(f);
    text.resize(n);
    return text;
}

}  // namespace

TEST(AnalysisLine, VariationScoreAndWholeSeconds) {
    struct Case {
        // A move is from * 100 + to, each square being (file + 2) * 10 + rank with a as file 0:
        // 6264 is 62 to 64, e2e4.
        std::vector<int> variation;
        int depth, score;
        std::int64_t micros;
        std::string line;
    };
    // The knights go out and back: a legal line as long as the table's rows.
    const int shuffle[4] = {8173, 8876, 7381, 7688};  // g1f3 g8f6 f3g1 f6g8
    std::vector<int> fifty;
    std::string fiftyText;
    for (int i = 0; i < kMaxPly - 1; ++i) {
        fifty.push_back(shuffle[i % 4]);
        // Each move takes five characters with its blank, so i = 2 picks offset 10, "f3g1 ".
        fiftyText += std::string(&"g1f3 g8f6 f3g1 f6g8 "[(i % 4) * 5], 5);
    }
    // A zero ends the variation: {6264, 0, 8173} shows e2e4 alone, and a leading zero shows no
    // move. Seconds are cut, not rounded, so 999999 microseconds give 0.
    const Case cases[] = {
        {{6264, 6765, 8173}, 3, 25, 2400000, "Tiefe 3: e2e4 e7e5 g1f3   => Wert: 25  => Zeit: 2\n"},
        {{}, 2, -40, 999999, "Tiefe 2:        => Wert: -40  => Zeit: 0\n"},
        {{0, 6765}, 1, 0, 10000000, "Tiefe 1:        => Wert: 0  => Zeit: 10\n"},
        {{6264, 0, 8173}, 4, 9998, 0, "Tiefe 4: e2e4   => Wert: 9998  => Zeit: 0\n"},
        {fifty, 12, 7, 0, "Tiefe 12: " + fiftyText + "  => Wert: 7  => Zeit: 0\n"},
    };
    setUpFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    setClockSource(clockNow);
    for (const Case& c : cases) {
        // The row is cleared first, since moves left by a longer earlier case would otherwise
        // follow a shorter one. The variation starts at index 1.
        for (int& m : HVar[1]) m = 0;
        for (std::size_t i = 0; i < c.variation.size(); ++i) HVar[1][i + 1] = c.variation[i];
        gNow = 5000000;
        startMoveClock();
        gNow += c.micros;
        EXPECT_EQ(writtenText([&](std::FILE* f) { writeAnalysisLine(f, c.depth, c.score); }), c.line);
    }
    setClockSource(nullptr);
}

namespace {

// Every counter the statistics lines show, set and restored around a test.
class Statistics : public ::testing::Test {
protected:
    void SetUp() override {
        // TearDown puts back only these two; the counters keep the values set here after the test.
        savedHalf_ = ttblszHalbe;
        savedTime_ = gesamtZeitMinuten;
        varianten = 12345;
        nVarianten = 1;
        eVarianten = 2;
        qVarianten = 3;
        // Consecutive values give each rule its own number, so swapped labels would show: index 0
        // prints as CE1: 10, index 8 as DEE: 18.
        for (int i = 0; i < kExtensionRules; ++i) extensionCount[i] = 10 + static_cast<std::uint64_t>(i);
        nHistoryReductionCount = 4;
        nHistoryResearches = 5;
        nHistoryPruningCount = 6;
        nFailHighReductionCount = 7;
        // The fill percentages are taken against this value: 123 of 1000 prints 12%, and 5 of 1000
        // prints 00%.
        ttblszHalbe = 1000;
        nHashInsW = 123;
        nHashInsB = 5;
        // Counts shown in K are divided by 1000 and cut: 45678 gives 45K, 999 gives 0K.
        nHashHitsW = 45678;
        nHashHitsB = 999;
        nTTableUnresolvedCollisions = 2500;
        nECacheInsW = 1000;
        nECacheInsB = 2000;
        nECacheHitsW = 3999;
        nECacheHitsB = 0;
        // The learnfile line adds the W and B counts: 2 + 3 inserts and 4 + 1 hits, 5 each.
        nFTableInsW = 2;
        nFTableInsB = 3;
        nFTableHitsW = 4;
        nFTableHitsB = 1;
        nFTableUnresolvedCollisions = 6;
    }
    void TearDown() override {
        ttblszHalbe = savedHalf_;
        gesamtZeitMinuten = savedTime_;
    }
    std::uint64_t savedHalf_ = 0;
    int savedTime_ = 0;
};

const char* const kTail =
    "n: 1 e: 2 q: 3\n"
    "CE1: 10  CE3: 11  ORE: 12\n"
    "CNK: 13  CQR: 14  HRC: 15\n"
    "PPT: 16  MAT: 17  DEE: 18\n"
    "History reductions: 4 History researches: 5\n"
    "History prunings: 6 Fail-High reductions: 7\n";
const char* const kLearn = "Learnfile inserts: 5, Learnfile hits: 5, Unresolved Collisions: 6\n";

}  // namespace

TEST_F(Statistics, LinesInTheirFormats) {
    // The value counts tenths of a second, whatever its name says: 50 is 5 seconds, and 12345 / 5
    // = 2469.
    gesamtZeitMinuten = 50;
    EXPECT_EQ(writtenText(writeStatisticsLines),
              std::string("V: 12345  V/sec: 2469\n") + kTail +
                  "HW: 12%  HB: 00%  HW: 45K HB: 0K , Unresolved Collisions: 2K\n"
                  "ECInsW: 1K ECInsB: 2K ECHitsW: 3K ECHitsB: 0K \n" +
                  kLearn);
}

TEST_F(Statistics, NoTimeAndAFullTable) {
    // With no time the rate must be 0, not a division by zero.
    gesamtZeitMinuten = 0;
    // These would be 100% and 500% of the 1000 set in SetUp; both are held at 99%.
    nHashInsW = 1000;
    nHashInsB = 5000;
    const std::string text = writtenText(writeStatisticsLines);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "V: 12345  V/sec: 0\n");
    EXPECT_NE(text.find("\nHW: 99%  HB: 99%  HW: 45K"), std::string::npos) << text;
}

TEST(LogFile, MovesAreNumberedAsInChess) {
    struct Case {
        const char* what;
        const char* input;
        const char* moves;  // the move lines of the log, in order
    };
    // In the second case e8d7 finds no king left on e8, and d1c1 is a White move with Black to
    // move, so neither reaches the log.
    const Case cases[] = {
        {"from the start", "force\ne2e4\ng8f6\nd2d4\n",
         "1. e2e4 (opponent's move)|1. ... g8f6 (opponent's move)|2. d2d4 (opponent's move)|"},
        {"Black first in a set-up position", "force\nloadepd\nb.epd\n1\ne8d8\ne1d1\ne8d7\nd1c1\n",
         "1. ... e8d8 (opponent's move)|2. e1d1 (opponent's move)|"},
    };
    for (const Case& c : cases) {
        const std::string dir = scratchDirectory();
        writeFile(dir, "chess.ini", "LOGFILE 1\n");
        writeFile(dir, "b.epd", "heading\n4k3/8/8/8/8/8/8/4K3 b\n");
        runMorvik(std::string(c.input) + "quit\n", "", dir);
        std::string moves;
        for (const std::string& line : linesOf(logFileText(dir)))
            if (line.find("move)") != std::string::npos) moves += line + "|";
        EXPECT_EQ(moves, c.moves) << c.what;
    }
}

TEST(LogFile, BookMoveThenSearchedMoveWithAnalysisAndStatistics) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "chess.ini", "LOGFILE 1\n");
    writeFile(dir, "schach.boo", "!\ne2e4 e7e5\n!\n");
    // e2e4 is answered from the book just compiled, whose only line ends with e7e5, so the reply
    // to g1f3 has to be searched.
    runMorvik("makebook\neasy\nlevel 1 1 0\ne2e4\ng1f3\nquit\n", "", dir);
    std::remove((dir + "/schach.bin").c_str());
    const std::string log = logFileText(dir);
    const std::string head =
        "makebook\neasy\nlevel 1 1 0\ne2e4\n\n1. e2e4 (opponent's move)\n\n\n1. ... e7e5 (computer move)\n\n"
        "g1f3\n\n2. g1f3 (opponent's move)\n\n";
    // A mismatch must stop the test here, since substr(head.size()) below throws when the log is
    // shorter than that.
    ASSERT_EQ(log.substr(0, head.size()), head) << log;
    const std::vector<std::string> lines = linesOf(log.substr(head.size()));
    std::size_t i = 0;
    while (i < lines.size() && lines[i].rfind("Tiefe ", 0) == 0) ++i;
    EXPECT_GE(i, 2u) << log;  // at least one new best root move and the line after the search
    for (const char* prefix : kStatisticsStarts) {
        ASSERT_LT(i, lines.size()) << log;
        EXPECT_EQ(lines[i++].rfind(prefix, 0), 0u) << prefix;
    }
    // i is now past the ten statistics lines, so lines[i - 11] is the last analysis line; a blank,
    // the move, a blank and "quit" must be all that remains.
    ASSERT_EQ(lines.size(), i + 4) << log;
    EXPECT_EQ(lines[i], "");
    EXPECT_EQ(lines[i + 1].substr(0, 7), "2. ... ");
    // The prefix "2. ... " has seven characters and the move four, so the rest starts at 11.
    EXPECT_EQ(lines[i + 1].substr(11), " (computer move)");
    EXPECT_EQ(lines[i + 2], "");
    EXPECT_EQ(lines[i + 3], "quit");
    // The analysis line after the search names the move played.
    EXPECT_EQ(lines[i - 11].substr(lines[i - 11].find(": ") + 2, 4), lines[i + 1].substr(7, 4));
}
