// Several search threads through the real program, in each dialect: the
// settings, the limits of a search, the commands a GUI sends while one runs,
// and legal moves and lines throughout.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "harness.h"
#include "process.h"
#include "screen.h"
#include "tests/support/position.h"

namespace {

constexpr const char* kMiddlegame = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";

// True when the coordinate moves `moves` are legal one after the other from
// `fen` (which names no en-passant square); en passant is judged from the
// move before, as the game record would.
bool legalFrom(const char* fen, const std::vector<std::string>& moves) {
    setUpFen(fen);
    int lastMove = 0;
    for (const std::string& text : moves) {
        const int code = mv(text.substr(0, 4).c_str());
        if (!isLegalMove(brett, code, lastMove)) return false;
        zugAusfuehren(brett, code);
        lastMove = code;
    }
    return true;
}

std::vector<std::string> wordsAfter(const std::string& line, const std::string& key) {
    std::vector<std::string> words;
    const std::size_t at = line.find(" " + key + " ");
    if (at == std::string::npos) return words;
    std::istringstream rest(line.substr(at + key.size() + 2));
    for (std::string w; rest >> w;) words.push_back(w);
    return words;
}

std::vector<std::string> linesWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : linesOf(text))
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

long numberAfter(const std::string& line, const std::string& key) {
    const std::vector<std::string> w = wordsAfter(line, key);
    return w.empty() ? -1 : std::stol(w[0]);
}

// A UCI session with four search threads and no book.
class UciFourThreads : public ::testing::Test {
protected:
    UciFourThreads() : p_(scratchDirectory()) {}
    void SetUp() override {
        p_.send("uci\nsetoption name Threads value 4\nsetoption name OwnBook value false\n");
        ASSERT_TRUE(p_.waitFor("uciok\n", 10)) << p_.output();
    }
    // Sends `lines`; everything up to and including the bestmove line.
    std::string search(const std::string& lines, double seconds = 60) {
        const std::size_t from = p_.output().size();
        p_.send(lines);
        if (!p_.waitFor("bestmove", seconds, from)) return "";
        p_.waitFor("\n", 1, p_.output().find("bestmove", from));
        return p_.output().substr(from);
    }
    // Every info line's principal variation and the best move are legal.
    static void expectLegal(const std::string& answer, const char* fen) {
        for (const std::string& info : linesWith(answer, "info depth"))
            EXPECT_TRUE(legalFrom(fen, wordsAfter(info, "pv"))) << info;
        const std::vector<std::string> best = linesWith(answer, "bestmove ");
        ASSERT_EQ(best.size(), 1u) << answer;
        EXPECT_TRUE(legalFrom(fen, {best[0].substr(9, best[0].find(' ', 9) - 9)})) << best[0];
    }
    RunningProgram p_;
};

TEST_F(UciFourThreads, DepthNodesAndMovetimeEndWithLegalMovesAndLines) {
    const std::string position = std::string("position fen ") + kMiddlegame + "\n";

    const std::string depth = search(position + "go depth 9\n");
    expectLegal(depth, kMiddlegame);
    EXPECT_FALSE(linesWith(depth, "info depth 9 ").empty()) << depth;
    EXPECT_TRUE(linesWith(depth, "info depth 10 ").empty()) << depth;

    const std::string nodes = search(position + "go nodes 300000\n");
    expectLegal(nodes, kMiddlegame);
    const std::vector<std::string> infos = linesWith(nodes, "info depth");
    ASSERT_FALSE(infos.empty()) << nodes;
    // The limit counts the nodes of all threads.
    EXPECT_LT(numberAfter(infos.back(), "nodes"), 600000) << infos.back();

    const double sent = nowSeconds();
    const std::string timed = search(position + "go movetime 500\n", 5);
    EXPECT_LT(nowSeconds() - sent, 1.5);
    expectLegal(timed, kMiddlegame);
}

TEST_F(UciFourThreads, IsreadyStopPonderhitAndQuitWhileASearchRuns) {
    std::size_t from = p_.output().size();
    p_.send("position startpos moves e2e4\ngo infinite\n");
    ASSERT_TRUE(p_.waitFor("info depth 7 ", 30, from)) << p_.output();
    p_.send("isready\n");
    ASSERT_TRUE(p_.waitFor("readyok\n", 1, from));
    EXPECT_EQ(p_.output().find("bestmove", from), std::string::npos);
    double sent = nowSeconds();
    p_.send("stop\n");
    ASSERT_TRUE(p_.waitFor("bestmove", 5, from));
    EXPECT_LT(nowSeconds() - sent, 0.2);
    p_.waitFor("\n", 1, p_.output().find("bestmove", from));
    expectLegal(p_.output().substr(from), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");

    from = p_.output().size();
    p_.send("position startpos moves e2e4 e7e5\ngo ponder wtime 2000 btime 2000\n");
    ASSERT_TRUE(p_.waitFor("info depth", 30, from));
    EXPECT_FALSE(p_.quietFor(0.5));
    EXPECT_EQ(p_.output().find("bestmove", from), std::string::npos) << "a ponder search answered by itself";
    p_.send("ponderhit\n");
    EXPECT_TRUE(p_.waitFor("bestmove", 3, from));

    from = p_.output().size();
    p_.send("position startpos\ngo infinite\n");
    ASSERT_TRUE(p_.waitFor("info depth 6 ", 30, from)) << p_.output();
    sent = nowSeconds();
    p_.send("quit\n");
    EXPECT_EQ(p_.waitForEnd(5), 0);
    // At once: the time it takes is the process's own end (slower under the sanitizers).
    EXPECT_LT(nowSeconds() - sent, 2.0);
}

TEST(UciThreads, TheEndOfInputEndsAFourThreadSearchAtOnce) {
    const double started = nowSeconds();
    const ProgramRun run =
        runMorvik("uci\nsetoption name Threads value 4\nposition startpos moves d2d4\ngo infinite\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_LT(nowSeconds() - started, 5.0);
}

TEST(XBoardThreads, CoresAndMemoryAreTakenAndAMemoryTooLargeKeepsTheTable) {
    RunningProgram p(scratchDirectory());
    p.send("xboard\nprotover 2\n");
    ASSERT_TRUE(p.waitFor("feature done=1\n", 10)) << p.output();
    EXPECT_NE(p.output().find("feature smp=1 memory=1\n"), std::string::npos) << p.output();

    std::size_t from = p.output().size();
    p.send("new\ncores 4\nmemory 64\nforce\nd2d4\nd7d5\nc2c4\nst 1\npost\ngo\n");
    ASSERT_TRUE(p.waitFor("2. ... ", 10, from)) << p.output().substr(from);
    const std::string answer = p.output().substr(from);
    const std::vector<std::string> moves = linesWith(answer, "2. ... ");
    ASSERT_EQ(moves.size(), 1u);
    const char* fen = "rnbqkbnr/ppp1pppp/8/3p4/2PP4/8/PP2PPPP/RNBQKBNR b KQkq - 0 2";
    EXPECT_TRUE(legalFrom(fen, {moves[0].substr(7, 4)})) << moves[0];
    // Thinking lines: depth, score, time, nodes, then the line itself.
    int thinking = 0;
    for (const std::string& line : linesOf(answer.substr(0, answer.find("2. ... ")))) {
        std::istringstream words(line);
        int depth = 0, score = 0;
        long time = 0, nodes = 0;
        if (!(words >> depth >> score >> time >> nodes)) continue;
        std::vector<std::string> pv;
        for (std::string w; words >> w;) pv.push_back(w);
        EXPECT_TRUE(legalFrom(fen, pv)) << line;
        ++thinking;
    }
    EXPECT_GT(thinking, 0) << answer;

    // 300 TB are more than any machine gives: the table in use stays and the game goes on.
    from = p.output().size();
    p.send("memory 300000000\n");
    ASSERT_TRUE(p.waitFor("tellusererror ", 10, from)) << p.output().substr(from);
    p.send("sd 6\ne2e3\n");
    EXPECT_TRUE(p.waitFor("3. ... ", 30, from)) << p.output().substr(from);
    p.send("quit\n");
    EXPECT_EQ(p.waitForEnd(5), 0);
}

TEST(ChessIniThreads, TheSettingIsReportedAndSearchesWithAllThreads) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "chess.ini", "THREADS 3\n");
    RunningProgram p(dir);
    p.send("uci\nsetoption name OwnBook value false\nposition fen " + std::string(kMiddlegame) + "\ngo depth 7\n");
    ASSERT_TRUE(p.waitFor("bestmove ", 30)) << p.output();
    EXPECT_NE(p.output().find("option name Threads type spin default 3 min 1 max 512\n"), std::string::npos);
    EXPECT_NE(p.output().find("info depth 7 "), std::string::npos) << p.output();
    p.send("quit\n");
    EXPECT_EQ(p.waitForEnd(5), 0);

    // The XBoard start report names the setting.
    RunningProgram x(dir);
    x.send("xboard\nquit\n");
    EXPECT_EQ(x.waitForEnd(10), 0);
    EXPECT_NE(x.output().find("search threads: 3\n"), std::string::npos) << x.output();

    // One thread is the default and leaves the report as it always was.
    const ProgramRun single = runMorvik("quit\n");
    EXPECT_EQ(single.output.find("search threads"), std::string::npos) << single.output;
}

TEST(ConsoleThreads, TheScreenShowsTheRealPositionAfterAFourThreadMoveAndPonderSearch) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "chess.ini", "THREADS 4\n");
    const std::string out = runMorvik("st 1\nh2h4\nquit\n", "console", dir).output;
    const Screen screen(out);
    ASSERT_EQ(screen.text(40, 14, 10), "Mein Zug: ") << out;
    // The ponder search ran: its line stands in the principal-variation row.
    ASSERT_NE(screen.rowText(23).size(), 0u);
    const std::string reply = screen.text(50, 14, 4);
    ASSERT_TRUE(legalFrom("rnbqkbnr/pppppppp/8/8/7P/8/PPPPPPP1/RNBQKBNR b KQkq - 0 1", {reply})) << reply;
    std::vector<std::string> expected = {"tsldklst", "bbbbbbbb", "........", "........",
                                         "........", "........", "BBBBBBBB", "TSLDKLST"};
    const auto play = [&expected](const std::string& move) {
        char& from = expected[8 - (move[1] - '0')][move[0] - 'a'];
        expected[8 - (move[3] - '0')][move[2] - 'a'] = from;
        from = '.';
    };
    play("h2h4");
    play(reply);
    EXPECT_EQ(screen.brett(), expected) << "reply " << reply;
}

}  // namespace
