// The UCI dialect through the real program, as a UCI interface drives it:
// the handshake, positions, the limits of "go", the answers while a search
// runs, the options and the lines it must survive.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "board/notation.h"
#include "frontend/uci.h"
#include "harness.h"
#include "process.h"
#include "tests/support/position.h"

namespace {

// What the program wrote after its start report and the answer to "uci".
std::string afterUciok(const std::string& out) {
    const std::size_t at = out.find("uciok\n");
    return at == std::string::npos ? out : out.substr(at + 6);
}

// A UCI run without a search, through a pipe (the book is off in the tests'
// scratch directories anyway).
std::string uciAnswer(const std::string& lines, const std::string& dir = "") {
    return afterUciok(runMorvik("uci\n" + lines + "quit\n", "", dir).output);
}

// The lines of `text` that begin with `prefix`.
std::vector<std::string> linesWithPrefix(const std::string& text, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : linesOf(text))
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

// The number after `key` in an info line, or -1.
long infoValue(const std::string& line, const std::string& key) {
    std::istringstream words(line);
    for (std::string w; words >> w;)
        if (w == key && words >> w) return std::stol(w);
    return -1;
}

// A running program that has answered "uci".
class UciSession : public ::testing::Test {
protected:
    UciSession() : p_(scratchDirectory()) {}
    void SetUp() override {
        p_.send("uci\n");
        ASSERT_TRUE(p_.waitFor("uciok\n", 10)) << p_.output();
    }
    // Sends `lines` and returns everything up to and including the next
    // bestmove line (empty when none comes within `seconds`).
    std::string searchAnswer(const std::string& lines, double seconds = 30) {
        const std::size_t from = p_.output().size();
        p_.send(lines);
        if (!p_.waitFor("bestmove", seconds, from)) return "";
        p_.waitFor("\n", 1, p_.output().find("bestmove", from));
        const std::size_t end = p_.output().find('\n', p_.output().find("bestmove", from));
        return p_.output().substr(from, end + 1 - from);
    }
    static std::string bestMove(const std::string& answer) {
        const std::vector<std::string> lines = linesWithPrefix(answer, "bestmove ");
        return lines.empty() ? "" : lines.back().substr(9, lines.back().find(' ', 9) - 9);
    }
    RunningProgram p_;
};

}  // namespace

TEST(UciHandshake, IdOptionsAndUciokComeFirstAndReflectChessIni) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "chess.ini", "NULLMOVE 0\nHASH_SIZE 20\nCE1_DEPTH 50\n");
    const ProgramRun programRun = runMorvik("uci\nisready\nquit\n", "", dir);
    EXPECT_EQ(programRun.exitCode, 0);
    const std::string& out = programRun.output;
    const std::size_t id = out.find("id name Morvik 0.5.14a\n");
    ASSERT_NE(id, std::string::npos) << out;
    // The table may take the machine's memory, never less than 1024 MB.
    const long long machineMb = static_cast<long long>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) >> 20;
    const std::string hash =
        "option name Hash type spin default 24 min 1 max " + std::to_string(std::max(machineMb, 1024LL)) + "\n";
    EXPECT_NE(out.find(hash, id), std::string::npos) << out;
    for (const char* option : {"option name Threads type spin default 1 min 1 max 512\n",
                               "option name Clear Hash type button\n",
                               "option name Ponder type check default true\n",
                               "option name OwnBook type check default true\n",
                               "option name UCI_LimitStrength type check default false\n",
                               "option name UCI_Elo type spin default 2200 min 1100 max 2200\n",
                               "option name NULLMOVE type check default false\n",
                               "option name HASH_SIZE type spin default 20 min 1 max 25\n",
                               "option name CE1_DEPTH type spin default 50 min 0 max 300\n",
                               "option name STRENGTH_REDUCTION type spin default 2200 min 0 max 3000\n",
                               "option name MultiPV type spin default 1 min 1 max 199\n",
                               "option name UCI_AnalyseMode type check default false\n"})
        EXPECT_NE(out.find(option, id), std::string::npos) << option;
    EXPECT_EQ(linesWithPrefix(out, "option name ").size(), 59u);
    // After uciok only the answer to isready; no echo of quit.
    EXPECT_EQ(afterUciok(out), "readyok\n");
}

TEST(UciHandshake, OnlyAFirstLineUciStartsTheDialect) {
    const std::string out = afterStartReport(runMorvik("protover 2\nuci\nquit\n").output);
    EXPECT_EQ(out.find("id name"), std::string::npos) << out;
    EXPECT_NE(out.find("feature done=1"), std::string::npos) << out;
}

// Every option the program offers stands in docs/uci.md with its type and range.
TEST(UciHandshake, TheOptionsPageListsEveryOption) {
    const std::string page = readFile(MORVIK_SOURCE_DIR "/docs", "uci.md");
    ASSERT_FALSE(page.empty());
    const std::vector<std::string> options = linesWithPrefix(uciAnswer("uci\n"), "option name ");
    ASSERT_EQ(options.size(), 59u);
    for (const std::string& line : options) {
        const std::size_t type = line.find(" type ");
        const std::string name = line.substr(12, type - 12);
        std::istringstream words(line.substr(type + 6));
        std::string kind, word;
        words >> kind;
        std::string row = "| `" + name + "` | " + kind;
        if (kind == "spin") {
            std::string min, max;
            while (words >> word)
                if (word == "min") words >> min;
                else if (word == "max") words >> max;
            // The table may take what the machine has: the page names that bound.
            if (name == "Hash") {
                EXPECT_GE(std::stol(max), 1024) << line;
                max = "the machine's memory in MB (at least 1024)";
            }
            row += " " + min + "\u2013" + max;
        }
        EXPECT_NE(page.find(row + " |"), std::string::npos) << row;
    }
}

// setoption under any letter case; the next "uci" shows the values in force.
// Values out of range are clamped; unknown names and values change nothing.
TEST(UciOptions, SetoptionChangesWhatUciShows) {
    const std::string out = uciAnswer(
        "setoption name Hash value 1\nsetoption name nullmove value false\nsetoption name CE1_DEPTH value 99999\n"
        "setoption name UCI_Elo value 900\nsetoption name UCI_LimitStrength value true\n"
        "setoption name OwnBook value false\nsetoption name Ponder value maybe\nsetoption name No Such value 1\n"
        "setoption name Clear Hash\nsetoption name NULLMOVE_REDUCTION value x\nsetoption name multipv value 300\n"
        "setoption name UCI_AnalyseMode value true\nuci\n");
    for (const char* option : {"option name Hash type spin default 1 ", "option name HASH_SIZE type spin default 15 ",
                               "option name NULLMOVE type check default false",
                               "option name CE1_DEPTH type spin default 300 ",
                               "option name UCI_Elo type spin default 1100 ",
                               "option name UCI_LimitStrength type check default true",
                               "option name OwnBook type check default false", "option name Ponder type check default true",
                               "option name NULLMOVE_REDUCTION type spin default 3 ",
                               "option name MultiPV type spin default 199 ",
                               "option name UCI_AnalyseMode type check default true"})
        EXPECT_NE(out.find(option), std::string::npos) << option << "\n" << out;
    EXPECT_NE(out.find("info string unknown option: No Such\n"), std::string::npos) << out;
}

TEST(UciOptions, HashInMegabytesIsTheLargestPowerOfTwoThatFits) {
    // 24-byte entries: 1 MiB holds 43690, 6 MiB exactly 2^18.
    const std::pair<long, unsigned long long> cases[] = {{1, 32768}, {6, 262144}, {7, 262144}, {12, 524288},
                                                          {1024, 33554432}, {0, 32768}};
    for (const auto& [mb, entries] : cases) EXPECT_EQ(uciTableEntries(mb), entries) << mb;
}

// Bad lines are ignored without harm: the program keeps answering and the
// position stays playable.
TEST(UciInput, BadLinesAreIgnored) {
    const std::string out = uciAnswer(
        "\n   \nfoo bar\nposition\nposition fen\nposition fen 8/8/8 w - - 0 1\nposition startpos junk\n"
        "setoption\nsetoption name\nstop\nponderhit\ndebug on\njunk isready\n" +
        std::string(20000, 'x') + "\nisready\n");
    EXPECT_EQ(linesWithPrefix(out, "readyok").size(), 2u) << out;
    EXPECT_EQ(linesWithPrefix(out, "info string bad FEN").size(), 2u) << out;
    EXPECT_EQ(linesWithPrefix(out, "bestmove").size(), 0u) << out;
}

TEST_F(UciSession, AnIllegalMoveEndsTheMovesOfItsLine) {
    // After 1.e4 the second e2e4 is illegal: the rest of the line is not read
    // and Black is to move.
    p_.send("setoption name OwnBook value false\nposition startpos moves e2e4 e2e4 e7e5\n");
    ASSERT_TRUE(p_.waitFor("info string illegal move, moves from here ignored: e2e4\n", 10)) << p_.output();
    const std::string answer = searchAnswer("go depth 3\n");
    const std::string move = bestMove(answer);
    ASSERT_EQ(move.size(), 4u) << answer;
    EXPECT_TRUE(move[1] == '7' || move[1] == '8') << answer;
}

// The moves of "position" are played into the game: the queen and bishop they
// bring out give the mate in one; a FEN's castling and en-passant fields and
// a promotion letter decide which moves are legal.
TEST_F(UciSession, PositionWithMovesAndFen) {
    EXPECT_EQ(bestMove(searchAnswer("position startpos moves e2e4 e7e5 f1c4 b8c6 d1h5 g8f6\ngo depth 3\n")), "h5f7");

    struct Case {
        const char* position;
        bool legal;
    };
    const Case cases[] = {
        {"fen r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1 moves e1g1 e8c8", true},
        {"fen r3k2r/8/8/8/8/8/8/R3K2R w Qk - 0 1 moves e1g1", false},
        {"fen r3k2r/8/8/8/8/8/8/R3K2R w Qk - 0 1 moves e1c1 e8c8", false},
        {"fen 4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2 moves e5d6", true},
        {"fen 4k3/8/8/3pP3/8/8/8/4K3 w - - 0 2 moves e5d6", false},
        {"fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8n", true},
        {"fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8x", false},
    };
    for (const Case& c : cases) {
        const std::size_t from = p_.output().size();
        p_.send(std::string("position ") + c.position + "\nisready\n");
        ASSERT_TRUE(p_.waitFor("readyok\n", 10, from));
        EXPECT_EQ(p_.output().find("info string illegal move", from) == std::string::npos, c.legal) << c.position;
    }
    // The under-promotion stands on the board: a knight is worth far less
    // than a queen to Black, and a pawn on the seventh promotes with a letter.
    const std::string knight = searchAnswer("position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8n\ngo depth 4\n");
    const std::vector<std::string> lines = linesWithPrefix(knight, "info depth");
    ASSERT_FALSE(lines.empty()) << knight;
    EXPECT_GT(infoValue(lines.back(), "cp"), -500) << knight;
    EXPECT_EQ(bestMove(searchAnswer("position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1\ngo depth 3\n")), "a7a8q");
}

// A whole game's moves sent again and again keep the game: each position
// line adds the new moves, the program's own move included; a line that
// differs (a ponder move that did not come) takes the game back first.
TEST_F(UciSession, TheGameFollowsThePositionLines) {
    std::string moves = "position startpos moves";
    for (int i = 0; i < 6; ++i) {
        const std::string move = bestMove(searchAnswer(moves + "\ngo depth 3\n"));
        ASSERT_EQ(move.size(), 4u) << p_.output();
        moves += " " + move;
    }
    // Scholar's mate after a different start: the shared prefix is taken back.
    EXPECT_EQ(bestMove(searchAnswer("position startpos moves e2e4 e7e5 f1c4 b8c6 d1h5 g8f6\ngo depth 3\n")), "h5f7");
}

// A go searches the position the last "position" sent, also when an earlier
// go answered there: White's only legal move is Kb2, both times.
TEST_F(UciSession, EveryGoSearchesThePositionSent) {
    EXPECT_EQ(bestMove(searchAnswer("position fen 7k/8/8/8/8/8/P7/K6r w - - 0 1\ngo depth 3\n")), "a1b2");
    EXPECT_EQ(bestMove(searchAnswer("go depth 3\n")), "a1b2");
    // And the game goes on from there as the next position line says.
    EXPECT_EQ(bestMove(searchAnswer("position fen 7k/8/8/8/8/8/P7/K6r w - - 0 1 moves a1b2 h1h2 b2b3\ngo depth 3\n")).size(),
              4u);
}

TEST_F(UciSession, GoDepthSearchesToThatDepth) {
    const std::string answer = searchAnswer("position startpos\ngo depth 5\n");
    const std::vector<std::string> lines = linesWithPrefix(answer, "info depth");
    ASSERT_FALSE(lines.empty()) << answer;
    long deepest = 0;
    for (const std::string& line : lines) {
        deepest = std::max(deepest, infoValue(line, "depth"));
        EXPECT_GE(infoValue(line, "nodes"), 1) << line;
        EXPECT_GE(infoValue(line, "time"), 0) << line;
        EXPECT_GE(infoValue(line, "nps"), 0) << line;
        EXPECT_GE(infoValue(line, "seldepth"), infoValue(line, "depth")) << line;
        EXPECT_GE(infoValue(line, "hashfull"), 0) << line;
        EXPECT_LE(infoValue(line, "hashfull"), 1000) << line;
        EXPECT_EQ(line.find(" multipv "), std::string::npos) << line;
        EXPECT_NE(line.find(" pv "), std::string::npos) << line;
    }
    EXPECT_EQ(deepest, 5) << answer;
    EXPECT_EQ(linesWithPrefix(answer, "bestmove").size(), 1u);
}

TEST_F(UciSession, GoMovetimeAnswersWithinTheTime) {
    const double sent = nowSeconds();
    const std::string answer = searchAnswer("position startpos moves d2d4\ngo movetime 300\n");
    const double took = nowSeconds() - sent;
    ASSERT_FALSE(answer.empty());
    EXPECT_LT(took, 2.0);
    const std::vector<std::string> lines = linesWithPrefix(answer, "info depth");
    ASSERT_FALSE(lines.empty()) << answer;
    EXPECT_LE(infoValue(lines.back(), "time"), 300) << answer;
    EXPECT_GE(infoValue(lines.back(), "depth"), 4) << answer;
}

// The clock of "go" drives the time control: a move takes a small share of
// the time left, of the moves to go, or of the increment.
TEST_F(UciSession, GoWithTheClockTakesAShareOfIt) {
    for (const char* go : {"go wtime 1000 btime 1000", "go wtime 20000 btime 20000 movestogo 40",
                           "go wtime 2000 btime 2000 winc 100 binc 100"}) {
        const double sent = nowSeconds();
        const std::string answer = searchAnswer(std::string("position startpos moves e2e4 c7c5\n") + go + "\n");
        ASSERT_FALSE(answer.empty()) << go;
        EXPECT_LT(nowSeconds() - sent, 1.0) << go;
        EXPECT_EQ(bestMove(answer).size(), 4u) << go;
    }
}

// An infinite search answers only after stop, and then at once; isready is
// answered while it runs.
TEST_F(UciSession, GoInfiniteStopAndIsready) {
    const std::size_t from = p_.output().size();
    p_.send("position startpos\ngo infinite\n");
    ASSERT_TRUE(p_.waitFor("info depth 6 ", 30, from)) << p_.output();
    p_.send("isready\n");
    ASSERT_TRUE(p_.waitFor("readyok\n", 1, from));
    EXPECT_FALSE(p_.quietFor(0.3)) << "the search stopped by itself";
    EXPECT_EQ(p_.output().find("bestmove", from), std::string::npos);
    const double sent = nowSeconds();
    p_.send("stop\n");
    ASSERT_TRUE(p_.waitFor("bestmove", 5, from));
    EXPECT_LT(nowSeconds() - sent, 0.1);
    // Exactly one answer per go.
    p_.send("isready\n");
    ASSERT_TRUE(p_.waitFor("readyok\n", 5, p_.output().find("bestmove", from)));
    EXPECT_EQ(linesWithPrefix(p_.output().substr(from), "bestmove").size(), 1u);
}

// A ponder search goes on until ponderhit, then ends in the move's own time;
// stop ends it at once. Even a search that ended by itself (a mate) waits.
TEST_F(UciSession, GoPonderWaitsForPonderhitOrStop) {
    std::size_t from = p_.output().size();
    p_.send("position startpos moves e2e4 e7e5\ngo ponder wtime 2000 btime 2000\n");
    ASSERT_TRUE(p_.waitFor("info depth", 30, from));
    EXPECT_FALSE(p_.quietFor(1.0));
    EXPECT_EQ(p_.output().find("bestmove", from), std::string::npos) << "a ponder search answered by itself";
    p_.send("ponderhit\n");
    EXPECT_TRUE(p_.waitFor("bestmove", 3, from));

    from = p_.output().size();
    p_.send("position fen 6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1\ngo ponder wtime 2000 btime 2000\n");
    ASSERT_TRUE(p_.waitFor("score mate 1", 10, from));
    EXPECT_TRUE(p_.quietFor(0.3));
    EXPECT_EQ(p_.output().find("bestmove", from), std::string::npos);
    p_.send("stop\n");
    EXPECT_TRUE(p_.waitFor("bestmove d1d8", 3, from));
}

// Mates in moves from the side to move's view, and no legal move at all.
TEST_F(UciSession, MateScoresAndNoLegalMove) {
    struct Case {
        const char* fen;
        const char* score;
        const char* best;
    };
    const Case cases[] = {
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "score mate 1 ", "d1d8"},
        {"7k/8/5QK1/8/8/8/8/8 b - - 0 1", "score mate -1 ", "h8g8"},
        {"k7/8/2K5/8/8/8/8/7R w - - 0 1", "score mate 2 ", ""},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "info depth 0 score cp 0\nbestmove 0000\n", "0000"},  // stalemate
        {"7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "info depth 0 score mate 0\nbestmove 0000\n", "0000"},  // mated
    };
    for (const Case& c : cases) {
        const std::string answer = searchAnswer(std::string("position fen ") + c.fen + "\ngo depth 6\n");
        if (*c.score) {
            EXPECT_NE(answer.find(c.score), std::string::npos) << c.fen << "\n" << answer;
        }
        if (*c.best) {
            EXPECT_EQ(bestMove(answer), c.best) << c.fen << "\n" << answer;
        }
    }
}

TEST_F(UciSession, StrengthLimitEndsTheDeepeningEarly) {
    const std::string answer =
        searchAnswer("setoption name UCI_LimitStrength value true\nsetoption name UCI_Elo value 1100\n"
              "position startpos moves e2e4\ngo depth 10\n");
    long deepest = 0;
    for (const std::string& line : linesWithPrefix(answer, "info depth")) deepest = std::max(deepest, infoValue(line, "depth"));
    EXPECT_EQ(deepest, 2) << answer;
}

TEST_F(UciSession, QuitDuringASearchEndsTheProgram) {
    p_.send("position startpos\ngo infinite\n");
    ASSERT_TRUE(p_.waitFor("info depth", 10));
    p_.send("quit\n");
    EXPECT_EQ(p_.waitForEnd(5), 0);
    EXPECT_EQ(p_.output().find("\nquit\n"), std::string::npos);
}

// "searchmoves": only the moves named are searched and played, even when a
// better one (here the mate) exists; the list ends at the first word that is
// no legal move, and the limits after it still count.
TEST_F(UciSession, SearchmovesLimitsTheRootMoves) {
    struct Case {
        const char* position;
        const char* go;
        std::vector<std::string> allowed;
    };
    const Case cases[] = {
        {"startpos", "go depth 4 searchmoves a2a3 h2h4", {"a2a3", "h2h4"}},
        {"fen 6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "go searchmoves g1f1 h2h3 depth 4", {"g1f1", "h2h3"}},
        {"fen 6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "go searchmoves h2h3 e2e5 d1d8 depth 3", {"h2h3"}},
    };
    for (const Case& c : cases) {
        const std::string answer = searchAnswer(std::string("position ") + c.position + "\n" + c.go + "\n");
        const std::vector<std::string> lines = linesWithPrefix(answer, "info depth");
        ASSERT_FALSE(lines.empty()) << c.go << "\n" << answer;
        long deepest = 0;
        for (const std::string& line : lines) {
            const std::string first = line.substr(line.find(" pv ") + 4, 4);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), first), c.allowed.end()) << c.go << "\n" << line;
            deepest = std::max(deepest, infoValue(line, "depth"));
        }
        EXPECT_EQ(deepest, infoValue(c.go, "depth")) << c.go;
        const std::string best = bestMove(answer);
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), best), c.allowed.end()) << c.go << "\n" << answer;
    }
    // The next go searches every move again: the mate.
    EXPECT_EQ(bestMove(searchAnswer("go depth 3\n")), "d1d8");
}

// With the shipped book a go plays a book move without info lines; with
// searchmoves, or in the GUI's analysis mode, it searches instead.
TEST(UciBook, SearchmovesAndAnalyseModeSearchInsteadOfTheBook) {
    const std::string dir = scratchDirectory();
    const std::string link = "ln -s '" MORVIK_BUILT_BOOK "' '" + dir + "/schach.bin'";
    ASSERT_EQ(std::system(link.c_str()), 0);
    struct Case {
        const char* lines;
        bool searched;
    };
    const Case cases[] = {
        {"position startpos\ngo depth 3\n", false},
        {"position startpos\ngo depth 3 searchmoves g2g4\n", true},
        {"setoption name UCI_AnalyseMode value true\nposition startpos\ngo depth 3\n", true},
    };
    for (const Case& c : cases) {
        RunningProgram p(dir);
        p.send(std::string("uci\n") + c.lines);
        ASSERT_TRUE(p.waitFor("bestmove", 20)) << c.lines << p.output();
        const std::string out = afterUciok(p.output());
        EXPECT_EQ(out.find("info depth") != std::string::npos, c.searched) << c.lines << out;
        if (std::strstr(c.lines, "searchmoves")) {
            EXPECT_NE(out.find("bestmove g2g4"), std::string::npos) << out;
        }
        p.send("quit\n");
        EXPECT_EQ(p.waitForEnd(10), 0);
    }
}

// MultiPV N: every iteration shows N lines with different first moves (no
// more than the position has legal moves); the move played is line 1's.
TEST_F(UciSession, MultiPvShowsTheBestLinesOfDifferentMoves) {
    struct Case {
        const char* position;
        int lines;
    };
    const Case cases[] = {{"startpos moves e2e4", 3}, {"fen 7k/8/8/8/8/8/8/K7 w - - 0 1", 3}};
    p_.send("setoption name MultiPV value 3\n");
    for (const Case& c : cases) {
        const std::string answer = searchAnswer(std::string("position ") + c.position + "\ngo depth 4\n");
        std::string lastOfLine[4];
        for (const std::string& line : linesWithPrefix(answer, "info depth 4 ")) {
            const long k = infoValue(line, "multipv");
            ASSERT_GE(k, 1) << line;
            ASSERT_LE(k, c.lines) << line;
            lastOfLine[k] = line.substr(line.find(" pv ") + 4, 4);
        }
        for (int k = 1; k <= c.lines; ++k) EXPECT_FALSE(lastOfLine[k].empty()) << c.position << " line " << k << answer;
        EXPECT_NE(lastOfLine[1], lastOfLine[2]);
        EXPECT_NE(lastOfLine[1], lastOfLine[3]);
        EXPECT_NE(lastOfLine[2], lastOfLine[3]);
        EXPECT_EQ(bestMove(answer), lastOfLine[1]) << answer;
    }
    // A position with two legal moves shows two lines.
    const std::string two = searchAnswer("position fen 7k/8/8/8/8/8/8/K6r w - - 0 1\ngo depth 3\n");
    EXPECT_EQ(two.find(" multipv 3 "), std::string::npos) << two;
    EXPECT_NE(two.find(" multipv 2 "), std::string::npos) << two;
}

// MultiPV 1 is the search without it, node for node, also after more lines
// were asked for.
TEST(UciMultiPv, OneLineSearchesAsWithoutTheOption) {
    auto nodes = [](const std::string& options) {
        RunningProgram p(scratchDirectory());
        p.send("uci\n" + options + "position startpos moves d2d4 d7d5\ngo depth 6\n");
        EXPECT_TRUE(p.waitFor("bestmove", 30)) << p.output();
        const std::vector<std::string> lines = linesWithPrefix(p.output(), "info depth");
        p.send("quit\n");
        EXPECT_EQ(p.waitForEnd(10), 0);
        return lines.empty() ? -1 : infoValue(lines.back(), "nodes");
    };
    const long plain = nodes("");
    EXPECT_GT(plain, 0);
    EXPECT_EQ(nodes("setoption name MultiPV value 4\nsetoption name MultiPV value 1\n"), plain);
}

// "go mate N" ends the deepening once a mate in N or fewer is found, and at
// the latest after the iteration of 2N - 1 plies, which would find it.
TEST_F(UciSession, GoMateEndsAtTheMateOrTheDepthThatFindsIt) {
    struct Case {
        const char* fen;
        const char* go;
        long deepest;
        const char* score;
    };
    const Case cases[] = {
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "go mate 5", 2, "score mate 1 "},
        {"k7/8/2K5/8/8/8/8/7R w - - 0 1", "go mate 2", 3, "score mate 2 "},
        {"k7/8/2K5/8/8/8/8/7R w - - 0 1", "go mate 1", 2, ""},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "go mate 3", 5, ""},
    };
    for (const Case& c : cases) {
        const std::string answer = searchAnswer(std::string("position fen ") + c.fen + "\n" + c.go + "\n");
        long deepest = 0;
        for (const std::string& line : linesWithPrefix(answer, "info depth")) deepest = std::max(deepest, infoValue(line, "depth"));
        EXPECT_EQ(deepest, c.deepest) << c.go << "\n" << answer;
        if (*c.score) {
            EXPECT_NE(answer.find(c.score), std::string::npos) << c.go << "\n" << answer;
        }
        EXPECT_EQ(bestMove(answer).size(), 4u) << answer;
    }
}

// Once a search has run a second, the root move it begins is shown; never
// before.
TEST_F(UciSession, CurrmoveOnceTheSearchHasRunASecond) {
    const std::size_t from = p_.output().size();
    p_.send("position startpos moves e2e4\ngo infinite\n");
    ASSERT_TRUE(p_.waitFor(" currmovenumber ", 20, from)) << p_.output().substr(from);
    ASSERT_FALSE(searchAnswer("stop\n").empty());
    const std::vector<std::string> lines = linesOf(p_.output().substr(from));
    std::size_t first = lines.size();
    for (std::size_t i = 0; i < lines.size() && first == lines.size(); ++i)
        if (lines[i].find(" currmove ") != std::string::npos) first = i;
    ASSERT_LT(first, lines.size()) << p_.output().substr(from);
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (lines[i].find(" currmove ") != std::string::npos) {
            const std::size_t at = lines[i].find(" currmove ") + 10;
            EXPECT_EQ(lines[i].find(' ', at) - at, 4u) << lines[i];
            const long n = infoValue(lines[i], "currmovenumber");
            EXPECT_GE(n, 1) << lines[i];
            EXPECT_LE(n, 20) << lines[i];
        } else if (lines[i].find(" time ") != std::string::npos) {
            EXPECT_GE(infoValue(lines[i], "time"), 1000) << lines[i];
        }
    }
}

namespace {

// The first move of `pv` (coordinate words) that is not legal in the
// position reached so far from `fen`, or "" when every move is legal.
std::string firstIllegalMove(const char* fen, const std::string& pv) {
    setUpFen(fen);
    int board[kBoardWords];
    std::memcpy(board, brett, sizeof board);
    std::istringstream moves(pv);
    for (std::string text; moves >> text;) {
        alleZuege(board, 1);
        legaleZuege(board, 1);
        const int move = zugAusNotation(text.c_str());
        const std::vector<int> legal = listMoves(1);
        if (move == 0 || std::find(legal.begin(), legal.end(), move) == legal.end()) return text;
        zugAusfuehren(board, move);
    }
    return "";
}

}  // namespace

// A move that leaves its own king capturable is refused even when it would
// complete the fifty moves: it neither shows in a principal variation nor
// scores as a draw. In the first row the white king walks into the knight;
// in the last the boxed-in black king's moves are all illegal, so the pawn
// move that restarts the count is forced and the mate stands.
TEST_F(UciSession, AnIllegalMoveCompletingTheFiftyMovesDrawsNothing) {
    struct Case {
        const char* fen;
        const char* score;  // the last line's score, or "" for any
    };
    const Case cases[] = {
        {"8/3R4/8/2k5/2n1K3/8/8/8 b - - 98 100", "score cp 0 "},
        {"8/8/8/2N1k3/2K5/8/3r4/8 w - - 98 100", "score cp 0 "},
        {"8/8/3b4/8/4K3/8/2k5/7R b - - 98 90", "score cp 0 "},
        {"8/8/8/4k3/8/3p4/8/3K3R b - - 98 90", ""},
        {"8/5k2/8/5n2/8/8/3K4/4R3 b - - 98 70", ""},
        {"7k/p4K2/5N2/8/8/8/8/1B6 w - - 98 90", "score mate 4 "},
    };
    for (const Case& c : cases) {
        const std::string answer = searchAnswer(std::string("position fen ") + c.fen + "\ngo depth 10\n");
        const std::vector<std::string> lines = linesWithPrefix(answer, "info depth");
        ASSERT_FALSE(lines.empty()) << c.fen << "\n" << answer;
        for (const std::string& line : lines) {
            const std::size_t pv = line.find(" pv ");
            ASSERT_NE(pv, std::string::npos) << line;
            EXPECT_EQ(firstIllegalMove(c.fen, line.substr(pv + 4)), "") << c.fen << "\n" << line;
        }
        if (*c.score) {
            EXPECT_NE(lines.back().find(c.score), std::string::npos) << c.fen << "\n" << answer;
        }
    }
}
