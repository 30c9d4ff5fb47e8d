// Position set-up: EPD lines and files, position files, both editors, and
// the input that must be refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "board/board.h"
#include "frontend/options.h"
#include "frontend/setup.h"
#include "harness.h"
#include "screen.h"
#include "inprocess.h"

namespace {

int square(const int* board, const char* name) { return board[(name[0] - 'a' + 2) * 10 + (name[1] - '0')]; }

class PositionSetUp : public ::testing::Test {
protected:
    void SetUp() override { startInProcess(false); }

    // epdLesen on brett with its board drawing kept off the test output.
    bool epd(const char* line, char* rest, std::size_t size) {
        testing::internal::CaptureStdout();
        const bool ok = epdLesen(brett, line, rest, size);
        testing::internal::GetCapturedStdout();
        return ok;
    }
};

// The bytes of a position file of the starting position.
std::string startFile() {
    int board[kBoardWords];
    std::memcpy(board, brett, sizeof board);
    grundstellungAufbauen(board);
    std::string bytes(reinterpret_cast<const char*>(board), (kWhiteKingSquare + 1) * sizeof(int));
    bytes.append(reinterpret_cast<const char*>(&board[kSideToMove]), sizeof(int));
    return bytes;
}

// Overwrites int `word` of a position file.
std::string withWord(std::string bytes, int word, int value) {
    std::memcpy(&bytes[word * sizeof(int)], &value, sizeof value);
    return bytes;
}

}  // namespace

TEST_F(PositionSetUp, EpdLinesThatSetUpAPosition) {
    char rest[64];
    ASSERT_TRUE(epd("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - bm e4;", rest, sizeof rest));
    EXPECT_EQ(square(brett, "e1"), kKing);
    EXPECT_EQ(square(brett, "e8"), -kKing);
    EXPECT_EQ(square(brett, "a1"), kRook);
    EXPECT_EQ(square(brett, "h8"), -kRook);
    EXPECT_EQ(square(brett, "d2"), kPawnUnmoved);
    EXPECT_EQ(square(brett, "d7"), -kPawnUnmoved);
    EXPECT_EQ(brett[kSideToMove], kWhite);
    EXPECT_STREQ(rest, "KQkq - bm e4;");
    EXPECT_EQ(brett[kWhiteKingSquare], 61);
    EXPECT_EQ(brett[kBlackKingSquare], 68);

    ASSERT_TRUE(epd("4k3/8/8/8/4P3/8/8/LLLLK3 b", rest, sizeof rest));
    EXPECT_EQ(square(brett, "e4"), kPawn);
    EXPECT_EQ(square(brett, "a1"), kEmpty);
    EXPECT_EQ(square(brett, "e1"), kKing);
    EXPECT_EQ(brett[kSideToMove], kBlack);
    EXPECT_STREQ(rest, "");
    EXPECT_EQ(brett[kWhiteMaterial], 100);
}

TEST_F(PositionSetUp, MalformedEpdLinesAreRefusedAndLeaveThePosition) {
    const char* const lines[] = {
        "",
        "rnbqkbnrr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w",  // a rank of nine files
        "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w",
        "4k4/8/8/8/8/8/8/4K3 w",                           // runs off the board
        "4k3/8/8/8/8/8/8/4K3P w",
        "4k2/8/8/8/8/8/8/4K3 w",                           // a rank of seven files
        "4k3/8/8/8/8/8/8/4K2 w",
        "4k3/8/8/8/8/8/8/4K3/ w",
        "4k3/8/8",                                         // ends inside the placement
        "4k3/8/8/8/8/8/8/4K3",                             // ends right after it
        "4k3/8/8/8/8/8/8/4K3 ",
        "8/8/8/8/8/8/8/4K3 w",                             // no Black king
        "8/8/8/8/8/8/8/8 w",
        "K3k3/8/8/8/8/8/8/4K3 w",                          // a second White king
    };
    for (const char* line : lines) {
        int before[kBoardWords];
        std::memcpy(before, brett, sizeof before);
        char rest[16] = "untouched";
        EXPECT_FALSE(epd(line, rest, sizeof rest)) << line;
        EXPECT_EQ(0, std::memcmp(before, brett, sizeof before)) << line;
    }
}

TEST_F(PositionSetUp, PositionFilesAreCheckedBeforeTheyAreInstalled) {
    const std::string dir = scratchDirectory();
    const std::string good = startFile();
    struct Case {
        const char* what;
        std::string bytes;
    };
    const int e4 = 64, d4 = 54;
    const std::vector<Case> bad = {
        {"short", good.substr(0, good.size() - 1)},
        {"oversized", good + "x"},
        {"empty", ""},
        {"piece code 11", withWord(good, e4, 11)},
        {"piece code -10 on the board", withWord(good, e4, -10)},
        {"border square not off-board", withWord(good, 0, 0)},
        {"king word on an empty square", withWord(good, kWhiteKingSquare, e4)},
        {"king word off the board", withWord(good, kBlackKingSquare, 120000)},
        {"king word on the other king", withWord(good, kWhiteKingSquare, 68)},
        {"a second White king", withWord(good, d4, kKing)},
        {"side to move 0", withWord(good, kWhiteKingSquare + 1, 0)},
        {"side to move 2", withWord(good, kWhiteKingSquare + 1, 2)},
    };
    brett[kSideToMove] = kBlack;  // a position that differs from the file's
    int before[kBoardWords];
    std::memcpy(before, brett, sizeof before);
    for (const Case& c : bad) {
        writeFile(dir, "p.pos", c.bytes);
        EXPECT_FALSE(readPositionFile((dir + "/p.pos").c_str(), brett)) << c.what;
        EXPECT_EQ(0, std::memcmp(before, brett, sizeof before)) << c.what;
    }
    EXPECT_FALSE(readPositionFile((dir + "/missing.pos").c_str(), brett));
    writeFile(dir, "p.pos", good);
    EXPECT_TRUE(readPositionFile((dir + "/p.pos").c_str(), brett));
    EXPECT_EQ(brett[kSideToMove], kWhite);
}

TEST(SetUpProgram, SaveThenLoadGivesThePositionBack) {
    const std::string dir = scratchDirectory();
    runMorvik("force\ne2e4\ne7e5\ng1f3\n" + saveAs("p1.pos") + "quit\n", "", dir);
    const SavedPosition saved = positionFromFile(dir, "p1.pos");
    ASSERT_TRUE(saved.wasRead);
    EXPECT_EQ(saved.sideToMove(), -1);
    const SavedPosition loaded = positionAfter("force\nload\np1.pos\n", "console", dir);
    EXPECT_EQ(0, std::memcmp(saved.words, loaded.words, sizeof saved.words));
    // The loaded position is entry 0 of a new game: taking back returns to it.
    const SavedPosition back = positionAfter("force\nload\np1.pos\nb8c6\nf1b5\nremove\n", "", dir);
    EXPECT_EQ(0, std::memcmp(saved.words, back.words, sizeof saved.words));
    // A file that cannot be opened or is refused changes nothing.
    writeFile(dir, "bad.pos", "too short");
    samePositionAfter("force\ne2e4\nload\nmissing.pos\nload\nbad.pos\n", "force\ne2e4\n");
}

TEST(SetUpProgram, LoadEpdPicksTheNumberedLine) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "s.epd",
                   "header line\nrnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -\n4k3/8/8/8/8/8/8/R3K3 b - -\n");
    const SavedPosition first = positionAfter("force\nloadepd\ns.epd\n1\n", "", dir);
    EXPECT_EQ(first.square("e1"), 7);
    EXPECT_EQ(first.square("h1"), 5);
    EXPECT_EQ(first.square("c7"), -2);
    const SavedPosition second = positionAfter("force\nloadepd\ns.epd\n2\n", "console", dir);
    EXPECT_EQ(second.square("a1"), 5);
    EXPECT_EQ(second.square("d2"), 0);
    EXPECT_EQ(second.sideToMove(), -1);
    // Black moves first there, and the set-up position is restored by take-back.
    samePositionAfter("force\nloadepd\n" + dir + "/s.epd\n2\ne8d8\nundo\n", "force\nloadepd\n" + dir + "/s.epd\n2\n");
    for (const char* number : {"0", "3", "abc", "-1"})
        samePositionAfter(std::string("force\ne2e4\nloadepd\n") + dir + "/s.epd\n" + number + "\n", "force\ne2e4\n");
    samePositionAfter("force\nloadepd\n" + dir + "/nothing.epd\n1\n", "force\n");
}

TEST(SetUpProgram, ConsoleEditor) {
    // Lower-case input counts as upper case; SBA7 is an unmoved Black pawn.
    const SavedPosition s = positionAfter("force\nedit\nLEER\nwke1\nSKE8\nSBA7\nWTH1\nENDE\nW\n", "console");
    ASSERT_TRUE(s.wasRead);
    EXPECT_EQ(s.square("e1"), 7);
    EXPECT_EQ(s.square("e8"), -7);
    EXPECT_EQ(s.square("a7"), -2);
    EXPECT_EQ(s.square("h1"), 5);
    EXPECT_EQ(s.square("d1"), 0);
    EXPECT_EQ(s.sideToMove(), 1);
    // Answering S lets Black move first.
    const SavedPosition b = positionAfter("force\nedit\nLEER\nWKE1\nSKE8\nSBA7\nENDE\nS\na7a5\n", "console");
    EXPECT_EQ(b.square("a5"), -1);
    EXPECT_EQ(b.sideToMove(), 1);
    // The computer, playing Black, takes Black's first move at once.
    const SavedPosition g = positionAfter("edit\nLEER\nWKE1\nSKE8\nSBA7\nENDE\nS\n", "console");
    EXPECT_EQ(g.sideToMove(), 1);
}

TEST(SetUpProgram, ARefusedXBoardEditIsToldAndTheOldGameGoesOn) {
    const char* const kEditText = "Enter position:\n\n";
    struct Case {
        const char* edit;  // the lines after "edit"
        bool refused;
    };
    const Case cases[] = {
        {"#\nKe1\n.\n", true},                  // no Black king
        {"#\n.\n", true},                        // no king at all
        {"Xe8\n.\n", true},                      // the Black king taken off
        {"#\nKe1\nc\nKe8\nQe2\n.\n", true},     // White, not to move, in check from the Black queen
        {"#\nKe1\nc\nKe8\nQd3\n.\n", false},
    };
    for (const Case& c : cases) {
        const std::string input = std::string("force\ne2e4\nedit\n") + c.edit;
        const std::string out = afterStartReport(runMorvik(input + "quit\n").output);
        const std::size_t at = out.find(kEditText);
        ASSERT_NE(at, std::string::npos) << c.edit;
        const std::string after = out.substr(at + std::strlen(kEditText));
        EXPECT_EQ(after, c.refused ? "tellusererror Illegal position\nquit\n" : "quit\n") << c.edit;
        // After a refusal the game goes on from the position before the edit.
        if (c.refused) samePositionAfter(input + "e7e5\n", "force\ne2e4\ne7e5\n");
    }
    // The game also stays in its opening book: the computer's reply is a book move.
    const std::string dir = scratchDirectory();
    const std::string link = "ln -s '" MORVIK_BUILT_BOOK "' '" + dir + "/schach.bin'";
    ASSERT_EQ(std::system(link.c_str()), 0);
    const std::string out = runMorvik("new\nedit\n#\nKe1\n.\ngo\nquit\n", "", dir).output;
    EXPECT_NE(out.find("tellusererror Illegal position\n1. ... "), std::string::npos) << out;
    EXPECT_NE(out.find("tellics whisper bookmove\n"), std::string::npos) << out;
}

TEST(SetUpProgram, EditorsRefuseSquaresOffTheBoardAndPositionsWithoutKings) {
    struct Case {
        const char* args;
        std::string input;
        std::string reference;
    };
    const std::string xbEnd = "Ke1\nc\nKe8\n.\n", coEnd = "WKE1\nSKE8\nENDE\nW\n";
    const std::vector<Case> cases = {
        {"", "force\nedit\n#\nKz9\nK\nKi1\nKa0\nPa9\nX\nQ@1\nR\nRa\n" + xbEnd, "force\nedit\n#\n" + xbEnd},
        {"console", "force\nedit\nLEER\nWKZ9\nWK\nSB\nWDI1\nWBA0\nSKA9\nW\n\n" + coEnd, "force\nedit\nLEER\n" + coEnd},
        // Without a king a side the XBoard edit is refused: the game goes on unchanged.
        {"", "force\nedit\n#\nKe1\n.\ne2e4\n", "force\ne2e4\n"},
        {"", "force\nedit\nXe1\n.\n", "force\n"},
        // The console editor keeps asking until both kings stand.
        {"console", "force\nedit\nLEER\nENDE\nWKE1\nENDE\nSKE8\nENDE\nW\n", "force\nedit\nLEER\n" + coEnd},
        {"console", "force\nedit\nLEER\nWKE1\nSKE8\nW0E1\nENDE\nWKD1\nENDE\nW\n",
         "force\nedit\nLEER\nWKD1\nSKE8\nENDE\nW\n"},
    };
    for (const Case& c : cases) samePositionAfter(c.input, c.reference, c.args);
}

namespace {

// The message row at the end of a console run of `input` in `dir`; the input
// ends without "quit", which would clear it.
std::string messageAfter(const std::string& input, const std::string& dir) {
    return Screen(runMorvik(input, "console", dir).output).rowText(21);
}

}  // namespace

TEST(SetUpProgram, RefusedFilesAndLinesSayWhyOnTheMessageRow) {
    const std::string dir = scratchDirectory();
    runMorvik(saveAs("good.pos") + "quit\n", "", dir);
    const std::string good = readFile(dir, "good.pos");
    ASSERT_EQ(good.size(), 496u);
    writeFile(dir, "short.pos", good.substr(0, 400));
    writeFile(dir, "noking.pos", withWord(good, 68, 0) /* e8 */);
    writeFile(dir, "s.epd",
                   "heading\n4k3/8/8/8/8/8/8/4K3 w\nrnbqkbnrr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w\n"
                   "8/8/8/8/8/8/8/4K3 b\n");
    struct Case {
        std::string input;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"load\nmissing.pos\n", "Die Datei missing.pos fehlt oder kann nicht gelesen werden."},
        {"load\nshort.pos\n", "Keine Stellungsdatei: sie hat nicht genau 496 Bytes."},
        {"load\nnoking.pos\n", "Keine spielbare Stellung: Schwarz hat keinen K\x94nig."},
        {"loadepd\nmissing.epd\n1\n", "Die Datei missing.epd fehlt oder kann nicht gelesen werden."},
        {"loadepd\ns.epd\n0\n", "Die Stellungen sind ab 1 gez\x84hlt."},
        {"loadepd\ns.epd\nabc\n", "Die Stellungen sind ab 1 gez\x84hlt."},
        {"loadepd\ns.epd\n4\n", "Die Datei hat nur 3 Stellungen."},
        {"loadepd\ns.epd\n2\n", "Stellung 2: EPD-Zeile: Reihe 8 hat mehr als acht Felder."},
        {"loadepd\ns.epd\n3\n", "Stellung 3: Schwarz hat keinen K\x94nig."},
        {"save\nno-such-dir/p.pos\n", "Die Datei no-such-dir/p.pos kann nicht angelegt werden."},
        {"save\nkept.pos\n", "Stellung in kept.pos gesichert."},
        // A long name is cut in the middle so that the message fits its row.
        {"load\n" + std::string(40, 'x') + "-missing.pos\n",
         "Die Datei xxxxxxxxxxxx...x-missing.pos fehlt oder kann nicht gelesen werden."},
        {"bt\nmissing.lst\n", "Die Datei missing.lst fehlt oder kann nicht gelesen werden."},
        // The message stands until the next line, which loads a position.
        {"load\nmissing.pos\nloadepd\ns.epd\n1\n", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(messageAfter("force\n" + c.input, dir), c.message) << c.input;
}

TEST_F(PositionSetUp, EpdRefusalsNameTheirCause) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/4K3P w", "EPD-Zeile: Reihe 1 hat mehr als acht Felder."},
        {"4k2/8/8/8/8/8/8/4K3 w", "EPD-Zeile: Reihe 8 hat weniger als acht Felder."},
        {"4k3/8/8", "EPD-Zeile: sie endet in Reihe 5."},
        {"4k3/8/8/8/8/8/8/4K3", "EPD-Zeile: die Angabe, wer am Zug ist, fehlt."},
        {"4k3/8/8/8/8/8/8/4K3 ", "EPD-Zeile: die Angabe, wer am Zug ist, fehlt."},
        {"8/8/8/8/8/8/8/8 w", "Keine Seite hat einen K\x94nig."},
        {"4k3/8/8/8/8/8/8/8 w", "Wei\xE1 hat keinen K\x94nig."},
        {"K3k3/8/8/8/8/8/8/4K3 w", "EPD-Zeile: mehr als ein wei\xE1" "er K\x94nig."},
        {"4k3/8/8/8/8/8/8/4K2k w", "EPD-Zeile: mehr als ein schwarzer K\x94nig."},
        {"4k3/8/8/8/8/8/8/4K2q b", "Wei\xE1 steht im Schach, aber Schwarz ist am Zug."},
    };
    for (const Case& c : cases) {
        char rest[16];
        Refusal refusal;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(epdLesen(brett, c.line, rest, sizeof rest, &refusal)) << c.line;
        testing::internal::GetCapturedStdout();
        EXPECT_STREQ(refusal.text, c.reason) << c.line;
    }
}

TEST(SetUpProgram, TheConsoleEditorSaysWhyItCannotBeLeft) {
    const std::string dir = scratchDirectory();
    struct Case {
        const char* input;  // after "force", "edit" and "LEER"
        const char* message;
    };
    const Case cases[] = {
        {"ENDE\n", "Keine Seite hat einen K\x94nig."},
        {"WKE1\nENDE\n", "Schwarz hat keinen K\x94nig."},
        {"SKE8\nENDE\n", "Wei\xE1 hat keinen K\x94nig."},
        {"WKE1\nSKE2\nENDE\n", "Beide K\x94nige stehen im Schach."},
        // A piece put on a king takes its place: that side has no king now.
        {"WKE1\nSKE8\nSDE1\nENDE\n", "Wei\xE1 hat keinen K\x94nig."},
        // The answer to the side-to-move question is refused with its reason.
        {"WKE1\nSKE8\nWDE2\nENDE\nW\n", "Schwarz steht im Schach, aber Wei\xE1 ist am Zug."},
        {"WKE1\nSKE8\nENDE\nx\n", "Bitte W f\x81r Wei\xE1 oder S f\x81r Schwarz eingeben."},
        {"WKE1\nSKE8\nWDE2\nENDE\nW\nS\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messageAfter(std::string("force\nedit\nLEER\n") + c.input, dir), c.message) << c.input;
}

TEST(SetUpProgram, ASecondKingInTheConsoleEditorMovesTheKing) {
    const SavedPosition s =
        positionAfter("force\nedit\nLEER\nWKE1\nSKE8\nWKD1\nSKA8\nENDE\nW\n", "console");
    ASSERT_TRUE(s.wasRead);
    EXPECT_EQ(s.square("d1"), 7);
    EXPECT_EQ(s.square("e1"), 0);
    EXPECT_EQ(s.square("a8"), -7);
    EXPECT_EQ(s.square("e8"), 0);
}

TEST(SetUpProgram, TheSideChosenAfterTheConsoleEditorIsThePositionTakenBackTo) {
    // Entry 0 holds the set-up position with the side the answer chose:
    // taking Black's first move back gives Black the move again.
    const std::string setUp = "force\nedit\nLEER\nWKE1\nSKE8\nSBA7\nENDE\nS\n";
    const SavedPosition back = positionAfter(setUp + "a7a6\nundo\n", "console");
    ASSERT_TRUE(back.wasRead);
    EXPECT_EQ(back.sideToMove(), -1);
    EXPECT_EQ(back.square("a7"), -2);
    samePositionAfter(setUp + "a7a6\nundo\na7a5\n", setUp + "a7a5\n", "console");
}

TEST(SetUpProgram, FileNamesLongerThan255CharactersAreRefusedNotCut) {
    const std::string dir = scratchDirectory();
    const std::string longest = std::string(251, 'a') + ".pos", tooLong = std::string(252, 'a') + ".pos";
    // The longest name is written as it is.
    runMorvik("force\n" + saveAs(longest) + "quit\n", "console", dir);
    EXPECT_EQ(readFile(dir, longest).size(), 496u);
    const char* const kTooLong = "Dateiname zu lang: h\x94" "chstens 255 Zeichen.";
    for (const char* command : {"save", "load", "loadepd", "bt", "test"}) {
        EXPECT_EQ(messageAfter(std::string("force\n") + command + "\n" + tooLong + "\n", dir), kTooLong) << command;
        // Nothing was written under the name cut to 255 characters.
        EXPECT_EQ(readFile(dir, tooLong.substr(0, 255)), "") << command;
    }
}
