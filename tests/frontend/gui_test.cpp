// The program under the conditions of a real GUI: its signals, a pipe that
// carries standard output and standard error together, and the opponent's
// move arriving while the program ponders.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "hash/learnfile.h"
#include "hash/ttable.h"
#include "process.h"

namespace {

// The moves of the last thinking line before the announcement that begins at
// `announcement` (a thinking line: depth, score, time, nodes, moves).
std::vector<std::string> lastVariation(const std::string& out, std::size_t announcement) {
    const std::size_t end = out.rfind('\n', announcement - 1);
    const std::size_t begin = out.rfind('\n', end - 1) + 1;
    std::istringstream line(out.substr(begin, end - begin));
    std::vector<std::string> words;
    for (std::string w; line >> w;) words.push_back(w);
    if (words.size() < 4) return {};
    return {words.begin() + 4, words.end()};
}

// The number of records in the learning file of `dir`; the file must have its
// exact size and every record that is not empty must sit in the slot of the
// position it names (a torn or misplaced write would not).
int wholeLearnRecords(const std::string& dir) {
    const std::string bytes = readFile(dir, "position.lrn");
    EXPECT_EQ(bytes.size(), kLearnFileBytes);
    int records = 0;
    for (std::uint64_t n = 0; n * sizeof(TTEntry) < bytes.size(); ++n) {
        TTEntry r;
        std::memcpy(&r, bytes.data() + n * sizeof r, sizeof r);
        if (r.check == 0 && r.key == 0 && r.depth == 0 && r.flags == 0) continue;
        ++records;
        const int side = n >= kLearnHalf ? 1 : 0;
        EXPECT_EQ(learnRecordNumber(r.key, side), n) << "record " << n;
        EXPECT_GT(r.depth, 0) << "record " << n;
        EXPECT_NE(r.flags & 7, 0) << "record " << n;
    }
    return records;
}

TEST(GuiSignals, SigintNeitherEndsTheProgramNorItsSearch) {
    RunningProgram p(scratchDirectory());
    p.send("protover 2\n");
    ASSERT_TRUE(p.waitFor("feature done=1\n", 10));
    p.signal(SIGINT);
    p.send("easy\nlevel 1 20 0\ngo\n");
    ASSERT_TRUE(p.waitFor("\n  2 ", 10)) << p.output();  // the search has begun
    p.signal(SIGINT);
    EXPECT_TRUE(p.waitFor("1. ... ", 10)) << p.output();
    p.signal(SIGINT);
    p.send("quit\n");
    EXPECT_EQ(p.waitForEnd(10), 0);
    EXPECT_EQ(p.output().substr(p.output().size() - 5), "quit\n");
}

// A GUI sends SIGTERM a moment after "quit"; here it comes in the middle of a
// search of one minute. The program ends as on "quit": the log holds the
// search and the move it ended with, and the learning file is whole.
TEST(GuiSignals, SigtermInTheMiddleOfASearchEndsAsQuitDoes) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "chess.ini", "LOGFILE 1\nPOS_LEARN 1\n");
    RunningProgram p(dir);
    p.send("easy\nlevel 1 600 0\ngo\n");
    ASSERT_TRUE(p.waitFor("\n  6 ", 30)) << p.output();  // deep enough to write learned positions
    p.signal(SIGTERM);
    EXPECT_EQ(p.waitForEnd(5), 0) << p.output();
    EXPECT_EQ(p.output().substr(p.output().size() - 5), "quit\n");

    const std::string log = logFileText(dir);
    EXPECT_EQ(log.rfind("easy\nlevel 1 600 0\ngo\n", 0), 0u) << log;
    EXPECT_NE(log.find("Tiefe 6: "), std::string::npos) << log;
    EXPECT_NE(log.find("Learnfile inserts: "), std::string::npos) << log;
    const std::size_t move = log.find("\n1. ");
    ASSERT_NE(move, std::string::npos) << log;
    EXPECT_EQ(log.substr(move + 8), " (computer move)\n\n") << log;

    EXPECT_GT(wholeLearnRecords(dir), 0);
}

// A GUI ends a game with "quit" and sends SIGTERM about a millisecond later:
// the log holds the whole game up to "quit", and the learning file every
// record whole, each in the slot of its own position.
TEST(GuiSignals, QuitThenSigtermAtTheEndOfAGameLeaveWholeFiles) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "chess.ini", "LOGFILE 1\nPOS_LEARN 1\n");
    RunningProgram p(dir);
    p.send("new\nforce\ne2e4\ne7e5\ng1f3\nb8c6\nlevel 40 1 0\neasy\ntime 4000\notim 6000\ngo\n");
    ASSERT_TRUE(p.waitFor("tellics whisper", 60)) << p.output();
    const std::size_t first = p.output().size();
    p.send("go\n");  // the program now plays Black's move too
    ASSERT_TRUE(p.waitFor("tellics whisper", 60, first)) << p.output();
    p.send("quit\n");
    p.signal(SIGTERM);
    EXPECT_EQ(p.waitForEnd(10), 0) << p.output();

    const std::string log = logFileText(dir);
    EXPECT_EQ(log.rfind("new\nforce\ne2e4\n", 0), 0u) << log;
    int moves = 0, statistics = 0;
    for (const std::string& line : linesOf(log)) {
        if (line.size() > 16 && line.substr(line.size() - 16) == " (computer move)") ++moves;
        if (line.rfind("Learnfile inserts: ", 0) == 0) ++statistics;
    }
    EXPECT_EQ(moves, 2) << log;
    EXPECT_EQ(statistics, 2) << log;
    // Nothing after the last move but "quit", which the log holds when the
    // program read it before the signal came.
    std::string rest = log;
    if (rest.size() >= 5 && rest.substr(rest.size() - 5) == "quit\n") rest.resize(rest.size() - 5);
    ASSERT_GE(rest.size(), 18u);
    EXPECT_EQ(rest.substr(rest.size() - 18), " (computer move)\n\n") << log;
    EXPECT_GT(wholeLearnRecords(dir), 0);
}

// Starts a ponder search of one minute and returns true once it runs: a
// short search (half a second) finds the move and the reply it expects; the
// move is taken back and played again in force mode, so that the program
// ponders on that reply under a level of one minute per move.
bool ponderBegins(RunningProgram& p) {
    p.send("easy\nlevel 1 5 0\ngo\n");
    if (!p.waitFor("tellics whisper", 20)) return false;
    const std::vector<std::string> pv = lastVariation(p.output(), p.output().find("1. ... "));
    if (pv.size() < 2) return false;
    const std::size_t from = p.output().size();
    p.send("force\nundo\nlevel 1 600 0\nhard\n" + pv[0] + "\n");
    return p.waitFor("(" + pv[1] + ") ", 20, from);
}

TEST(GuiPonder, InputEndsThePonderSearchAtOnce) {
    RunningProgram p(scratchDirectory());
    ASSERT_TRUE(ponderBegins(p)) << p.output();
    const double sent = nowSeconds();
    p.send("protover 2\n");
    ASSERT_TRUE(p.waitFor("feature done=1\n", 30));
    EXPECT_LT(nowSeconds() - sent, 5.0) << "a ponder search of 60 s held up the input";
    p.send("quit\n");
    EXPECT_EQ(p.waitForEnd(10), 0);
}

TEST(GuiPonder, SigintEndsThePonderSearchAtOnce) {
    RunningProgram p(scratchDirectory());
    ASSERT_TRUE(ponderBegins(p)) << p.output();
    // A whole second: on a loaded machine the search may get only a few of
    // the clock ticks of a shorter window.
    EXPECT_FALSE(p.quietFor(1.0)) << "no ponder search is running";
    p.signal(SIGINT);
    bool quiet = false;
    for (int i = 0; i < 10 && !quiet; ++i) quiet = p.quietFor(0.5);
    EXPECT_TRUE(quiet) << "the ponder search went on after SIGINT";
    p.send("quit\n");
    EXPECT_EQ(p.waitForEnd(10), 0);
}

// A GUI reads standard error from the same pipe as standard output: a
// protocol line written before an error message must arrive before it.
TEST(GuiOutput, StandardOutputIsLineBuffered) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "schach.boo", "! one bad line\ne2e4 e2e5\n! end\n");
    RunningProgram p(dir, true);
    p.send("makebook\nquit\n");
    EXPECT_EQ(p.waitForEnd(20), 0);
    const std::string& out = p.output();
    const std::size_t line = out.find("Buchzeile: 000001\n"), error = out.find("schach.boo, line 2:");
    ASSERT_NE(error, std::string::npos) << out;
    EXPECT_LT(line, error) << out;
}

// What a GUI takes for a move or a result claim when an engine prints it.
bool looksLikeMoveOrClaim(const std::string& line) {
    for (const char* start : {"move", "White", "Black", "Draw", "Illegal move"})
        if (line.rfind(start, 0) == 0) return true;
    return line.find("offer") != std::string::npos && line.find("draw") != std::string::npos;
}

// A session through every command and report that XBoard mode can print,
// standard error included: no line but the resignations themselves looks
// like a move or a claim.
TEST(GuiOutput, NoLineLooksLikeAMoveOrAClaim) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "chess.ini",
                   "LOGFILE 1\nPOS_LEARN 1\nREDUCE_STRENGTH 1\nSTRENGTH_REDUCTION 1500\nHASH_CLEAR_BETWEEN_MOVES 1\n"
                   "RESIGN 0\n");
    writeFile(dir, "schach.boo", "! bad\ne2e4 e2e5\n! end\n");
    RunningProgram p(dir, true);
    // The lines after e2e4 wait for the reply: sent during its search, the
    // edit among them would end the search without a move.
    p.send("xboard\nprotover 2\nnew\nlevel 1 1 0\nhard\npost\ntime 6000\notim 6000\ne2e4\n");
    ASSERT_TRUE(p.waitFor("1. ... ", 30)) << p.output();
    p.send("d2d4\nbadmove\n"
                "hash\nA\nwert\n\nhung\n\noption ELO-Setting=0\neasy\nedit\n#\nKe1\n.\nbt\nnofile\ntest\nnofile\n1\n"
                "loadepd\nnofile\n1\nsave\nx.pos\nload\nx.pos\nmakebook\nresult 1-0 {x}\nundo\nremove\nvor\ngo\n"
                "new\nforce\nedit\n#\nKh1\nc\nKa8\nQb6\n.\nwhite\ngo\nquit\n");
    ASSERT_EQ(p.waitForEnd(60), 0) << p.output();
    int lines = 0;
    for (const std::string& line : linesOf(p.output())) {
        ++lines;
        if (line == "White resigns." || line == "Black resigns.") continue;
        EXPECT_FALSE(looksLikeMoveOrClaim(line)) << line;
    }
    EXPECT_GT(lines, 60);
    EXPECT_TRUE(looksLikeMoveOrClaim("move e2e4") && looksLikeMoveOrClaim("1/2 offer a draw"));
}

// Lines during the program's own search of a minute: "?" has the best move
// so far played at once; "force", "result", "new" and "quit" end the search
// without a move, and what comes after them is carried out as usual.
class GuiSearchInput : public ::testing::Test {
protected:
    GuiSearchInput() : p_(scratchDirectory()) {}
    // Starts a search of a minute for White's first move and waits until it
    // has finished depth 5.
    void searchBegins() {
        p_.send("new\nlevel 1 600 0\nhard\ngo\n");
        ASSERT_TRUE(p_.waitFor("\n  5 ", 30)) << p_.output();
    }
    RunningProgram p_;
};

TEST_F(GuiSearchInput, MoveNowPlaysTheBestMoveFoundSoFar) {
    searchBegins();
    const std::size_t from = p_.output().size();
    p_.send("?\n");
    ASSERT_TRUE(p_.waitFor("tellics whisper", 10, from)) << "no move within 10 s of \"?\"\n" << p_.output();
    const std::size_t move = p_.output().find("1. ... ");
    ASSERT_NE(move, std::string::npos) << p_.output();
    const std::vector<std::string> pv = lastVariation(p_.output(), move);
    ASSERT_FALSE(pv.empty()) << p_.output();
    EXPECT_EQ(p_.output().substr(move + 7, 4), pv[0]) << p_.output();
    // The program goes on as after any move: it answers and ponders.
    p_.send("ping 3\n");
    EXPECT_TRUE(p_.waitFor("pong 3\n", 10, from)) << p_.output();
    p_.send("quit\n");
    EXPECT_EQ(p_.waitForEnd(10), 0);
}

TEST(GuiSearchInputEnds, LinesThatEndTheGameOrStopItEndTheSearchWithoutAMove) {
    struct Case {
        const char* line;
        const char* then;  // an answer of what follows, or "" for the program's end
    };
    const Case cases[] = {{"force\n", "pong 4\n"},
                          {"result 1-0 {White mates}\n", "pong 4\n"},
                          {"new\n", "kibitz Hello"},
                          {"undo\n", "pong 4\n"},
                          {"quit\n", ""}};
    for (const Case& c : cases) {
        RunningProgram p(scratchDirectory());
        p.send("new\nlevel 1 600 0\neasy\ngo\n");
        ASSERT_TRUE(p.waitFor("\n  5 ", 30)) << c.line << p.output();
        const double sent = nowSeconds();
        p.send(std::string(c.line) + (*c.then ? "ping 4\n" : ""));
        if (*c.then) {
            ASSERT_TRUE(p.waitFor(c.then, 10, p.output().find("\n  5 "))) << c.line << p.output();
            EXPECT_TRUE(p.waitFor("pong 4\n", 10)) << c.line << p.output();
            // Nothing searches on: the program waits for the next line.
            EXPECT_TRUE(p.quietFor(0.5)) << c.line;
            p.send("quit\n");
        }
        EXPECT_EQ(p.waitForEnd(10), 0) << c.line << p.output();
        EXPECT_LT(nowSeconds() - sent, 20.0) << c.line;
        EXPECT_EQ(p.output().find("1. ... "), std::string::npos) << c.line << p.output();
        EXPECT_EQ(p.output().find("tellics whisper"), std::string::npos) << c.line << p.output();
    }
}

// "go" whose search a line ended without a move left the half-move behind
// it as if the move had been made: a "pgn" read during that search wrote a
// move of nothing (found by fuzz_befehle). The game goes on from its start.
TEST(GuiSearchInputEnds, AWithdrawnMoveLeavesNoMoveInTheGame) {
    const std::string dir = scratchDirectory();
    RunningProgram p(dir);
    p.send("new\nlevel 1 600 0\neasy\ngo\n");
    ASSERT_TRUE(p.waitFor("\n  5 ", 30)) << p.output();
    p.send("pgn a.pgn\nforce\ne2e4\ne7e5\npgn b.pgn\nping 6\n");
    ASSERT_TRUE(p.waitFor("pong 6\n", 10)) << p.output();
    p.send("quit\n");
    EXPECT_EQ(p.waitForEnd(10), 0);
    EXPECT_NE(readFile(dir, "a.pgn").find("[Result \"*\"]\n\n*\n"), std::string::npos) << readFile(dir, "a.pgn");
    EXPECT_NE(readFile(dir, "b.pgn").find("\n\n1. e4 e5 *\n"), std::string::npos) << readFile(dir, "b.pgn");
}

// After the program has claimed a draw at the opponent's move it does not
// also move in that game; a new game is played as always.
TEST(GuiSearchInputEnds, AClaimedDrawIsFollowedByNoMove) {
    struct Case {
        const char* setup;
        const char* move;
        const char* claim;
    };
    const Case cases[] = {
        {"setboard 8/8/8/4k3/8/8/8/4K2R w K - 99 80\n", "h1h2\n", "1/2-1/2 {Drawn by 50-move rule}\n"},
        {"setboard 8/8/8/4k3/8/8/3n4/4K3 w - - 0 1\n", "e1d2\n", "1/2-1/2 {Insufficient material}\n"},
    };
    for (const Case& c : cases) {
        RunningProgram p(scratchDirectory());
        p.send(std::string("new\nlevel 1 5 0\n") + c.setup + c.move);
        ASSERT_TRUE(p.waitFor(c.claim, 10)) << c.setup << p.output();
        const std::size_t claim = p.output().find(c.claim);
        p.send("ping 5\n");
        ASSERT_TRUE(p.waitFor("pong 5\n", 10)) << c.setup << p.output();
        EXPECT_TRUE(p.quietFor(0.5)) << c.setup;
        EXPECT_EQ(p.output().find(". ... ", claim), std::string::npos) << c.setup << p.output();
        const std::size_t next = p.output().size();
        p.send("new\ne2e4\n");
        EXPECT_TRUE(p.waitFor("1. ... ", 20, next)) << c.setup << p.output();
        p.send("quit\n");
        EXPECT_EQ(p.waitForEnd(10), 0);
    }
}

}  // namespace
