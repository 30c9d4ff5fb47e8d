// Inputs the fuzz targets (fuzz/) turned up, through the real program. The
// first two are undefined behaviour without a visible effect in a plain
// build: the sanitizer build of the tests (.ci/run) is where they fail.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/gamerecord.h"
#include "board/movegen.h"
#include "frontend/xboard.h"
#include "hash/keys.h"
#include "search/searchstate.h"
#include "harness.h"
#include "process.h"
#include "tests/support/position.h"

namespace {

int linesStartingWith(const std::string& out, const std::string& prefix) {
    int n = 0;
    for (const std::string& line : linesOf(out))
        if (line.rfind(prefix, 0) == 0) ++n;
    return n;
}

}  // namespace

// The largest int as a rating: rounding it to its bucket overflowed.
TEST(FuzzFindings, TheLargestRatingSwitchesTheReductionOff) {
    const ProgramRun programRun = runMorvik("option ELO-Setting=1\noption ELO-Value=2147483647\nquit\n");
    EXPECT_EQ(programRun.exitCode, 0);
    EXPECT_EQ(afterStartReport(programRun.output), "quit\n");
}

// Seconds per position beyond what an int of tenths holds: the product overflowed.
TEST(FuzzFindings, TestSuiteSecondsBeyondTheLargestPeriod) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "suite.epd", "heading only\n");
    const ProgramRun programRun = runMorvik("test\nsuite.epd\n999999999\nquit\n", "", dir);
    EXPECT_EQ(programRun.exitCode, 0);
    EXPECT_EQ(readFile(dir, "testout.erg"), "");
}

// "go" with a full game record wrote the computer's move and position past
// the record's last entry. Two bare kings cannot end the game, so the
// computer moves until the record is full and must refuse the rest. A depth
// limit of 2 keeps every move short.
TEST(FuzzFindings, GoIsRefusedWhenTheGameRecordIsFull) {
    std::string input = "easy\nsd 2\nforce\nedit\n#\nKe1\nc\nKe8\n.\n";
    const int playable = kGameRecordEntries - kMaxPly - 1;  // the rest stays free for the search
    for (int i = 0; i < playable + 200; ++i) input += "go\n";
    const std::string dir = scratchDirectory();
    const ProgramRun programRun = runMorvik(input + saveAs("end.pos") + "protover 2\nquit\n", "", dir);
    ASSERT_EQ(programRun.exitCode, 0);
    EXPECT_EQ(linesStartingWith(programRun.output, "tellics whisper depth"), playable);
    EXPECT_EQ(linesStartingWith(programRun.output, "feature done=1"), 1);
    const SavedPosition end = positionFromFile(dir, "end.pos");
    ASSERT_TRUE(end.wasRead);
    EXPECT_EQ(end.sideToMove(), playable % 2 == 0 ? 1 : -1);
}

// A root drawn by repetition returns before it searches a move. With one
// move per period the deepening then never stopped; with any time control
// the computer played the first generated move, here Ke1-e2 next to the
// Black king on e3.
TEST(FuzzFindings, ARootDrawnByRepetitionGetsALegalMoveAtOnce) {
    const std::string shuffle = "e1f1\ne3f3\nf1e1\nf3e3\n";
    const std::string setup = "easy\nforce\nedit\n#\nKe1\nc\nKe3\n.\n" + shuffle + shuffle;
    for (const char* level : {"level 1 0:03 0\n", "level 0 2 0\n"}) {
        const std::string dir = scratchDirectory();
        const ProgramRun programRun = runMorvik(level + setup + "go\n" + saveAs("end.pos") + "quit\n", "", dir);
        ASSERT_EQ(programRun.exitCode, 0) << level;
        EXPECT_EQ(linesStartingWith(programRun.output, "tellics whisper depth"), 1) << level;
        const SavedPosition end = positionFromFile(dir, "end.pos");
        ASSERT_TRUE(end.wasRead) << level;
        EXPECT_EQ(end.sideToMove(), -1) << level;
        EXPECT_EQ(end.square("e3"), -7) << level;
        // The only squares of the White king that the Black king does not touch.
        EXPECT_EQ(end.square("d1") + end.square("f1"), 7) << level;
        EXPECT_EQ(end.square("e2"), 0) << level;
    }
}

// A set-up whose side not to move is in check: the computer took the king
// and broke the board. The EPD input is the one the fuzzer found (Black to
// move, the White king on b1 next to a Black pawn on a2); position files
// and the editors are refused the same way.
TEST(FuzzFindings, ThePositionOfASetUpMustNotLetAKingBeTaken) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "bt.lst", "10\nk.pos\n");
    writeFile(dir, "suite.epd", std::string("EPD\n") + "r3k2r/pbpp1p1q/b2np'p1/3@N3/1p2P3/1Q2O2P/pPPBFPPP/RK32R \xdf  - -\n1\n8/8)/8\n");
    const ProgramRun epd = runMorvik("test\nsuite.epd\n1\n" + saveAs("epd.pos") + "quit\n", "", dir);
    EXPECT_EQ(epd.exitCode, 0);
    // Three lines that describe no position: two line ends each, no search.
    EXPECT_EQ(readFile(dir, "testout.erg"), "\n\n\n\n\n\n");
    EXPECT_EQ(positionFromFile(dir, "epd.pos").square("e2"), 2);

    // The position file the fuzzer found: Black to move, the White king on
    // a5 next to a Black pawn on b6. "load" keeps the position it had.
    // (The FEN reader refuses it with Black to move; the file gets the side.)
    setUpFen("8/1pp5/1p1p4/KN5r/1R3p1k/8/2B1P1P1/5Q2 w - - 0 1");
    std::string fileBytes(reinterpret_cast<const char*>(brett), (kWhiteKingSquare + 1) * sizeof(int));
    const int black = kBlack;
    fileBytes.append(reinterpret_cast<const char*>(&black), sizeof(int));
    writeFile(dir, "k.pos", fileBytes);
    const SavedPosition loadedPosition = positionAfter("load\nk.pos\nbt\nbt.lst\n", "", dir);
    ASSERT_TRUE(loadedPosition.wasRead);
    EXPECT_EQ(loadedPosition.square("a5"), 0);
    EXPECT_EQ(loadedPosition.square("e2"), 2);

    // XBoard edit mode, White to move, the Black king in check from e2: the
    // position before the edit stays.
    const SavedPosition xboard = positionAfter("edit\n#\nKe1\nQe2\nc\nKe8\n.\n");
    ASSERT_TRUE(xboard.wasRead);
    EXPECT_EQ(xboard.square("e2"), 2);
    EXPECT_EQ(xboard.square("e8"), -8);

    // Console editor: White cannot be to move, Black can.
    const SavedPosition consoleOutput = positionAfter("force\nedit\nLEER\nWKE1\nSKE8\nWDE2\nENDE\nW\nS\n", "console");
    ASSERT_TRUE(consoleOutput.wasRead);
    EXPECT_EQ(consoleOutput.sideToMove(), -1);
    EXPECT_EQ(consoleOutput.square("e2"), 9);
}

// A position file with a Black pawn on h3 that carries the unmoved code
// (found by fuzz_position_file): its double step went h3-h1, a pawn on its
// last rank without promotion. "load" refuses the file; with the moved code
// the same position loads.
TEST(FuzzFindings, AnUnmovedPawnOffItsStartRankIsRefused) {
    struct FindingCase {
        int code;
        bool loadedPosition;
    };
    for (const FindingCase& fall : {FindingCase{-kPawnUnmoved, false}, FindingCase{-kPawn, true}}) {
        SCOPED_TRACE(fall.code);
        int board[kBoardWords];
        grundstellungAufbauen(board);
        board[97] = kEmpty;      // h7
        board[93] = fall.code;   // h3
        board[kSideToMove] = kBlack;
        std::string fileBytes(reinterpret_cast<const char*>(board), (kWhiteKingSquare + 1) * sizeof(int));
        fileBytes.append(reinterpret_cast<const char*>(&board[kSideToMove]), sizeof(int));
        const std::string dir = scratchDirectory();
        writeFile(dir, "h3.pos", fileBytes);
        const SavedPosition afterLoad = positionAfter("load\nh3.pos\n", "", dir);
        ASSERT_TRUE(afterLoad.wasRead);
        EXPECT_EQ(afterLoad.square("h3"), fall.loadedPosition ? fall.code : 0);
        EXPECT_EQ(afterLoad.square("h7"), fall.loadedPosition ? 0 : -kPawnUnmoved);
    }
}

// A "position" line refused as a whole (here for its FEN) counted the
// program's own move of the last "go" as sent (found by fuzz_uci_stream):
// the next "go" searched the position after that move and answered with a
// move for the other side. It searches the position last sent again.
TEST(FuzzFindings, ARefusedPositionLineSendsNoPosition) {
    RunningProgram p(scratchDirectory());
    p.send("uci\n");
    ASSERT_TRUE(p.waitFor("uciok\n", 10)) << p.output();
    // Each "go" is sent once the answer to the one before has come.
    const char* const lines[] = {
        "position startpos moves e2e4\ngo depth 1\n",
        "position fen rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNX b KQkq - 0 1\ngo depth 1\n",
    };
    for (const char* z : lines) {
        const std::size_t from = p.output().size();
        p.send(z);
        ASSERT_TRUE(p.waitFor("bestmove", 30, from)) << p.output();
        ASSERT_TRUE(p.waitFor("\n", 5, p.output().find("bestmove", from)));
        const std::string line = p.output().substr(p.output().find("bestmove", from), 14);
        // After 1. e4 every Black piece stands on rank 7 or 8.
        EXPECT_TRUE(line[10] == '7' || line[10] == '8') << line;
    }
    EXPECT_NE(p.output().find("info string bad FEN"), std::string::npos) << p.output();
    p.send("quit\n");
    EXPECT_EQ(p.waitForEnd(10), 0);
}

// "go infinite" that reads a "go" while it searches stops, and waited for
// "stop" before answering; a "position" read while waiting took the place
// of that "go", which was lost (found by fuzz_uci_stream). Every "go" is
// answered now, the first as soon as a line needs the search to be over.
TEST(FuzzFindings, ALineThatEndsAnInfiniteSearchIsNotLost) {
    RunningProgram p(scratchDirectory());
    p.send("uci\n");
    ASSERT_TRUE(p.waitFor("uciok\n", 10)) << p.output();
    p.send("position startpos\ngo infinite\ngo depth 1\nposition startpos moves e2e4\ngo depth 1\n");
    std::size_t from = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(p.waitFor("bestmove", 20, from)) << i << "\n" << p.output();
        from = p.output().find("bestmove", from) + 1;
    }
    p.send("quit\n");
    EXPECT_EQ(p.waitForEnd(10), 0);
}

// Times of "go" beyond what 64-bit microseconds hold, either way: turning
// them into clock ticks overflowed (found by fuzz_uci_lines, the negative
// clock in a later long run; undefined behaviour that the sanitizer build
// reports). They count as about 31 years now, and the depth limit ends each
// search.
TEST(FuzzFindings, GoTimesBeyondTheClockAreCut) {
    RunningProgram p(scratchDirectory());
    p.send("uci\n");
    ASSERT_TRUE(p.waitFor("uciok\n", 10)) << p.output();
    const char* const lines[] = {
        "go movetime 99999999999999999999 depth 1\n",
        "go wtime 9223372036854775807 btime 9223372036854775807 winc 9223372036854775807 binc 9223372036854775807 "
        "depth 1\n",
        "go wtime -9223372036854775807 btime -9223372036854775807 depth 1\n",
    };
    for (const char* z : lines) {
        const std::size_t from = p.output().size();
        p.send(std::string("position startpos\n") + z);
        EXPECT_TRUE(p.waitFor("bestmove", 30, from)) << z << p.output();
    }
    p.send("quit\n");
    EXPECT_EQ(p.waitForEnd(10), 0);
}

// A principal variation with a promotion went on treating the new queen as
// a pawn and wrote its next move with a promotion letter, "a8h8q" (found by
// fuzz_uci_stream). Only a pawn's step to its last rank carries one.
TEST(FuzzFindings, OnlyAPawnsLastStepCarriesAPromotionLetter) {
    RunningProgram p(scratchDirectory());
    p.send("uci\nposition fen 8/P7/8/8/8/8/8/k6K w - - 0 1\ngo depth 6\n");
    ASSERT_TRUE(p.waitFor("bestmove", 30)) << p.output();
    const std::string out = p.output();
    int promotions = 0;
    for (const std::string& line : linesOf(out)) {
        const std::size_t pv = line.find(" pv ");
        if (line.rfind("info ", 0) != 0 || pv == std::string::npos) continue;
        std::istringstream moves(line.substr(pv + 4));
        for (std::string m; moves >> m;) {
            if (m.size() != 5) continue;
            ++promotions;
            EXPECT_TRUE((m[1] == '7' && m[3] == '8') || (m[1] == '2' && m[3] == '1')) << line;
        }
    }
    EXPECT_GT(promotions, 0) << out;
}

// "time" with more hundredths than a long holds, either way: booking the
// move's time turned the period's rest into clock ticks and overflowed, and
// so did the clock left of a hugely negative one (found by the command-loop
// fuzz targets and, the negative one, by fuzz_uci_lines' "wtime"; undefined
// behaviour that the sanitizer build reports). The remaining time is cut to
// about 31 years either way.
TEST(FuzzFindings, TheRemainingTimeBeyondTheClockIsCut) {
    for (const char* clock_ : {"3444444444444444444444", "-9223372036854775807"}) {
        const std::string befehle = std::string("new\nsd 2\nlevel 0 5 0\ntime ") + clock_ + "\ngo\ntime " + clock_ + "\nquit\n";
        const ProgramRun programRun = runMorvik(befehle);
        EXPECT_EQ(programRun.exitCode, 0) << clock_;
        EXPECT_EQ(linesStartingWith(programRun.output, "1. ... "), 1) << clock_ << programRun.output;
    }
}

// A period of two billion moves: halving a move's share of what is left
// doubled the moves left in an int and overflowed (found by
// fuzz_console_commands in its one-hour run; undefined behaviour that the
// sanitizer build reports). The moves left are doubled in 64 bits.
TEST(FuzzFindings, APeriodOfBillionsOfMovesSharesOutTheClock) {
    const ProgramRun programRun = runMorvik("new\nsd 2\nlevel 2000000000 5 0\ntime 5\ngo\ntime 5\nquit\n");
    EXPECT_EQ(programRun.exitCode, 0);
    EXPECT_EQ(linesStartingWith(programRun.output, "1. ... "), 1) << programRun.output;
}

// "quit" read while a UCI search runs: the search ends and the program with
// it, but the last info line of the search still came after it (found by
// fuzz_uci_stream). Nothing is written once "quit" has been read.
TEST(FuzzFindings, NothingIsWrittenAfterQuit) {
    const ProgramRun programRun = runMorvik("uci\nposition startpos moves e2e4 e7e5 g1f3 g8f6 b1c3\ngo\nquit\n");
    EXPECT_EQ(programRun.exitCode, 0);
    const std::size_t ok = programRun.output.find("uciok\n");
    ASSERT_NE(ok, std::string::npos) << programRun.output;
    EXPECT_EQ(programRun.output.substr(ok + 6), "");
}

// A ponder search's thinking line went on past its end with moves of an
// older line (found by fuzz_xboard_stream): "(c1g5) c8h3 h3f5", where after
// the bishop's capture on h3 no White piece stands there. A line is written
// up to its first move that is not legal in turn; an en-passant capture
// inside the line counts as legal.
TEST(FuzzFindings, AThinkingLineEndsAtItsFirstIllegalMove) {
    struct FindingCase {
        std::vector<const char*> moveList;
        const char* writtenText;
    };
    const FindingCase findingCases[] = {
        {{"e2e4", "e7e5", "g1f3", "a1a5"}, "e2e4 e7e5 g1f3 "},          // the rook's way is blocked
        {{"e2e4", "d7d5", "e4d5", "d8d5", "e4e5", "d5e5"}, "e2e4 d7d5 e4d5 d8d5 "},  // e4 is empty
        {{"e2e4", "a7a6", "e4e5", "d7d5", "e5d6"}, "e2e4 a7a6 e4e5 d7d5 e5d6 "},    // en passant
        {{"e2e5", "e7e5"}, "     "},                                     // none at all
    };
    for (const FindingCase& fall : findingCases) {
        SCOPED_TRACE(fall.writtenText);
        setUpFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        for (int& m : HVar[1]) m = 0;
        for (std::size_t i = 0; i < fall.moveList.size(); ++i) HVar[1][i + 1] = mv(fall.moveList[i]);
        const std::uint64_t key = hashkey;
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        writeVariation(out);
        std::rewind(out);
        char text[128] = {};
        const std::size_t n = std::fread(text, 1, sizeof text - 1, out);
        std::fclose(out);
        EXPECT_EQ(std::string(text, n), fall.writtenText);
        EXPECT_EQ(hashkey, key);
    }
}
