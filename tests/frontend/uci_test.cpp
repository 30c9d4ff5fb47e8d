// The UCI dialect through the real program, as a UCI interface drives it:
// the handshake, positions, the limits of "go", the answers while a search
// runs, the options and the lines it must survive.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/uci.h"
#include "harness.h"
#include "process.h"

namespace {

// What the program wrote after its start report and the answer to "uci".
std::string nachUciok(const std::string& out) {
    const std::size_t at = out.find("uciok\n");
    return at == std::string::npos ? out : out.substr(at + 6);
}

// A UCI run without a search, through a pipe (the book is off in the tests'
// scratch directories anyway).
std::string uciAntwort(const std::string& lines, const std::string& dir = "") {
    return nachUciok(morvikStarten("uci\n" + lines + "quit\n", "", dir).ausgabe);
}

// The lines of `text` that begin with `prefix`.
std::vector<std::string> zeilenMit(const std::string& text, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : zeilenVon(text))
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

// The number after `key` in an info line, or -1.
long infoWert(const std::string& line, const std::string& key) {
    std::istringstream words(line);
    for (std::string w; words >> w;)
        if (w == key && words >> w) return std::stol(w);
    return -1;
}

// A running program that has answered "uci".
class UciSitzung : public ::testing::Test {
protected:
    UciSitzung() : p_(arbeitsVerzeichnis()) {}
    void SetUp() override {
        p_.schreiben("uci\n");
        ASSERT_TRUE(p_.warteAuf("uciok\n", 10)) << p_.ausgabe();
    }
    // Sends `lines` and returns everything up to and including the next
    // bestmove line (empty when none comes within `sekunden`).
    std::string suche(const std::string& lines, double sekunden = 30) {
        const std::size_t from = p_.ausgabe().size();
        p_.schreiben(lines);
        if (!p_.warteAuf("bestmove", sekunden, from)) return "";
        p_.warteAuf("\n", 1, p_.ausgabe().find("bestmove", from));
        const std::size_t end = p_.ausgabe().find('\n', p_.ausgabe().find("bestmove", from));
        return p_.ausgabe().substr(from, end + 1 - from);
    }
    static std::string besterZug(const std::string& answer) {
        const std::vector<std::string> lines = zeilenMit(answer, "bestmove ");
        return lines.empty() ? "" : lines.back().substr(9, lines.back().find(' ', 9) - 9);
    }
    LaufendesProgramm p_;
};

}  // namespace

TEST(UciHandshake, IdOptionsAndUciokComeFirstAndReflectChessIni) {
    const std::string dir = arbeitsVerzeichnis();
    dateiSchreiben(dir, "chess.ini", "NULLMOVE 0\nHASH_SIZE 20\nCE1_DEPTH 50\n");
    const ProgrammLauf lauf = morvikStarten("uci\nisready\nquit\n", "", dir);
    EXPECT_EQ(lauf.exitCode, 0);
    const std::string& out = lauf.ausgabe;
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
                               "option name STRENGTH_REDUCTION type spin default 2200 min 0 max 3000\n"})
        EXPECT_NE(out.find(option, id), std::string::npos) << option;
    EXPECT_EQ(zeilenMit(out, "option name ").size(), 57u);
    // After uciok only the answer to isready; no echo of quit.
    EXPECT_EQ(nachUciok(out), "readyok\n");
}

TEST(UciHandshake, OnlyAFirstLineUciStartsTheDialect) {
    const std::string out = nachStartbericht(morvikStarten("protover 2\nuci\nquit\n").ausgabe);
    EXPECT_EQ(out.find("id name"), std::string::npos) << out;
    EXPECT_NE(out.find("feature done=1"), std::string::npos) << out;
}

// setoption under any letter case; the next "uci" shows the values in force.
// Values out of range are clamped; unknown names and values change nothing.
TEST(UciOptions, SetoptionChangesWhatUciShows) {
    const std::string out = uciAntwort(
        "setoption name Hash value 1\nsetoption name nullmove value false\nsetoption name CE1_DEPTH value 99999\n"
        "setoption name UCI_Elo value 900\nsetoption name UCI_LimitStrength value true\n"
        "setoption name OwnBook value false\nsetoption name Ponder value maybe\nsetoption name No Such value 1\n"
        "setoption name Clear Hash\nsetoption name NULLMOVE_REDUCTION value x\nuci\n");
    for (const char* option : {"option name Hash type spin default 1 ", "option name HASH_SIZE type spin default 15 ",
                               "option name NULLMOVE type check default false",
                               "option name CE1_DEPTH type spin default 300 ",
                               "option name UCI_Elo type spin default 1100 ",
                               "option name UCI_LimitStrength type check default true",
                               "option name OwnBook type check default false", "option name Ponder type check default true",
                               "option name NULLMOVE_REDUCTION type spin default 3 "})
        EXPECT_NE(out.find(option), std::string::npos) << option << "\n" << out;
    EXPECT_NE(out.find("info string unknown option: No Such\n"), std::string::npos) << out;
}

TEST(UciOptions, HashInMegabytesIsTheLargestPowerOfTwoThatFits) {
    // 24-byte entries: 1 MiB holds 43690, 6 MiB exactly 2^18.
    const std::pair<long, unsigned long long> cases[] = {{1, 32768}, {6, 262144}, {7, 262144}, {12, 524288},
                                                          {1024, 33554432}, {0, 32768}};
    for (const auto& [mb, entries] : cases) EXPECT_EQ(uciTabellenEintraege(mb), entries) << mb;
}

// Bad lines are ignored without harm: the program keeps answering and the
// position stays playable.
TEST(UciInput, BadLinesAreIgnored) {
    const std::string out = uciAntwort(
        "\n   \nfoo bar\nposition\nposition fen\nposition fen 8/8/8 w - - 0 1\nposition startpos junk\n"
        "setoption\nsetoption name\nstop\nponderhit\ndebug on\njunk isready\n" +
        std::string(20000, 'x') + "\nisready\n");
    EXPECT_EQ(zeilenMit(out, "readyok").size(), 2u) << out;
    EXPECT_EQ(zeilenMit(out, "info string bad FEN").size(), 2u) << out;
    EXPECT_EQ(zeilenMit(out, "bestmove").size(), 0u) << out;
}

TEST_F(UciSitzung, AnIllegalMoveEndsTheMovesOfItsLine) {
    // After 1.e4 the second e2e4 is illegal: the rest of the line is not read
    // and Black is to move.
    p_.schreiben("setoption name OwnBook value false\nposition startpos moves e2e4 e2e4 e7e5\n");
    ASSERT_TRUE(p_.warteAuf("info string illegal move, moves from here ignored: e2e4\n", 10)) << p_.ausgabe();
    const std::string answer = suche("go depth 3\n");
    const std::string move = besterZug(answer);
    ASSERT_EQ(move.size(), 4u) << answer;
    EXPECT_TRUE(move[1] == '7' || move[1] == '8') << answer;
}

// The moves of "position" are played into the game: the queen and bishop they
// bring out give the mate in one; a FEN's castling and en-passant fields and
// a promotion letter decide which moves are legal.
TEST_F(UciSitzung, PositionWithMovesAndFen) {
    EXPECT_EQ(besterZug(suche("position startpos moves e2e4 e7e5 f1c4 b8c6 d1h5 g8f6\ngo depth 3\n")), "h5f7");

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
        const std::size_t from = p_.ausgabe().size();
        p_.schreiben(std::string("position ") + c.position + "\nisready\n");
        ASSERT_TRUE(p_.warteAuf("readyok\n", 10, from));
        EXPECT_EQ(p_.ausgabe().find("info string illegal move", from) == std::string::npos, c.legal) << c.position;
    }
    // The under-promotion stands on the board: a knight is worth far less
    // than a queen to Black, and a pawn on the seventh promotes with a letter.
    const std::string knight = suche("position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8n\ngo depth 4\n");
    const std::vector<std::string> lines = zeilenMit(knight, "info depth");
    ASSERT_FALSE(lines.empty()) << knight;
    EXPECT_GT(infoWert(lines.back(), "cp"), -500) << knight;
    EXPECT_EQ(besterZug(suche("position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1\ngo depth 3\n")), "a7a8q");
}

// A whole game's moves sent again and again keep the game: each position
// line adds the new moves, the program's own move included; a line that
// differs (a ponder move that did not come) takes the game back first.
TEST_F(UciSitzung, TheGameFollowsThePositionLines) {
    std::string moves = "position startpos moves";
    for (int i = 0; i < 6; ++i) {
        const std::string move = besterZug(suche(moves + "\ngo depth 3\n"));
        ASSERT_EQ(move.size(), 4u) << p_.ausgabe();
        moves += " " + move;
    }
    // Scholar's mate after a different start: the shared prefix is taken back.
    EXPECT_EQ(besterZug(suche("position startpos moves e2e4 e7e5 f1c4 b8c6 d1h5 g8f6\ngo depth 3\n")), "h5f7");
}

// A go searches the position the last "position" sent, also when an earlier
// go answered there: White's only legal move is Kb2, both times.
TEST_F(UciSitzung, EveryGoSearchesThePositionSent) {
    EXPECT_EQ(besterZug(suche("position fen 7k/8/8/8/8/8/P7/K6r w - - 0 1\ngo depth 3\n")), "a1b2");
    EXPECT_EQ(besterZug(suche("go depth 3\n")), "a1b2");
    // And the game goes on from there as the next position line says.
    EXPECT_EQ(besterZug(suche("position fen 7k/8/8/8/8/8/P7/K6r w - - 0 1 moves a1b2 h1h2 b2b3\ngo depth 3\n")).size(),
              4u);
}

TEST_F(UciSitzung, GoDepthSearchesToThatDepth) {
    const std::string answer = suche("position startpos\ngo depth 5\n");
    const std::vector<std::string> lines = zeilenMit(answer, "info depth");
    ASSERT_FALSE(lines.empty()) << answer;
    long deepest = 0;
    for (const std::string& line : lines) {
        deepest = std::max(deepest, infoWert(line, "depth"));
        EXPECT_GE(infoWert(line, "nodes"), 1) << line;
        EXPECT_GE(infoWert(line, "time"), 0) << line;
        EXPECT_GE(infoWert(line, "nps"), 0) << line;
        EXPECT_NE(line.find(" pv "), std::string::npos) << line;
    }
    EXPECT_EQ(deepest, 5) << answer;
    EXPECT_EQ(zeilenMit(answer, "bestmove").size(), 1u);
}

TEST_F(UciSitzung, GoMovetimeAnswersWithinTheTime) {
    const double sent = jetztSekunden();
    const std::string answer = suche("position startpos moves d2d4\ngo movetime 300\n");
    const double took = jetztSekunden() - sent;
    ASSERT_FALSE(answer.empty());
    EXPECT_LT(took, 2.0);
    const std::vector<std::string> lines = zeilenMit(answer, "info depth");
    ASSERT_FALSE(lines.empty()) << answer;
    EXPECT_LE(infoWert(lines.back(), "time"), 300) << answer;
    EXPECT_GE(infoWert(lines.back(), "depth"), 4) << answer;
}

// The clock of "go" drives the time control: a move takes a small share of
// the time left, of the moves to go, or of the increment.
TEST_F(UciSitzung, GoWithTheClockTakesAShareOfIt) {
    for (const char* go : {"go wtime 1000 btime 1000", "go wtime 20000 btime 20000 movestogo 40",
                           "go wtime 2000 btime 2000 winc 100 binc 100"}) {
        const double sent = jetztSekunden();
        const std::string answer = suche(std::string("position startpos moves e2e4 c7c5\n") + go + "\n");
        ASSERT_FALSE(answer.empty()) << go;
        EXPECT_LT(jetztSekunden() - sent, 1.0) << go;
        EXPECT_EQ(besterZug(answer).size(), 4u) << go;
    }
}

// An infinite search answers only after stop, and then at once; isready is
// answered while it runs.
TEST_F(UciSitzung, GoInfiniteStopAndIsready) {
    const std::size_t from = p_.ausgabe().size();
    p_.schreiben("position startpos\ngo infinite\n");
    ASSERT_TRUE(p_.warteAuf("info depth 6 ", 30, from)) << p_.ausgabe();
    p_.schreiben("isready\n");
    ASSERT_TRUE(p_.warteAuf("readyok\n", 1, from));
    EXPECT_FALSE(p_.ruhtFuer(0.3)) << "the search stopped by itself";
    EXPECT_EQ(p_.ausgabe().find("bestmove", from), std::string::npos);
    const double sent = jetztSekunden();
    p_.schreiben("stop\n");
    ASSERT_TRUE(p_.warteAuf("bestmove", 5, from));
    EXPECT_LT(jetztSekunden() - sent, 0.1);
    // Exactly one answer per go.
    p_.schreiben("isready\n");
    ASSERT_TRUE(p_.warteAuf("readyok\n", 5, p_.ausgabe().find("bestmove", from)));
    EXPECT_EQ(zeilenMit(p_.ausgabe().substr(from), "bestmove").size(), 1u);
}

// A ponder search goes on until ponderhit, then ends in the move's own time;
// stop ends it at once. Even a search that ended by itself (a mate) waits.
TEST_F(UciSitzung, GoPonderWaitsForPonderhitOrStop) {
    std::size_t from = p_.ausgabe().size();
    p_.schreiben("position startpos moves e2e4 e7e5\ngo ponder wtime 2000 btime 2000\n");
    ASSERT_TRUE(p_.warteAuf("info depth", 30, from));
    EXPECT_FALSE(p_.ruhtFuer(1.0));
    EXPECT_EQ(p_.ausgabe().find("bestmove", from), std::string::npos) << "a ponder search answered by itself";
    p_.schreiben("ponderhit\n");
    EXPECT_TRUE(p_.warteAuf("bestmove", 3, from));

    from = p_.ausgabe().size();
    p_.schreiben("position fen 6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1\ngo ponder wtime 2000 btime 2000\n");
    ASSERT_TRUE(p_.warteAuf("score mate 1", 10, from));
    EXPECT_TRUE(p_.ruhtFuer(0.3));
    EXPECT_EQ(p_.ausgabe().find("bestmove", from), std::string::npos);
    p_.schreiben("stop\n");
    EXPECT_TRUE(p_.warteAuf("bestmove d1d8", 3, from));
}

// Mates in moves from the side to move's view, and no legal move at all.
TEST_F(UciSitzung, MateScoresAndNoLegalMove) {
    struct Case {
        const char* fen;
        const char* score;
        const char* best;
    };
    const Case cases[] = {
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "score mate 1 ", "d1d8"},
        {"7k/8/5QK1/8/8/8/8/8 b - - 0 1", "score mate -1 ", "h8g8"},
        {"k7/8/2K5/8/8/8/8/7R w - - 0 1", "score mate 2 ", ""},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "", "0000"},  // stalemate
        {"7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "", "0000"},  // mated
    };
    for (const Case& c : cases) {
        const std::string answer = suche(std::string("position fen ") + c.fen + "\ngo depth 6\n");
        if (*c.score) {
            EXPECT_NE(answer.find(c.score), std::string::npos) << c.fen << "\n" << answer;
        }
        if (*c.best) {
            EXPECT_EQ(besterZug(answer), c.best) << c.fen << "\n" << answer;
        }
    }
}

TEST_F(UciSitzung, StrengthLimitEndsTheDeepeningEarly) {
    const std::string answer =
        suche("setoption name UCI_LimitStrength value true\nsetoption name UCI_Elo value 1100\n"
              "position startpos moves e2e4\ngo depth 10\n");
    long deepest = 0;
    for (const std::string& line : zeilenMit(answer, "info depth")) deepest = std::max(deepest, infoWert(line, "depth"));
    EXPECT_EQ(deepest, 2) << answer;
}

TEST_F(UciSitzung, QuitDuringASearchEndsTheProgram) {
    p_.schreiben("position startpos\ngo infinite\n");
    ASSERT_TRUE(p_.warteAuf("info depth", 10));
    p_.schreiben("quit\n");
    EXPECT_EQ(p_.warteEnde(5), 0);
    EXPECT_EQ(p_.ausgabe().find("\nquit\n"), std::string::npos);
}
