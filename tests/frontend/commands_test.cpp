// The command loop through the real program: XBoard answers, prefix matching,
// moves, take-back and replay.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/gamerecord.h"
#include "harness.h"
#include "search/searchstate.h"

namespace {

// The XBoard output of a run after the start report.
std::string xboardAnswer(const std::string& input) { return afterStartReport(runMorvik(input).output); }

const char* const kFeatures =
    "feature analyze=1 ping=1 setboard=1\nfeature nps=0\nfeature myname=\"Morvik 0.5.14a\"\n"
    "feature option=\"ELO-Setting -check 0\"\nfeature option=\"ELO-Value -slider 2200 1100 2200\"\n"
    "feature smp=1 memory=1\nfeature done=1\n";
const char* const kKibitz = "kibitz Hello from Morvik V0.5.14a experimental!\n";

}  // namespace

TEST(XBoardCommands, AnswersByteForByte) {
    struct Case {
        const char* input;
        std::string answer;
    };
    const std::vector<Case> cases = {
        {"xboard\nprotover 2\n", kFeatures},
        {"new\n", kKibitz},
        {"newgame\n", kKibitz},
        {"level 40 5 0\n", "\n40 Z\x81" "ge in 5 Minuten : 0 Sekunden, 0 Increment\n\n"},
        {"levels 40 5 0\n", "\n40 Z\x81" "ge in 5 Minuten : 0 Sekunden, 0 Increment\n\n"},
        {"level 0 2:30 5\n", "\n0 Z\x81" "ge in 2 Minuten : 30 Sekunden, 5 Increment\n\n"},
        {"level 40 0 0\n", ""},
        // xboard sends a fractional increment in seconds; it is kept to the tenth.
        {"level 0 0:30 0.3\n", "\n0 Z\x81" "ge in 0 Minuten : 30 Sekunden, 0.3 Increment\n\n"},
        {"level 40 5 2.5\n", "\n40 Z\x81" "ge in 5 Minuten : 0 Sekunden, 2.5 Increment\n\n"},
        {"level 0 1 0.05\n", "\n0 Z\x81" "ge in 1 Minuten : 0 Sekunden, 0.1 Increment\n\n"},
        {"level 0 1 3.0\n", "\n0 Z\x81" "ge in 1 Minuten : 0 Sekunden, 3 Increment\n\n"},
        {"time 0\n", "\nNew time: 1\n\n"},
        {"time 5\n", "\nNew time: 1\n\n"},
        {"time 12345\n", "\nNew time: 1234\n\n"},
        {"timer 100\n", "\nNew time: 10\n\n"},
        // Commands compare case-sensitively: these are neither commands nor moves.
        {"Edit\nQUIT\nGo\nNew\nprotover\n", std::string("Error (unknown command): Edit\nError (unknown command): QUIT\n"
                                                      "Error (unknown command): Go\nError (unknown command): New\n") +
                                              kFeatures},
        {"option ELO-Value=1500\noption ELO-Setting=0\noption ELO-Setting=1\noption ELO-Value\noption Foo=1\noption\n", ""},
        {"accepted\npost\ncomputer\notim 100\nresult 1-0\nhard\neasy\nforce\nwhite\nblack\n", ""},
        {"ping 42\nping 7\n", "pong 42\npong 7\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(xboardAnswer(std::string(c.input) + "quit\n"), c.answer + "quit\n") << c.input;
}

// A move that is illegal here or malformed is answered "Illegal move: ...",
// a word outside the protocol "Error (unknown command): ..."; the game goes
// on from where it stood (e7e5 is still Black's to play after them).
TEST(XBoardCommands, IllegalMovesAndUnknownCommandsAreAnswered) {
    struct Case {
        const char* line;
        const char* answer;
    };
    const Case cases[] = {
        {"e2e5", "Illegal move: e2e5\n"},
        {"e2e9", "Illegal move: e2e9\n"},
        {"e7e8q", "Illegal move: e7e8q\n"},
        {"e1g1", "Illegal move: e1g1\n"},
        {"O-O", "Illegal move: O-O\n"},
        {"foo", "Error (unknown command): foo\n"},
        {"foo bar 1", "Error (unknown command): foo bar 1\n"},
        {"e2", "Error (unknown command): e2\n"},
        {"  ", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xboardAnswer(std::string("force\ne2e4\n") + c.line + "\nquit\n"),
                  std::string(c.answer) + "quit\n")
            << c.line;
    }
    const SavedPosition s = positionAfter("force\ne2e4\nd7d1\nfoo\ne7e5\n");
    EXPECT_EQ(s.square("e5"), -1);
    EXPECT_EQ(s.square("d7"), -2);
}

// A console command given in the XBoard dialect (here loadepd of a missing
// file) puts its message on no screen row: no control sequence of a row, and
// nothing of the message, comes before the next answers.
TEST(XBoardCommands, AConsoleCommandsMessageWritesNoScreenRow) {
    const std::string out = xboardAnswer("loadepd\nfehlt.epd\n1\nping 3\nquit\n");
    EXPECT_EQ(out.find("\x1b[21;"), std::string::npos) << out;
    EXPECT_EQ(out.find("fehlt"), std::string::npos) << out;
    EXPECT_NE(out.find("\x1b[20;15fpong 3\nquit\n"), std::string::npos) << out;
}

// Every other command an XBoard GUI sends under protocol version 2 is known
// and taken quietly, arguments and all.
TEST(XBoardCommands, TheProtocolsOtherCommandsStayQuiet) {
    const std::string input =
        "xboard\naccepted setboard\nrejected usermove\nvariant normal\nrandom\ncomputer\nname Sjeng 11.2\n"
        "rating 2100 1950\nics freechess.org\nics -\notim 6000\npost\nnopost\nnps 100000\ndraw\n"
        "result 1/2-1/2 {Draw}\npause\nresume\nmemory 64\ncores 2\negtpath syzygy /tb\nexclude e2e4\n"
        "include all\nsetscore 30 10\nlift e2\nput e4\nhover e4\nhard\neasy\nforce\nwhite\nblack\n"
        "sd 6\nst 5\nundo\nremove\n";
    EXPECT_EQ(xboardAnswer("force\n" + input + "quit\n"), "quit\n");
}

// Number of output lines that begin with `prefix`.
int linesStartingWith(const std::string& out, const std::string& prefix) {
    int n = 0;
    for (std::size_t p = 0; p < out.size();) {
        if (out.compare(p, prefix.size(), prefix) == 0) ++n;
        const std::size_t end = out.find('\n', p);
        if (end == std::string::npos) break;
        p = end + 1;
    }
    return n;
}

// A tenth of a second per move and no pondering keep the program tests short.
constexpr const char* kFast = "easy\nlevel 1 1 0\n";

TEST(XBoardCommands, ComputerAnswersTheOpponentsMoveAndGoMakesItMove) {
    // The computer plays Black by default and announces its reply to e2e4.
    const std::string reply = xboardAnswer(std::string(kFast) + "e2e4\nquit\n");
    EXPECT_EQ(linesStartingWith(reply, "1. ... "), 1) << reply;
    EXPECT_EQ(linesStartingWith(reply, "tellics whisper depth: "), 1) << reply;
    // In force mode nothing is announced; "go" lets the computer play the side to move.
    EXPECT_EQ(xboardAnswer("force\ne2e4\nquit\n"), "quit\n");
    const std::string go = xboardAnswer(std::string(kFast) + "force\ne2e4\ne7e5\ngo\nquit\n");
    EXPECT_EQ(linesStartingWith(go, "2. ... "), 1) << go;
    const SavedPosition s = positionAfter(std::string(kFast) + "force\ne2e4\ngo\nforce\n");
    EXPECT_EQ(s.sideToMove(), 1);
}

// "ping" is answered after what came before it: after the reply to a move
// the computer thinks about, not before it.
TEST(XBoardCommands, PongComesAfterTheMoveBeforeIt) {
    const std::string out = xboardAnswer(std::string(kFast) + "e2e4\nping 9\nquit\n");
    const std::size_t move = out.find("1. ... "), pong = out.find("pong 9\n");
    ASSERT_NE(move, std::string::npos) << out;
    ASSERT_NE(pong, std::string::npos) << out;
    EXPECT_LT(move, pong) << out;
}

// "setboard" sets up a FEN as the game's position, with its castling rights,
// en-passant field and side to move, also when the line is longer than the
// 79 characters of other lines. What it refuses leaves the old position and
// tells the GUI as the edit mode does.
TEST(XBoardCommands, SetboardSetsUpAFenOrRefusesIt) {
    // Black's castling rights stand after the 79th character of the line.
    const std::string lang = "setboard r3k2r/1p1p1p1p/p1p1p1p1/1n1b1b1n/N1B1B1N1/P1P1P1P1/1P1P1P1P/R3K2R b KQkq - 0 1\n";
    ASSERT_GE(lang.find("kq"), 79u);
    struct Case {
        std::string input, reference;
    };
    const Case cases[] = {
        {"setboard rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2\n", "e2e4\ne7e5\n"},
        {"setboard rnbqkbnr/1pp1pppp/p7/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3\ne5d6\n",
         "e2e4\na7a6\ne4e5\nd7d5\ne5d6\n"},
        // Refused: the old position stays.
        {"e2e4\nsetboard 8/8/8/8/8/8/8/8 w - - 0 1\n", "e2e4\n"},
        {"e2e4\nsetboard 4k3/8/8/8/8/8/8/4R1K1 w - - 0 1\n", "e2e4\n"},  // Black, not to move, is in check
        {"e2e4\nsetboard 4k3/8/8/8/8/8/8/4K3 x - - 0 1\n", "e2e4\n"},
        {"e2e4\nsetboard garbage\n", "e2e4\n"},
    };
    for (const Case& c : cases) samePositionAfter("force\n" + c.input, "force\n" + c.reference);
    const SavedPosition castled = positionAfter("force\n" + lang + "e8c8\n");
    EXPECT_EQ(castled.square("c8"), -kKing);
    EXPECT_EQ(castled.square("d8"), -kRook);
    EXPECT_EQ(castled.sideToMove(), 1);
    EXPECT_EQ(xboardAnswer("force\nsetboard 4k3/8/8/8/8/8/8/4R1K1 w - - 0 1\nsetboard 8/8/8/8/8/8/8/8 w - - 0 1\nquit\n"),
              "tellusererror Illegal position\ntellusererror Illegal position\nquit\n");
    EXPECT_EQ(xboardAnswer("force\nsetboard 4k3/8/8/8/8/8/8/4R1K1 b - - 0 1\nquit\n"), "quit\n");
}

TEST(Moves, LetterCaseAndTrailingCharactersDoNotMatter) {
    for (const char* move : {"e2e4", "E2E4", "e2E4", "e2e4 ", "e2e4xyz"}) {
        const SavedPosition s = positionAfter(std::string("force\n") + move + "\n");
        EXPECT_EQ(s.square("e4"), 1) << move;
        EXPECT_EQ(s.square("e2"), 0) << move;
        EXPECT_EQ(s.sideToMove(), -1) << move;
    }
}

TEST(Moves, IllegalMovesAreRefused) {
    // White: Ke1, Ne2 (pinned by the rook on e8), Ra1; Black: Re8, Kg8.
    const std::string setup = "force\nedit\n#\nKe1\nNe2\nRa1\nc\nRe8\nKg8\n.\n";
    for (const char* move : {"e2c3", "e2g3", "e1d3", "a1b2", "e3e4", "xyz", "", "e7e5"}) {
        const SavedPosition s = positionAfter(setup + move + "\n");
        EXPECT_EQ(s.square("e2"), 3) << move;
        EXPECT_EQ(s.square("e1"), 8) << move;
        EXPECT_EQ(s.sideToMove(), 1) << move;
    }
    // The king may not step next to the enemy king.
    const SavedPosition k = positionAfter("force\nedit\n#\nKe4\nc\nKe6\n.\ne4e5\n");
    EXPECT_EQ(k.square("e4"), 7);
    EXPECT_EQ(k.sideToMove(), 1);
}

// The opponent's promotion letter chooses the piece (a GUI sends b7a8n for a
// knight); q, no letter or any other letter give a queen.
TEST(Moves, PromotionTakesTheOpponentsLetter) {
    const std::string setup = "force\nedit\n#\nKe1\nPa7\nc\nKh8\n.\n";
    const struct {
        const char* move;
        int piece;
    } cases[] = {{"a7a8q", 9}, {"a7a8", 9}, {"A7A8Q", 9}, {"a7a8x", 9}, {"a7a8 n", 9}, {"a7a8n", 3},
                 {"a7a8N", 3}, {"a7a8b", 4}, {"a7a8r", 5}};
    for (const auto& c : cases) {
        const SavedPosition s = positionAfter(setup + c.move + "\n");
        EXPECT_EQ(s.square("a8"), c.piece) << c.move;
        EXPECT_EQ(s.square("a7"), 0) << c.move;
    }
    // Black's promotion, and a take-back and replay keep the knight.
    const SavedPosition b = positionAfter("force\nedit\n#\nKe1\nc\nPb2\nKh8\n.\ne1e2\nb2b1n\nundo\nvor\n");
    EXPECT_EQ(b.square("b1"), -3);
    EXPECT_EQ(b.sideToMove(), 1);
}

TEST(Moves, CastlingIsTheKingsMove) {
    // The edit sequence gives White unmoved king and rooks, so both castlings work.
    const std::string setup = "force\nedit\n#\nKe1\nRa1\nRh1\nc\nKe8\n.\n";
    const SavedPosition setUp = positionAfter(setup);
    EXPECT_EQ(setUp.square("e1"), 8);
    EXPECT_EQ(setUp.square("a1"), 6);
    EXPECT_EQ(setUp.square("h1"), 6);
    EXPECT_EQ(setUp.square("e8"), -8);
    const SavedPosition s = positionAfter(setup + "e1g1\n");
    EXPECT_EQ(s.square("g1"), 7);
    EXPECT_EQ(s.square("f1"), 5);
    EXPECT_EQ(s.square("h1"), 0);
    const SavedPosition l = positionAfter(setup + "e1c1\n");
    EXPECT_EQ(l.square("c1"), 7);
    EXPECT_EQ(l.square("d1"), 5);
    // A king placed elsewhere is a moved king: no castling.
    const SavedPosition moved = positionAfter("force\nedit\n#\nKe2\nRh1\nc\nKe8\n.\n");
    EXPECT_EQ(moved.square("e2"), 7);
}

TEST(Moves, CastlingWordsAsPlayersWriteThem) {
    // Both sides' kings and rooks are unmoved; each word castles the side to move.
    const std::string open = "force\nd2d4\nd7d5\nb1c3\nb8c6\nc1f4\nc8f5\nd1d2\nd8d7\ne2e3\ne7e6\ng1f3\ng8f6\n"
                             "f1e2\nf8e7\n";
    struct Case {
        const char* words;  // White's castling, then Black's
        const char* kings;  // the same moves as the king's two-square step
    };
    const Case cases[] = {
        {"o-o\nO-O\n", "e1g1\ne8g8\n"},       {"0-0\n0-0+\n", "e1g1\ne8g8\n"},
        {"O-O-O\no-o-o\n", "e1c1\ne8c8\n"},   {"0-0-0 \nO-O-O#\n", "e1c1\ne8c8\n"},
        {"O-O\no-o-o\n", "e1g1\ne8c8\n"},
    };
    for (const Case& c : cases) samePositionAfter(open + c.words, open + c.kings);
    // Castling through the words obeys the same rules: not while the way is
    // blocked, and words with anything else after them are no move.
    for (const char* word : {"o-o", "O-O-O", "0-0-0-0", "o-o-", "oo", "o-o x", "O-OO"})
        samePositionAfter(std::string("force\n") + word + "\n", "force\n");
    samePositionAfter(open + "o-o-ox\nO-O-O\n", open + "e1c1\n");
}

TEST(Moves, EnPassantRightAfterTheDoubleStep) {
    const std::string setup = "force\nedit\n#\nKe1\nPe2\nc\nKe8\nPd4\n.\ne2e4\n";
    const SavedPosition s = positionAfter(setup + "d4e3\n");
    EXPECT_EQ(s.square("e3"), -1);
    EXPECT_EQ(s.square("e4"), 0);
    EXPECT_EQ(s.square("d4"), 0);
    // One move later the right is gone.
    const SavedPosition late = positionAfter(setup + "e8d8\ne1d1\nd4e3\n");
    EXPECT_EQ(late.square("d4"), -1);
    EXPECT_EQ(late.square("e4"), 1);
}

TEST(TakeBack, UndoRemoveAndReplayInBothDialects) {
    struct Case {
        const char* args;
        const char* input;
        const char* reference;
    };
    const Case cases[] = {
        {"", "e2e4\ne7e5\nundo\n", "e2e4\n"},
        {"", "e2e4\ne7e5\nremove\n", ""},
        {"", "undo\n", ""},
        {"", "remove\n", ""},
        {"", "e2e4\nremove\n", ""},
        {"", "e2e4\nundo\nundo\n", ""},
        {"", "e2e4\ne7e5\nremove\nvor\n", "e2e4\n"},
        {"", "e2e4\ne7e5\nremove\nvor\nvor\n", "e2e4\ne7e5\n"},
        {"", "e2e4\ne7e5\nremove\nvor\nvor\nvor\n", "e2e4\ne7e5\n"},
        {"", "e2e4\nundo\nd2d4\nvor\n", "d2d4\n"},
        {"", "e2e4\ne7e5\nundo\ne7e6\n", "e2e4\ne7e6\n"},
        // A search that plays no move leaves no half-move to play forward,
        // and the taken-back ones as they were.
        {"", "hint\nvor\n", ""},
        {"", "e2e4\ne7e5\nremove\nhint\nvor\nvor\nvor\n", "e2e4\ne7e5\n"},
        {"", "e2e4\ne7e5\nundo\nundo\nanalyze\nexit\nvor\nvor\nvor\n", "e2e4\ne7e5\n"},
        {"", "e2e4\ne7e5\nr\x81" "ck\n", "e2e4\n"},
        {"console", "e2e4\ne7e5\nr\x81" "ck\n", "e2e4\n"},
        {"console", "e2e4\ne7e5\nremove\nvor\n", "e2e4\n"},
        // After a set-up position, taking back to the start restores it.
        {"", "edit\n#\nKe1\nRa1\nc\nKe8\n.\na1a2\ne8d8\nremove\n", "edit\n#\nKe1\nRa1\nc\nKe8\n.\n"},
        {"", "edit\n#\nKe1\nRa1\nc\nKe8\n.\na1a2\nundo\n", "edit\n#\nKe1\nRa1\nc\nKe8\n.\n"},
    };
    for (const Case& c : cases)
        samePositionAfter(std::string("force\n") + c.input, std::string("force\n") + c.reference, c.args);
}

TEST(TakeBack, RueckTypedInUtf8OnAUtf8Console) {
    const std::string dir = scratchDirectory();
    runMorvik("force\ne2e4\ne7e5\nr\xC3\xBC" "ck\n" + saveAs("a.pos") + "quit\n", "console", dir,
                  "LANG=de_DE.UTF-8");
    const SavedPosition s = positionFromFile(dir, "a.pos");
    ASSERT_TRUE(s.wasRead);
    EXPECT_EQ(s.square("e7"), -2);
    EXPECT_EQ(s.square("e4"), 1);
}

TEST(TakeBack, AfterTakeBackTheGameGoesOnWithTheRightSide) {
    // The computer plays Black: after its reply is taken back, White's next move
    // is answered again.
    const std::string out = xboardAnswer(std::string(kFast) + "e2e4\nremove\nd2d4\nquit\n");
    EXPECT_EQ(linesStartingWith(out, "1. ... "), 2) << out;
}

TEST(CommandLoop, OverlongLinesAreCutAndTheirRestDropped) {
    // The first 79 characters count; "quit" beyond them is not a line of its own.
    const std::string lang = std::string(76, 'x') + "quit";
    EXPECT_EQ(xboardAnswer(lang + "\nprotover 2\nquit\n"),
              "Error (unknown command): " + lang.substr(0, 79) + "\n" + kFeatures + "quit\n");
    const SavedPosition s = positionAfter("force\ne2e4" + std::string(300, 'y') + "\ne7e5\n");
    EXPECT_EQ(s.square("e4"), 1);
    EXPECT_EQ(s.square("e5"), -1);
}

// A forced game as long as the game record allows: its last half-move is
// played, the next move and "go" are refused with a message that says why,
// and the position stays as it was.
TEST(LongGame, MovesBeyondTheGameRecordAreRefusedWithAMessage) {
    const int playable = kGameRecordEntries - kMaxPly - 1;
    const char* const shuffle[4] = {"g1f3", "g8f6", "f3g1", "f6g8"};
    std::string input = "force\n";
    for (int i = 0; i < playable - 1; ++i) input += std::string(shuffle[i % 4]) + "\n";
    ASSERT_EQ(playable % 4, 0);  // the last shuffle leaves Black to move in the initial position
    input += "e7e5\ne2e4\ngo\n" + saveAs("end.pos") + "quit\n";
    const std::string dir = scratchDirectory();
    const ProgramRun programRun = runMorvik(input, "", dir);
    EXPECT_EQ(programRun.exitCode, 0);
    const SavedPosition s = positionFromFile(dir, "end.pos");
    ASSERT_TRUE(s.wasRead);
    EXPECT_EQ(s.square("e5"), -1);
    EXPECT_EQ(s.square("e2"), 2);
    EXPECT_EQ(s.square("e4"), 0);
    EXPECT_EQ(s.sideToMove(), 1);
    const std::string message = "tellusererror Game too long: Morvik plays at most " + std::to_string(playable) +
                                " half-moves\n";
    const std::size_t first = programRun.output.find(message);
    ASSERT_NE(first, std::string::npos) << programRun.output.substr(programRun.output.size() - 500);
    const std::size_t second = programRun.output.find(message, first + 1);
    EXPECT_NE(second, std::string::npos);
    EXPECT_EQ(programRun.output.find(message, second + 1), std::string::npos);
}
