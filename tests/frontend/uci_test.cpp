// The UCI dialect through the real program, as a UCI interface drives it:
// the handshake, positions, the limits of "go", the answers while a search
// runs, the options and the lines it must survive.
#include <gtest/gtest.h>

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

// Checks one principal variation from `fen` on the test's own board: every
// move legal in turn, a letter on exactly the pawn moves to the last rank.
void pvPruefen(const char* fen, const std::string& line) {
    setUpFen(fen);
    int board[kBoardWords];
    std::memcpy(board, brett, sizeof board);
    std::istringstream words(line.substr(line.find(" pv ") + 4));
    for (std::string move; words >> move;) {
        ASSERT_TRUE(move.size() == 4 || move.size() == 5) << move << " in " << line;
        const int code = zugAusNotation(move.c_str());
        alleZuege(board, 1);
        legaleZuege(board, 1);
        bool legal = false;
        for (int i = 1; i <= zugStack[1][kMoveCount]; ++i) legal = legal || zugStack[1][i] == code;
        ASSERT_TRUE(legal) << move << " in " << line;
        const int piece = std::abs(board[code / 100]);
        const int rank = rankOf(code % 100);
        const bool promotion = (piece == kPawn || piece == kPawnUnmoved) && (rank == 8 || rank == 1);
        EXPECT_EQ(move.size() == 5, promotion) << move << " in " << line;
        if (move.size() == 5) {
            EXPECT_EQ(move[4], 'q') << line;
        }
        zugAusfuehren(board, code);
    }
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
    for (const char* option : {"option name Hash type spin default 24 min 1 max 1024\n",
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
    EXPECT_EQ(zeilenMit(out, "option name ").size(), 56u);
    // After uciok only the answer to isready; no echo of quit.
    EXPECT_EQ(nachUciok(out), "readyok\n");
}

TEST(UciHandshake, OnlyAFirstLineUciStartsTheDialect) {
    const std::string out = nachStartbericht(morvikStarten("protover 2\nuci\nquit\n").ausgabe);
    EXPECT_EQ(out.find("id name"), std::string::npos) << out;
    EXPECT_NE(out.find("feature done=1"), std::string::npos) << out;
}

// White space around "uci" and blank lines before it do not decide the
// dialect; a UCI interface reads no XBoard start report before "id name".
TEST(UciHandshake, BlankLinesAndWhiteSpaceBeforeTheFirstWordDoNotDecide) {
    for (const char* first : {"uci \n", " uci\n", "\n\nuci\n", "\t uci\t\r\n", " \n\t\nuci\n"}) {
        const std::string out = morvikStarten(std::string(first) + "isready\nquit\n").ausgabe;
        const std::size_t id = out.find("id name Morvik");
        ASSERT_NE(id, std::string::npos) << "[" << first << "]\n" << out;
        EXPECT_NE(out.find("uciok\n", id), std::string::npos) << first;
        EXPECT_NE(out.find("readyok\n", id), std::string::npos) << first;
        for (const char* xboard : {"XBoard-Version", "Settings:", "Resign: ", "quit\n"})
            EXPECT_EQ(out.find(xboard), std::string::npos) << "[" << first << "] " << xboard << "\n" << out;
    }
}

// The XBoard start report comes once the first line that is not blank has
// chosen XBoard: the bytes are those of a run without the blank lines.
TEST(UciHandshake, TheXBoardStartReportFollowsTheFirstLine) {
    const std::string plain = morvikStarten("protover 2\nquit\n").ausgabe;
    ASSERT_NE(plain.find("XBoard-Version"), std::string::npos) << plain;
    ASSERT_LT(plain.find("Resign: "), plain.find("feature done=1")) << plain;
    EXPECT_EQ(morvikStarten("\n  \n\t\nprotover 2\nquit\n").ausgabe, plain);
    // No input at all, and a first word that only begins like "uci".
    EXPECT_NE(morvikStarten("").ausgabe.find("XBoard-Version"), std::string::npos);
    const std::string ucinewgame = morvikStarten("uci x\nquit\n").ausgabe;
    EXPECT_NE(ucinewgame.find("XBoard-Version"), std::string::npos) << ucinewgame;
    EXPECT_EQ(ucinewgame.find("id name"), std::string::npos) << ucinewgame;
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

// A value that is none is refused aloud: an info string names the option and
// the reason, and the option keeps its value.
TEST(UciOptions, ARefusedValueIsAnsweredAndChangesNothing) {
    struct Case {
        const char* setoption;
        const char* answer;
        const char* shown;  // what "uci" shows afterwards
    };
    const Case cases[] = {
        {"setoption name Hash value abc", "info string setoption Hash: value abc is not a whole number, unchanged",
         "option name Hash type spin default 6 "},
        {"setoption name OwnBook value maybe",
         "info string setoption OwnBook: value maybe is neither true nor false, unchanged",
         "option name OwnBook type check default true"},
        {"setoption name Ponder", "info string setoption Ponder: no value, unchanged",
         "option name Ponder type check default true"},
        {"setoption name UCI_Elo value 1500.5",
         "info string setoption UCI_Elo: value 1500.5 is not a whole number, unchanged",
         "option name UCI_Elo type spin default 2200 "},
        {"setoption name nullmove value 1", "info string setoption nullmove: value 1 is neither true nor false, unchanged",
         "option name NULLMOVE type check default true"},
        {"setoption name CE1_DEPTH value", "info string setoption CE1_DEPTH: no value, unchanged",
         "option name CE1_DEPTH type spin default 75 "},
    };
    for (const Case& c : cases) {
        const std::string out = uciAntwort(std::string(c.setoption) + "\nuci\n");
        EXPECT_EQ(out.rfind(std::string(c.answer) + "\nid name", 0), 0u) << c.setoption << "\n" << out;
        EXPECT_NE(out.find(c.shown), std::string::npos) << c.setoption << "\n" << out;
    }
    // A value that is accepted is answered with nothing.
    EXPECT_EQ(zeilenMit(uciAntwort("setoption name Hash value 2\nsetoption name Ponder value false\nisready\n"),
                        "info string"),
              std::vector<std::string>{});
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
    // The move ends a margin before the time is up (the transmission's share).
    EXPECT_LE(infoWert(lines.back(), "time"), 275) << answer;
    EXPECT_GE(infoWert(lines.back(), "depth"), 4) << answer;
}

// A negative or missing clock or move time leaves no time: the program moves
// at once, by itself, instead of thinking until a stop that never comes.
TEST_F(UciSitzung, ANegativeOrMissingClockMovesAtOnce) {
    for (const char* go : {"go wtime -100 btime -100", "go wtime 1000", "go movetime -1", "go movetime 0",
                           "go btime -1 wtime 60000 winc 1000"}) {
        const std::string answer = suche(std::string("position startpos moves e2e4\n") + go + "\n", 5);
        ASSERT_FALSE(answer.empty()) << go << ": no answer\n" << p_.ausgabe();
        const std::string move = besterZug(answer);
        EXPECT_EQ(move.size(), 4u) << go << "\n" << answer;
        const std::vector<std::string> lines = zeilenMit(answer, "info depth");
        ASSERT_FALSE(lines.empty()) << go;
        EXPECT_LT(infoWert(lines.back(), "time"), 100) << go << "\n" << answer;
    }
}

// The budget of a move holds whatever the increment: with 1 s and 1 s a move
// takes at most half the clock less the transmission reserve (it took the
// whole second), with 50 ms left and 100 ms to come it moves at once.
TEST_F(UciSitzung, AnIncrementNeverLetsAMoveTakeTheClock) {
    struct Case {
        const char* go;
        long mostMs;
    };
    // The bounds leave room for a busy machine; the faults took 1001 and 100 ms.
    const Case cases[] = {{"go wtime 1000 btime 1000 winc 1000 binc 1000", 600},
                          {"go wtime 50 btime 50 winc 100 binc 100", 75}};
    for (const Case& c : cases) {
        const std::string answer = suche(std::string("position startpos moves d2d4\n") + c.go + "\n", 5);
        ASSERT_FALSE(answer.empty()) << c.go;
        const std::vector<std::string> lines = zeilenMit(answer, "info depth");
        ASSERT_FALSE(lines.empty()) << c.go;
        EXPECT_LE(infoWert(lines.back(), "time"), c.mostMs) << c.go << "\n" << answer;
        EXPECT_EQ(besterZug(answer).size(), 4u) << c.go;
    }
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

// After a promotion the queen's later moves carry no letter: every move of
// every pv line and the bestmove with its ponder move are legal in turn.
TEST_F(UciSitzung, PrincipalVariationsAfterAPromotionAreLegal) {
    for (const char* fen : {"8/5P2/6r1/8/8/8/5K1k/8 w - - 0 1", "8/8/8/8/1k6/8/5pK1/8 b - - 0 1",
                            "1n2k3/P7/8/8/8/8/7p/4K1N1 w - - 0 1"}) {
        const std::string answer = suche(std::string("position fen ") + fen + "\ngo depth 9\n");
        const std::vector<std::string> lines = zeilenMit(answer, "info depth");
        ASSERT_FALSE(lines.empty()) << fen;
        for (const std::string& line : lines) pvPruefen(fen, line);
        const std::vector<std::string> best = zeilenMit(answer, "bestmove ");
        ASSERT_EQ(best.size(), 1u);
        // "bestmove M ponder P" read as the line M P.
        std::istringstream words(best[0]);
        std::string line = " pv";
        for (std::string w; words >> w;)
            if (w != "bestmove" && w != "ponder") line += " " + w;
        pvPruefen(fen, line);
    }
}

// A mate by the move that completes fifty moves without pawn move or capture
// stands, found by a deep and by the shallowest search; a check that is no
// mate there is a draw, and a pawn move keeps the game going.
TEST_F(UciSitzung, AMateOnTheHundredthHalfMoveBeatsTheFiftyMoveRule) {
    struct Case {
        const char* fen;
        const char* go;
        const char* best;  // empty: any move but d1d8
        bool mate;
    };
    const Case cases[] = {
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 99 80", "go depth 8", "d1d8", true},
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 99 80", "go depth 1", "d1d8", true},
        {"3r3k/8/8/8/8/8/5PPP/6K1 b - - 99 80", "go depth 6", "d8d1", true},
        {"6k1/5pp1/8/8/8/8/5PPP/3R2K1 w - - 99 80", "go depth 6", "", false},
    };
    for (const Case& c : cases) {
        const std::string answer = suche(std::string("position fen ") + c.fen + "\n" + c.go + "\n");
        const std::vector<std::string> lines = zeilenMit(answer, "info depth");
        ASSERT_FALSE(lines.empty()) << c.fen;
        EXPECT_EQ(lines.back().find("score mate 1 ") != std::string::npos, c.mate) << c.fen << "\n" << answer;
        if (*c.best) {
            EXPECT_EQ(besterZug(answer), c.best) << c.fen << "\n" << answer;
        } else {
            EXPECT_NE(besterZug(answer), "d1d8") << c.fen << "\n" << answer;
        }
    }
}
