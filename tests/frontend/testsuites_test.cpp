// The test suites "bt" and "test" through the real program: the layout of
// the result files, unreadable inputs, and the position left on the board.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "board/board.h"
#include "harness.h"
#include "tests/support/position.h"

namespace {

// A White mate in one (Ra8#), a Black one (Ra1#), and a position in which
// White has the single legal move Ka1-a2.
const char* const kWhiteMates = "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1";
const char* const kBlackMates = "r5k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1";
const char* const kOneMove = "1r6/8/8/8/8/2k5/8/K7 w - - 0 1";

// The bytes of a position file of `fen`, as "save" writes them.
std::string positionFile(const char* fen) {
    setUpFen(fen);
    std::string bytes(reinterpret_cast<const char*>(brett), (kWhiteKingSquare + 1) * sizeof(int));
    bytes.append(reinterpret_cast<const char*>(&brett[kSideToMove]), sizeof(int));
    return bytes;
}

// Checks one position's block from line i: the heading lines, at least one
// analysis line (the last naming `move` first), an empty line, the ten
// statistics lines and two line ends. Returns the line after the block.
std::size_t block(const std::vector<std::string>& lines, std::size_t i, const std::vector<std::string>& heading,
                  const std::string& move) {
    for (const std::string& h : heading) {
        EXPECT_LT(i, lines.size());
        if (i >= lines.size()) return i;
        EXPECT_EQ(lines[i++], h);
    }
    std::size_t analysis = 0;
    for (; i < lines.size() && lines[i].rfind("Tiefe ", 0) == 0; ++i, ++analysis)
        EXPECT_NE(lines[i].find("  => Wert: "), std::string::npos) << lines[i];
    EXPECT_GE(analysis, 1u) << heading[0];
    if (analysis >= 1) {
        EXPECT_EQ(lines[i - 1].substr(lines[i - 1].find(": ") + 2, 4), move) << lines[i - 1];
    }
    EXPECT_LT(i + 13, lines.size() + 1);
    if (i + 13 > lines.size()) return lines.size();
    EXPECT_EQ(lines[i++], "");
    for (const char* prefix : kStatisticsStarts) EXPECT_EQ(lines[i++].rfind(prefix, 0), 0u) << prefix;
    EXPECT_EQ(lines[i++], "");
    EXPECT_EQ(lines[i++], "");
    return i;
}

struct Suite {
    ProgramRun programRun;
    std::string results;
    SavedPosition position;  // the position saved after the suite and `after`
};

Suite runSuite(const std::string& dir, const std::string& command, const std::string& answers, const char* result,
             const std::string& after = "") {
    Suite s;
    s.programRun = runMorvik("easy\nforce\n" + command + "\n" + answers + after + saveAs("end.pos") + "quit\n", "", dir);
    s.results = readFile(dir, result);
    s.position = positionFromFile(dir, "end.pos");
    return s;
}

}  // namespace

TEST(TestSuites, BtWritesABlockPerReadablePositionFile) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "white.pos", positionFile(kWhiteMates));
    writeFile(dir, "black.pos", positionFile(kBlackMates));
    writeFile(dir, "short.pos", positionFile(kWhiteMates).substr(4));
    std::string noKing = positionFile(kWhiteMates);
    const int empty = kEmpty;
    std::memcpy(&noKing[81 * sizeof(int)], &empty, sizeof empty);  // the White king on g1
    writeFile(dir, "noking.pos", noKing);
    writeFile(dir, "list.txt", "1\nwhite.pos missing.pos\n short.pos noking.pos black.pos\n");

    const Suite s = runSuite(dir, "bt", "list.txt\n", "bt_out.erg");
    EXPECT_EQ(s.programRun.exitCode, 0);
    const std::vector<std::string> lines = linesOf(s.results);
    std::size_t i = block(lines, 0, {"white.pos:"}, "a1a8");
    for (int unreadable = 0; unreadable < 3; ++unreadable) {
        ASSERT_LT(i + 1, lines.size());
        EXPECT_EQ(lines[i++], "");
        EXPECT_EQ(lines[i++], "");
    }
    i = block(lines, i, {"black.pos:"}, "a8a1");
    EXPECT_EQ(i, lines.size());
    // The board holds the last position with the computer's move.
    ASSERT_TRUE(s.position.wasRead);
    EXPECT_EQ(s.position.square("a1"), -kRook);
    EXPECT_EQ(s.position.sideToMove(), kWhite);
}

TEST(TestSuites, TestWritesTheSolutionAndTheSearchPerEpdLine) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "suite.epd",
                   "two mates in one\n"
                   "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - bm Ra8#;\n"
                   "8/8/8/9/8/8/8/8 w\n"
                   "r5k1/5ppp/8/8/8/8/5PPP/6K1 b - - bm Ra1#;\n");
    const Suite s = runSuite(dir, "test", "suite.epd\n1\n", "testout.erg");
    const std::vector<std::string> lines = linesOf(s.results);
    std::size_t i = block(lines, 0, {"Stellung: 1, L\x94sung: - - bm Ra8#;", ""}, "a1a8");
    // The line that describes no position keeps its number 2.
    ASSERT_LT(i + 1, lines.size());
    EXPECT_EQ(lines[i++], "");
    EXPECT_EQ(lines[i++], "");
    i = block(lines, i, {"Stellung: 3, L\x94sung: - - bm Ra1#;", ""}, "a8a1");
    EXPECT_EQ(i, lines.size());
    EXPECT_NE(s.programRun.output.find("Analysiere Stellung: 3, L\x94sung: - - bm Ra1#;\n"), std::string::npos);
}

TEST(TestSuites, InputsThatGiveNoResults) {
    struct Case {
        const char* what;
        const char* command;
        const char* file;  // content of "in.txt", or null for none
        const char* answers;
        const char* result;
        bool created;
    };
    const Case cases[] = {
        {"test without its file", "test", nullptr, "in.txt\n", "testout.erg", false},
        {"bt without its file", "bt", nullptr, "in.txt\n", "bt_out.erg", false},
        {"test with a heading only", "test", "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - bm Ra8#;\n", "in.txt\n1\n",
         "testout.erg", true},
        {"bt with a time only", "bt", "5\n", "in.txt\n", "bt_out.erg", true},
    };
    for (const Case& c : cases) {
        const std::string dir = scratchDirectory();
        if (c.file != nullptr) writeFile(dir, "in.txt", c.file);
        const Suite s = runSuite(dir, c.command, c.answers, c.result);
        EXPECT_EQ(s.programRun.exitCode, 0) << c.what;
        EXPECT_EQ(s.results, "") << c.what;
        const std::string probe = "test -e '" + dir + "/" + c.result + "'";
        EXPECT_EQ(std::system(probe.c_str()) == 0, c.created) << c.what;
        // The board is unchanged: the starting position.
        EXPECT_EQ(s.position.square("e2"), kPawnUnmoved) << c.what;
    }
}

TEST(TestSuites, AResultFileThatCannotBeCreatedSkipsTheSuite) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "one.pos", positionFile(kOneMove));
    writeFile(dir, "list.txt", "1 one.pos\n");
    ASSERT_EQ(std::system(("mkdir '" + dir + "/bt_out.erg'").c_str()), 0);
    const ProgramRun programRun = runMorvik("force\nbt\nlist.txt\n" + saveAs("end.pos") + "quit\n", "2>stderr.txt", dir);
    EXPECT_EQ(programRun.exitCode, 0);
    EXPECT_EQ(readFile(dir, "stderr.txt"), "Can't create result file \"bt_out.erg\"!\n");
    // Nothing was set up: the starting position.
    EXPECT_EQ(positionFromFile(dir, "end.pos").square("e2"), kPawnUnmoved);
}

TEST(TestSuites, TheGameGoesOnFromThePositionTheSuiteLeft) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "one.pos", positionFile(kOneMove));
    writeFile(dir, "list.txt", "1 one.pos\n");
    // The computer's only move Ka1-a2, then a typed rook move for Black.
    const Suite s = runSuite(dir, "bt", "list.txt\n", "bt_out.erg", "b8b7\n");
    ASSERT_TRUE(s.position.wasRead);
    EXPECT_EQ(s.position.square("a1"), kEmpty);
    EXPECT_EQ(s.position.square("a2"), kKing);
    EXPECT_EQ(s.position.square("b8"), kEmpty);
    EXPECT_EQ(s.position.square("b7"), -kRook);
    EXPECT_EQ(s.position.sideToMove(), kWhite);
}
