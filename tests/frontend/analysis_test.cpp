// XBoard analysis mode through the real program, as xboard drives it: the
// status line, the position following the GUI's moves and set-ups, no move
// of the program's own, and the way back to the game.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "harness.h"
#include "process.h"

namespace {

// A running program in force mode that has answered "protover 2".
class AnalysisMode : public ::testing::Test {
protected:
    AnalysisMode() : dir_(scratchDirectory()), p_(dir_) {}
    void SetUp() override {
        p_.send("protover 2\n");
        ASSERT_TRUE(p_.waitFor("feature done=1\n", 10)) << p_.output();
        p_.send("easy\nforce\n");
    }

    struct Status {
        long time, nodes, depth, left, total;
    };
    // Sends "." and reads the status line that answers it.
    Status status() {
        const std::size_t from = p_.output().size();
        p_.send(".\n");
        EXPECT_TRUE(p_.waitFor("stat01: ", 5, from)) << p_.output().substr(from);
        p_.waitFor("\n", 1, p_.output().find("stat01: ", from));
        Status st{-1, -1, -1, -1, -1};
        const std::size_t at = p_.output().find("stat01: ", from);
        if (at == std::string::npos) return st;
        const std::string out = p_.output().substr(at);
        char end = 0;
        if (std::sscanf(out.c_str(), "stat01: %ld %ld %ld %ld %ld%c", &st.time, &st.nodes, &st.depth, &st.left, &st.total,
                        &end) != 6 || end != '\n') {
            ADD_FAILURE() << out;
        }
        return st;
    }
    // Sends `lines` and waits until the analysis of the new position has
    // printed a thinking line of depth 4.
    void goOn(const std::string& lines) {
        const std::size_t from = p_.output().size();
        p_.send(lines);
        ASSERT_TRUE(p_.waitFor("\n  4 ", 20, from)) << lines << p_.output().substr(from);
    }

    std::string dir_;
    RunningProgram p_;
};

}  // namespace

TEST(AnalysisFeature, TheHandshakeOffersAnalysisPingAndSetboard) {
    const std::string out = afterStartReport(runMorvik("protover 2\nquit\n").output);
    EXPECT_EQ(out.rfind("feature analyze=1 ping=1 setboard=1\nfeature nps=0\n", 0), 0u) << out;
}

// Every change of the position starts the analysis again on the new one:
// the status line's count of root moves follows it.
TEST_F(AnalysisMode, ThePositionFollowsMovesTakeBacksAndSetUps) {
    goOn("analyze\n");
    Status s = status();
    EXPECT_EQ(s.total, 20);
    EXPECT_GE(s.depth, 4);
    EXPECT_GT(s.nodes, 0);
    EXPECT_LE(s.left, s.total);

    struct Step {
        const char* lines;
        long rootMoves;
    };
    const Step steps[] = {
        {"e2e4\nusermove e7e5\n", 29},  // White after 1.e4 e5
        {"undo\n", 20},                  // Black after 1.e4
        {"e7e5\nremove\n", 20},
        {"setboard 7k/8/8/8/8/8/8/K7 w - - 0 1\n", 3},
        {"setboard 7k/8/8/8/8/8/8/K6K w - - 0 1\n", 3},  // refused: the old position stays
        {"new\n", 20},
        {"edit\n#\nKa1\nc\nKh8\nPh7\n.\n", 3},
    };
    for (const Step& step : steps) {
        goOn(step.lines);
        EXPECT_EQ(status().total, step.rootMoves) << step.lines;
    }
    EXPECT_NE(p_.output().find("tellusererror Illegal position\n"), std::string::npos);
    // The analysis never announces a move.
    EXPECT_EQ(p_.output().find(". ... "), std::string::npos) << p_.output();
}

// A mate ends the deepening: the analysis then waits, still answering, and
// plays nothing; "hint" names the mating move.
TEST_F(AnalysisMode, ASearchThatEndsByItselfWaitsWithoutMoving) {
    p_.send("setboard 6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1\nanalyze\n");
    ASSERT_TRUE(p_.waitFor(" d1d8 \n", 10)) << p_.output();
    EXPECT_TRUE(p_.quietFor(0.3));
    EXPECT_EQ(status().total, 20);
    const std::size_t from = p_.output().size();
    p_.send("hint\nping 4\n");
    ASSERT_TRUE(p_.waitFor("pong 4\n", 5, from));
    EXPECT_EQ(p_.output().substr(from), "Hint: d1d8\npong 4\n");
    EXPECT_EQ(p_.output().find(". ... "), std::string::npos) << p_.output();
}

// "exit" leaves the analysis in the position it reached; the game goes on
// from there and the computer answers a move again.
TEST_F(AnalysisMode, ExitReturnsToTheGameInThePositionReached) {
    goOn("analyze\n");
    goOn("d2d4\n");
    std::size_t from = p_.output().size();
    p_.send("exit\nping 1\n");
    ASSERT_TRUE(p_.waitFor("pong 1\n", 5, from));
    EXPECT_TRUE(p_.quietFor(0.3)) << "the analysis goes on after exit";
    from = p_.output().size();
    p_.send("level 1 1 0\nd7d5\ngo\n");
    ASSERT_TRUE(p_.waitFor("2. ... ", 10, from)) << p_.output().substr(from);
    p_.send(saveAs("end.pos") + "quit\n");
    EXPECT_EQ(p_.waitForEnd(10), 0);
    const SavedPosition s = positionFromFile(dir_, "end.pos");
    ASSERT_TRUE(s.wasRead);
    EXPECT_EQ(s.square("d4"), 1);
    EXPECT_EQ(s.square("d5"), -1);
    EXPECT_EQ(s.sideToMove(), -1);
}
