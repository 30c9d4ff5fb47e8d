// The console screen in code page 437 and in UTF-8, and the console prompts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "board/board.h"
#include "frontend/console.h"
#include "frontend/options.h"
#include "harness.h"
#include "screen.h"

namespace {

// Runs the program in console mode and returns its raw bytes, so a test can look for exact escape
// sequences. `env` holds settings such as "LC_ALL=C LANG=de_DE.UTF-8", separated by blanks.
std::string consoleOutput(const std::string& input, const std::string& env = "") {
    return runMorvik(input, "console", "", env).output;
}

// Hands the same kind of output to Screen, for tests that ask what finally stands at a row and
// column instead of which bytes were sent.
Screen consoleScreenIn(const std::string& dir, const std::string& input) {
    return Screen(runMorvik(input, "console", dir).output);
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The search goes on one byte after the last hit, so overlapping hits count too: "aaa" holds "aa"
// twice. An empty `part` ends as well and gives the length of the text plus one.
int countOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// One unbroken string, so a single find checks the bytes of the frame and their order together. It
// begins at row 1, column 1 in green on black and runs on to the red title at row 25. The squares
// are blank here because the pieces come in sequences of their own. The line characters stand as
// plain UTF-8 in the source, so the encoding of the source is part of the expected value.
const char* const kFrameUtf8 =
    "\x1b[1;1f\x1b[40m\x1b[32m"
    " ╔═══╤═══╤═══╤═══╤═══╤═══╤═══╤═══╗\n"
    "8║   │   │   │   │   │   │   │   ║\n ╟───┼───┼───┼───┼───┼───┼───┼───╢\n"
    "7║   │   │   │   │   │   │   │   ║\n ╟───┼───┼───┼───┼───┼───┼───┼───╢\n"
    "6║   │   │   │   │   │   │   │   ║\n ╟───┼───┼───┼───┼───┼───┼───┼───╢\n"
    "5║   │   │   │   │   │   │   │   ║\n ╟───┼───┼───┼───┼───┼───┼───┼───╢\n"
    "4║   │   │   │   │   │   │   │   ║\n ╟───┼───┼───┼───┼───┼───┼───┼───╢\n"
    "3║   │   │   │   │   │   │   │   ║\n ╟───┼───┼───┼───┼───┼───┼───┼───╢\n"
    "2║   │   │   │   │   │   │   │   ║\n ╟───┼───┼───┼───┼───┼───┼───┼───╢\n"
    "1║   │   │   │   │   │   │   │   ║\n"
    " ╚═══╧═══╧═══╧═══╧═══╧═══╧═══╧═══╝\n"
    "   A   B   C   D   E   F   G   H \n"
    "\x1b[40m\x1b[31m\x1b[25;24fMorvik V0.5.14a";

}  // namespace

TEST(ConsoleScreen, StartPositionPiecesColoursAndPlaces) {
    // A book in the directory: no message comes between the board and the prompt.
    const std::string dir = scratchDirectory();
    writeFile(dir, "schach.bin", "");
    const std::string out = runMorvik("quit\n", "console", dir).output;
    struct Square {
        const char* name;
        int background, foreground, column, row;
        const char* letters;
    };
    // A square's letters start at column 4 * file + 3, with file a as 0, and in row 18 - 2 * rank:
    // e4 gives 4 * 4 + 3 = 19 and 18 - 8 = 10. Background 40 marks the dark squares and 43 the
    // light ones; foreground 37 is White's pieces and 34 Black's. The empty e4 is drawn too, as
    // three blanks.
    const Square squares[] = {
        {"a1", 40, 37, 3, 16, " T "},  {"b1", 43, 37, 7, 16, " S "},  {"c1", 40, 37, 11, 16, " L "},
        {"d1", 43, 37, 15, 16, " D "}, {"e1", 40, 37, 19, 16, " K "}, {"h1", 43, 37, 31, 16, " T "},
        {"a2", 43, 37, 3, 14, " B "},  {"e4", 43, 37, 19, 10, "   "}, {"d8", 40, 34, 15, 2, " D "},
        {"e8", 43, 34, 19, 2, " K "},  {"h7", 43, 34, 31, 4, " B "},  {"g8", 43, 34, 27, 2, " S "},  {"h8", 40, 34, 31, 2, " T "},
    };
    for (const Square& s : squares) {
        // The order is part of the check: background, foreground, cursor, letters. Code that moved
        // the cursor first would look the same on a terminal and still fail here.
        const std::string drawn = "\x1b[" + std::to_string(s.background) + "m\x1b[" + std::to_string(s.foreground) +
                                  "m\x1b[" + std::to_string(s.row) + ";" + std::to_string(s.column) + "f" + s.letters;
        EXPECT_TRUE(contains(out, drawn)) << s.name;
    }
    // The drawing ends in white on black, and the prompt waits at column 10 of row 20.
    EXPECT_TRUE(contains(out, " T \x1b[40m\x1b[37m\x1b[19;1f\x1b[0KWei\xE1 ist am Zug (Zug 1).\x1b[20;1f\x1b[0KIhr Zug:        "
                              "\x1b[20;10f"));
}

TEST(ConsoleScreen, TheBoardShowsTheRealPositionAfterTheComputerMoveAndItsPonderSearch) {
    // The rating limit keeps both searches short; pondering is on by default.
    const std::string out = consoleOutput("option ELO-Value=1600\noption ELO-Setting=1\nh2h4\nquit\n");
    const Screen screen(out);
    // The computer's reply is not fixed, so it is read back from the screen. "Mein Zug: " fills
    // columns 40 to 49, which puts the four characters of the move at column 50.
    const std::string reply = screen.text(50, 14, 4);
    ASSERT_EQ(screen.text(40, 14, 10), "Mein Zug: ") << out;
    // The ponder search ran: its line stands in the principal-variation row.
    ASSERT_NE(screen.rowText(23).size(), 0u);

    // Row 0 is rank 8 and column 0 is file a; small letters are Black, capitals White and dots
    // empty squares, as brett() returns them.
    std::vector<std::string> expected = {"tsldklst", "bbbbbbbb", "........", "........",
                                         "........", "........", "BBBBBBBB", "TSLDKLST"};
    // Carries one letter from square to square. For "h2h4" the rank digit 2 gives row 8 - 2 = 6
    // and the file h column 7; the letter goes to row 4 and leaves a dot. Castling, en passant and
    // promotion are not handled, and none of them can occur in the first two half-moves of a game.
    const auto play = [&expected](const std::string& move) {
        char& from = expected[8 - (move[1] - '0')][move[0] - 'a'];
        expected[8 - (move[3] - '0')][move[2] - 'a'] = from;
        from = '.';
    };
    play("h2h4");
    play(reply);
    EXPECT_EQ(screen.brett(), expected) << "reply " << reply;
}

TEST(ConsoleScreen, CodePage437UnlessTheLocaleNamesUtf8) {
    struct Case {
        const char* env;
        bool utf8;
    };
    // The variables count in the order LC_ALL, LC_CTYPE, LANG, and the first one that is not empty
    // decides alone. So LC_ALL=C keeps code page 437 although LANG names UTF-8, while an empty
    // LC_ALL passes the choice on to LANG. The spelling "utf8" without the dash is accepted as
    // well.
    const Case cases[] = {
        {"", false},
        {"LANG=de_DE.UTF-8", true},
        {"LC_CTYPE=en_US.utf8", true},
        {"LC_ALL=de_DE.UTF-8 LANG=C", true},
        {"LC_ALL=C LANG=de_DE.UTF-8", false},
        {"LC_CTYPE=de_DE.ISO-8859-1 LANG=de_DE.UTF-8", false},
        {"LC_ALL= LANG=C.UTF-8", true},
    };
    // In code page 437 a frame character is a single byte. A piece of the top edge, of rank 8 and
    // of the bottom edge is enough to tell the two character sets apart.
    const std::string cp437Top = " \xC9\xCD\xCD\xCD\xD1\xCD\xCD\xCD\xD1";
    const std::string cp437Rank = "8\xBA   \xB3   \xB3";
    const std::string cp437Bottom = " \xC8\xCD\xCD\xCD\xCF";
    for (const Case& c : cases) {
        const std::string out = consoleOutput("quit\n", c.env);
        if (c.utf8) {
            EXPECT_TRUE(contains(out, kFrameUtf8)) << c.env;
            EXPECT_FALSE(contains(out, cp437Top)) << c.env;
        } else {
            EXPECT_TRUE(contains(out, cp437Top)) << c.env;
            EXPECT_TRUE(contains(out, cp437Rank)) << c.env;
            EXPECT_TRUE(contains(out, cp437Bottom)) << c.env;
            // E2 95 are the first two bytes of the double-line characters in UTF-8, so their
            // absence shows that no part of the frame was sent in the other encoding.
            EXPECT_FALSE(contains(out, "\xE2\x95")) << c.env;
        }
    }
}

TEST(ConsoleScreen, SideToMoveQuestionInBothCharacterSets) {
    // The line "x" answers neither W nor S, so the question is put again before "W" settles it.
    // That is why it is expected twice in both character sets.
    const std::string input = "edit\nLEER\nWKE1\nSKE8\nENDE\nx\nW\nquit\n";
    const std::string cp437 = consoleOutput(input);
    EXPECT_EQ(countOf(cp437, "\x1b[20;1f\x1b[0KIst (W)ei\xE1 oder (S)chwarz am Zug?      \x1b[20;45f"), 2);
    const std::string utf8 = consoleOutput(input, "LANG=de_DE.UTF-8");
    EXPECT_EQ(countOf(utf8, "Ist (W)eiß oder (S)chwarz am Zug?      "), 2);
}

TEST(ConsolePrompts, RefusedMoveBlanksTheInput) {
    const std::string out = consoleOutput("force\ne2e5\nquit\n");
    // The run of blanks is longer than in the prompt at the start, and the cursor goes back to
    // column 10 after it. The ordinary prompt therefore cannot satisfy this search.
    EXPECT_TRUE(contains(out, "\x1b[20;1f\x1b[0KIhr Zug:             \x1b[20;10f"));
}

TEST(ConsolePrompts, WertShowsTheValueAndWaitsForOneLine) {
    const std::string dir = scratchDirectory();
    // The position is saved after the pause and read back from the file, so the check below rests
    // on the game itself and not on the picture. Had e2e4 been played, e2 would be empty in p.pos.
    const std::string out = runMorvik("force\nwert\ne2e4\n" + saveAs("p.pos") + "quit\n", "console", dir).output;
    EXPECT_TRUE(contains(out, "\x1b[20;1f\x1b[0K0\x1b[20;45f"));
    // The line after "wert" only ends the pause: it is not played.
    EXPECT_EQ(positionFromFile(dir, "p.pos").square("e2"), 2);
}

TEST(ConsolePrompts, HashQuestionRepeatsUntilAnsweredAndSwitches) {
    // Hashing starts switched on. The first "hash" shows AN, "x" is no answer and brings AN again,
    // and "s" switches off. The second "hash" shows AUS and "A" switches on; the third shows AN.
    // That makes three times AN and once AUS.
    const std::string out = consoleOutput("hash\nx\ns\nhash\nA\nhash\na\nquit\n");
    const std::string on = "Hashing ist momentan AN.  (A)n oder Au(s):      \x1b[20;45f";
    const std::string off = "Hashing ist momentan AUS. (A)n oder Au(s):      \x1b[20;45f";
    EXPECT_EQ(countOf(out, on), 3);
    EXPECT_EQ(countOf(out, off), 1);
    // The counts alone do not prove the order. AUS has to come before the last AN, or the answer
    // "A" would not have switched anything back.
    EXPECT_LT(out.find(off), out.rfind(on));
}

TEST(ConsoleCharset, LocaleNames) {
    struct Case {
        const char *lcAll, *lcCtype, *lang;
        bool utf8;
    };
    // Calls the rule directly, without starting the program. A null pointer stands for a variable
    // that is not set and is passed over like an empty one, whereas "POSIX" in LC_CTYPE decides
    // before LANG is looked at. Capitals and small letters in "Utf-8" make no difference.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, false},  {nullptr, nullptr, "de_DE.UTF-8", true},
        {"", "", "en_US.utf8", true},        {"C", nullptr, "de_DE.UTF-8", false},
        {nullptr, "POSIX", "C.UTF-8", false}, {"de_DE.Utf-8", nullptr, nullptr, true},
    };
    for (const Case& c : cases) EXPECT_EQ(localeNamesUtf8(c.lcAll, c.lcCtype, c.lang), c.utf8);
}

TEST(ConsoleCharset, Utf8InputBecomesCodePage437) {
    // A writable array, because the conversion works in place; the result fits since two bytes
    // become one, C3 BC turning into 81. The literal is split before "ck" because a hex escape
    // swallows following hex digits, and c is one of them.
    char line[] = "r\xC3\xBC" "ck \xC3\xB6\xC3\x9F x";
    inputToCp437(line);
    EXPECT_STREQ(line, "r\x81" "ck \x94\xE1 x");
}

// The cursor and colour sequences are the bytes printf's %d gives, for any
// numbers.
TEST(ConsoleCharset, ControlSequencesAsPrintfWritesThem) {
    // Covers each step from one to three digits, negative numbers and both ends of int. The
    // smallest int is written as a subtraction because 2147483648 does not fit in an int.
    const int values[] = {0, 1, 9, 10, 25, 99, 100, 12345, -1, -40, 2147483647, -2147483647 - 1};
    for (const int a : values)
        for (const int b : {0, 7, 80, -3}) {
            // The longest text here is 36 characters, with the eleven of -2147483648 in it twice,
            // so the buffer does not cut the expected value.
            char expected[96];
            std::snprintf(expected, sizeof expected, "\x1b[%d;%df\x1b[%dm\x1b[%dm", a, b, a, b);
            testing::internal::CaptureStdout();
            // setCursor takes the column first, but the sequence names the row first; hence the
            // arguments b, a against the "a;b" of the expected text.
            setCursor(b, a);
            setColours(a, b);
            std::fflush(stdout);
            EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
        }
    testing::internal::CaptureStdout();
    clearScreen();
    clearToEndOfLine();
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\x1b[2J\x1b[0K");
}

namespace {

// What the screen routines write with the character set chosen by the flags.
template <typename Write>
std::string writtenIn(int utf8, int ascii, int xboard, Write write) {
    // The flags are globals that steer the screen routines, so they are put back after the
    // capture. Otherwise later tests in the same process would draw in the character set left
    // behind here.
    const int savedUtf8 = bUtf8Console, savedXBoard = bXBoard, savedAscii = bAsciiBoard;
    bUtf8Console = utf8;
    bAsciiBoard = ascii;
    bXBoard = xboard;
    testing::internal::CaptureStdout();
    write();
    std::fflush(stdout);
    const std::string written = testing::internal::GetCapturedStdout();
    bUtf8Console = savedUtf8;
    bXBoard = savedXBoard;
    bAsciiBoard = savedAscii;
    return written;
}

}  // namespace

// Text longer than the encoder's pieces comes out whole, each character in
// its UTF-8 form (the frame's line is three bytes, the umlaut two).
TEST(ConsoleCharset, LongTextIsWrittenWholeInUtf8) {
    std::string text;
    // The three kinds of character take turns, 100 of each. The 300 bytes of input become 100 * (3
    // + 2 + 1) = 600 bytes of output, and the mixed lengths let a multi-byte character fall at the
    // end of a piece.
    for (int i = 0; i < 300; ++i) text += i % 3 == 0 ? "\xC4" : i % 3 == 1 ? "\x81" : "a";
    std::string expected;
    for (int i = 0; i < 300; ++i) expected += i % 3 == 0 ? "\xE2\x94\x80" : i % 3 == 1 ? "\xC3\xBC" : "a";
    EXPECT_EQ(writtenIn(1, 0, 0, [&] { writeText(text.c_str()); }), expected);
}

// The picture of the board is kept ready in each character set; it must be
// the bytes that writing its code page 437 form as text gives.
TEST(ConsoleCharset, TheBoardsPictureIsItsTextInEachCharacterSet) {
    int board[kBoardWords];
    grundstellungAufbauen(board);
    board[squareOf(5, 4)] = -kQueen;  // a black piece on a light square too
    // The reference is the picture in code page 437. The loop below sends it through writeText
    // under the flags of the case and compares that with a direct drawing under the same flags.
    const std::string cp437 = writtenIn(0, 0, 1, [&] { brettZeichnen(board); });
    // Without this check an empty reference could match an empty drawing, and the comparisons
    // would prove nothing.
    ASSERT_NE(cp437.find("\xC9\xCD\xCD\xCD\xD1"), std::string::npos);
    struct Case {
        const char* what;
        int utf8, ascii, xboard;
    };
    // With both flags set, the comparison shows that the two ways of writing agree on a character
    // set; it does not show by itself which one they chose.
    const Case cases[] = {{"code page 437", 0, 0, 0}, {"UTF-8", 1, 0, 0}, {"ASCII", 0, 1, 0}, {"ASCII before UTF-8", 1, 1, 0}};
    for (const Case& c : cases) {
        const std::string drawn = writtenIn(c.utf8, c.ascii, c.xboard, [&] { brettZeichnen(board); });
        const std::string asText = writtenIn(c.utf8, c.ascii, c.xboard, [&] { writeText(cp437.c_str()); });
        EXPECT_EQ(drawn, asText) << c.what;
    }
}

namespace {

// The rows beside and below the board that a search writes: the side panel
// from column 36 and the rows of the message, the progress and the line.
std::string restOfScreen(const Screen& screen) {
    // An empty result means that nothing is left over. Trailing blanks are cut off, blank rows are
    // skipped, and the row number in front tells in a failure where the leftover stands. Rows 19
    // and 20 are left out because the side to move and the prompt belong there.
    std::string rest;
    for (int row = 1; row <= 18; ++row) {
        std::string part = screen.text(36, row, 45);
        while (!part.empty() && part.back() == ' ') part.pop_back();
        if (!part.empty()) rest += std::to_string(row) + ": " + part + "\n";
    }
    for (int row = 21; row <= 23; ++row)
        if (!screen.rowText(row).empty()) rest += std::to_string(row) + ": " + screen.rowText(row) + "\n";
    return rest;
}

}  // namespace

TEST(ConsoleScreen, NoRowOfAnEarlierPositionStaysAfterTheCommandsThatChangeIt) {
    const std::string dir = scratchDirectory();
    // A White-to-move position file and EPD file to load.
    runMorvik("force\ne2e4\ne7e5\n" + saveAs("w.pos") + "quit\n", "", dir);
    writeFile(dir, "w.epd", "heading\n4k3/8/8/8/8/8/8/R3K3 w\n");
    // The computer's searched reply fills the side panel, the score and the line.
    const std::string game = "easy\nsd 3\ne2e4\n";
    // The game without a further command comes first, to show that the search really fills these
    // rows. If it left them blank, the checks in the loop would pass for nothing.
    const Screen searched = consoleScreenIn(dir, game);
    ASSERT_EQ(searched.text(40, 14, 10), "Mein Zug: ");
    ASSERT_FALSE(searched.rowText(23).empty());
    struct Case {
        const char* command;
        const char* sideRow;
        const char* rank4;
    };
    // Taking back undoes the computer's reply alone, so Black is to move and e4 stays occupied;
    // "vor" plays the reply again. A loaded position counts from move 1 even if it was saved later
    // in a game. The contents of rank 4 do not depend on the reply chosen, since no first move of
    // Black reaches that rank.
    const Case cases[] = {
        {"r\x81" "ck\n", "Schwarz ist am Zug (Zug 1).", "....B..."},
        {"r\x81" "ck\nvor\n", "Wei\xE1 ist am Zug (Zug 2).", "....B..."},
        {"neu\n", "Wei\xE1 ist am Zug (Zug 1).", "........"},
        {"load\nw.pos\n", "Wei\xE1 ist am Zug (Zug 1).", "....B..."},
        {"loadepd\nw.epd\n1\n", "Wei\xE1 ist am Zug (Zug 1).", "........"},
        {"edit\nENDE\nW\n", "Wei\xE1 ist am Zug (Zug 1).", "....B..."},
    };
    for (const Case& c : cases) {
        const Screen screen = consoleScreenIn(dir, game + c.command);
        EXPECT_EQ(restOfScreen(screen), "") << c.command;
        EXPECT_EQ(screen.rowText(19), c.sideRow) << c.command;
        EXPECT_EQ(screen.brett()[4], c.rank4) << c.command;
        EXPECT_EQ(screen.rowText(20), "Ihr Zug:") << c.command;
    }
}

TEST(ConsoleScreen, AfterASetUpWithItsSideToMoveTheComputerMoves) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "b.epd", "heading\n4k3/8/8/8/8/8/8/R3K3 b\n");
    // "easy" turns off thinking in the player's time, so the computer's last search is the one for
    // its own move. The computer takes Black here without being told to, because Black is to move
    // in the loaded position.
    const Screen screen = consoleScreenIn(dir, "sd 2\neasy\nloadepd\nb.epd\n1\n");
    EXPECT_EQ(screen.text(40, 14, 10), "Mein Zug: ");
    EXPECT_EQ(screen.rowText(19), "Wei\xE1 ist am Zug (Zug 2).");
    // In force mode nobody moves for the player.
    EXPECT_EQ(consoleScreenIn(dir, "force\nloadepd\nb.epd\n1\n").rowText(19), "Schwarz ist am Zug (Zug 1).");
}

TEST(ConsoleScreen, MakebookRedrawsTheScreenAndSaysWhatItCompiled) {
    const std::string dir = scratchDirectory();
    // The two lines part at the first move, so their 3 + 2 half-moves reach five different
    // positions. That is the number the report has to name.
    writeFile(dir, "schach.boo", "!\ne2e4 e7e5 g1f3\n!\nd2d4 d7d5\n!\n");
    const Screen screen = consoleScreenIn(dir, "makebook\n");
    EXPECT_EQ(screen.rowText(21), "Buch schach.bin \x81" "bersetzt: 5 Stellungen, 0 Kollisionen, 0 abgelehnte Z\x81ge.");
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(screen.rowText(row).find("Buchzeile"), std::string::npos) << row;
        EXPECT_EQ(screen.rowText(row).find("READY"), std::string::npos) << row;
    }
    // The picture is the position the compiler left the game in.
    const SavedPosition s = positionAfter("makebook\n", "console", dir);
    ASSERT_TRUE(s.wasRead);
    std::vector<std::string> expected;
    for (int rank = 8; rank >= 1; --rank) {
        std::string line;
        for (char file = 'a'; file <= 'h'; ++file) {
            const char name[3] = {file, static_cast<char>('0' + rank), '\0'};
            const int code = s.square(name);
            // The index is the size of the piece code, 0 to 9. Some pieces have two codes that
            // share a letter: 1 and 2 are both B, 5 and 6 both T, 7 and 8 both K.
            const char letter = ".BBSLTTKKD"[code < 0 ? -code : code];
            // Negative codes are Black's and turn into small letters: -3 picks S and gives s. The
            // dot of code 0 passes through unchanged.
            line += code < 0 ? static_cast<char>(letter - 'A' + 'a') : letter;
        }
        expected.push_back(line);
    }
    EXPECT_EQ(screen.brett(), expected);
}

TEST(ConsoleScreen, QuitLeavesTheTerminalBelowThePictureWithDefaultColours) {
    const std::string out = consoleOutput("force\ne2e4\nquit\n");
    const std::string tail = "\x1b[25;1f\x1b[0m\n";
    // The sizes are unsigned. If the output were shorter than the tail, the subtraction would wrap
    // round and substr would throw instead of reporting a plain failure.
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    // The end of the input ends the program the same way.
    const std::string eof = consoleOutput("force\n");
    EXPECT_EQ(eof.substr(eof.size() - tail.size()), tail);
}

TEST(ConsoleScreen, AGameWithSearchAndPonderingFitsEightyColumns) {
    const Screen screen(consoleOutput("option ELO-Value=1600\noption ELO-Setting=1\nh2h4\ng2g3\nquit\n"));
    EXPECT_FALSE(screen.overflows());
    // The ponder line starts with the move the computer expects, in parentheses.
    const std::string line = screen.rowText(23);
    // Guards the two substr calls below. The parenthesis stands at index 8, the four characters of
    // the move at 9 to 12, and the closing parenthesis with its blank at 13.
    ASSERT_GE(line.size(), 16u) << line;
    EXPECT_EQ(line.substr(8, 1), "(") << line;
    EXPECT_EQ(line.substr(13, 2), ") ") << line;
}

TEST(ConsoleScreen, EachTestSuitePositionStartsFromACleanScreen) {
    const std::string dir = scratchDirectory();
    // Longer than a whole row of eighty columns, so the prompt would wrap into the next row if it
    // were written uncut.
    const std::string longComment(120, 'x');
    writeFile(dir, "suite.epd", "two mates in one\n6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - bm Ra8#;\n"
                   "r5k1/5ppp/8/8/8/8/5PPP/6K1 b - - bm Ra1#; c0 \"" + longComment + "\";\n");
    const std::string out = runMorvik("test\nsuite.epd\n1\n", "console", dir).output;
    // The start, then one clearing per position.
    EXPECT_EQ(countOf(out, "\x1b[2J"), 3);
    const Screen screen(out);
    EXPECT_FALSE(screen.overflows());
    // A prompt longer than the row is cut to 79 characters.
    const std::string prompt = ("Analysiere Stellung: 2, L\x94sung: - - bm Ra1#; c0 \"" + longComment).substr(0, 79);
    EXPECT_TRUE(contains(out, "\x1b[0K" + prompt + "\x1b[20;10f")) << out;
    EXPECT_EQ(screen.text(40, 14, 14), "Mein Zug: a8a1");
}
