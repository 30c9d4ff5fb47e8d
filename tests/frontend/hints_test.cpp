// "hint" and "bk" through the real program in the XBoard dialect.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "process.h"

namespace {

std::string xboardAnswer(const std::string& input, const std::string& dir = "") {
    return afterStartReport(runMorvik(input + "quit\n", "", dir).output);
}

// A scratch directory with a book compiled from three lines: 1.e4 twice
// (answered by e5 and c5), 1.d4 once.
std::string directoryWithBook() {
    const std::string dir = scratchDirectory();
    writeFile(dir, "schach.boo", "!\ne2e4 e7e5\n!\ne2e4 c7c5\n!\nd2d4 d7d5\n!\n");
    runMorvik("makebook\nquit\n", "", dir);
    return dir;
}

// The moves of the last thinking line before the announcement in `out`.
std::vector<std::string> lastVariation(const std::string& out) {
    const std::size_t announcement = out.find(". ... ");
    const std::size_t end = out.rfind('\n', announcement);
    const std::size_t begin = out.rfind('\n', end - 1) + 1;
    std::istringstream line(out.substr(begin, end - begin));
    std::vector<std::string> words;
    for (std::string w; line >> w;) words.push_back(w);
    if (words.size() < 4) return {};
    return {words.begin() + 4, words.end()};
}

}  // namespace

// After the computer's searched move the hint is the reply its line expects,
// also when a ponder search has run on that reply since.
TEST(Hint, TheReplyTheLastSearchExpected) {
    RunningProgram p(scratchDirectory());
    p.send("protover 2\nhard\nlevel 1 3 0\ne2e4\n");
    ASSERT_TRUE(p.waitFor("tellics whisper depth", 20)) << p.output();
    const std::vector<std::string> line = lastVariation(p.output());
    ASSERT_GE(line.size(), 2u) << p.output();
    const std::size_t from = p.output().size();
    p.send("hint\n");
    ASSERT_TRUE(p.waitFor("Hint: ", 10, from)) << p.output().substr(from);
    ASSERT_TRUE(p.waitFor("\n", 1, p.output().find("Hint: ", from)));
    EXPECT_EQ(p.output().substr(p.output().find("Hint: ", from)), "Hint: " + line[1] + "\n");
    p.send("quit\n");
    EXPECT_EQ(p.waitForEnd(10), 0);
}

// Without an expected reply the book gives the hint, and without a book move
// a short search that prints no thinking lines; a mated side gets none.
TEST(Hint, ABookMoveOrASearchedMoveOtherwise) {
    const std::string book = xboardAnswer("hint\n", directoryWithBook());
    EXPECT_TRUE(book == "Hint: e2e4\nquit\n" || book == "Hint: d2d4\nquit\n") << book;
    struct Case {
        const char* position;
        const char* answer;
    };
    const Case cases[] = {
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "Hint: d1d8\n"},  // the mate in one
        {"7k/8/8/8/8/8/P7/K6r w - - 0 1", "Hint: a1b2\n"},         // the only legal move
        {"3R2k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1", ""},               // mated
    };
    for (const Case& c : cases)
        EXPECT_EQ(xboardAnswer(std::string("force\nsetboard ") + c.position + "\nhint\n"), std::string(c.answer) + "quit\n")
            << c.position;
}

TEST(BookMoves, TheBookMovesWithTheirWeightsHighestFirst) {
    const std::string dir = directoryWithBook();
    EXPECT_EQ(xboardAnswer("bk\nforce\ne2e4\nbk\nd7d5\nbk\n", dir),
              "\te2e4 2 (67%)\n\td2d4 1 (33%)\n\n"
              "\tc7c5 1 (50%)\n\te7e5 1 (50%)\n\n"
              "\tno book moves\n\n"
              "quit\n");
    // Without a book file there are none either.
    EXPECT_EQ(xboardAnswer("bk\n"), "\tno book moves\n\nquit\n");
}
