// What the console dialogue answers to a line that did nothing, its help
// page, the check announcement and the reports of setting commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "screen.h"

namespace {

// The inputs here mostly leave out "quit", because the end of the input ends the program too. What
// Screen holds is then the state after the last line.
Screen consoleScreen(const std::string& input, const std::string& dir = "") {
    return Screen(runMorvik(input, "console", dir).output);
}

// Rank 8 comes first, with Black in small letters, in the form brett() returns.
const std::vector<std::string> kInitialPicture = {"tsldklst", "bbbbbbbb", "........", "........",
                                                 "........", "........", "BBBBBBBB", "TSLDKLST"};

}  // namespace

TEST(ConsoleReplies, EveryRefusedLineSaysWhyOnTheMessageRow) {
    struct Case {
        const char* what;
        const char* input;  // after "force"; the last line is the one answered
        const char* message;
    };
    // A message depends on the position as well as on the line, so the earlier moves in a case
    // only prepare the reason. In the pinned case the bishop on d2 stands between b4 and the king
    // on e1, and leaving for g5 would open that diagonal. The typed text is repeated as it was
    // entered, while the square named as the reason is in small letters: I2E4, but i2. Of the 26
    // letters in the long line the first 21 are kept and three dots follow.
    const Case cases[] = {
        {"check not parried", "f2f4\ne7e5\ne2e3\nd8h4\ng2g4\n", "Ung\x81ltiger Zug: g2g4 - Wei\xE1 steht im Schach."},
        {"Black in check", "e2e4\nf7f6\nd1h5\na7a6\n", "Ung\x81ltiger Zug: a7a6 - Schwarz steht im Schach."},
        {"pinned piece", "d2d4\ne7e5\nc1d2\nf8b4\nd2g5\n",
         "Ung\x81ltiger Zug: d2g5 - danach st\x81nde Wei\xE1 im Schach."},
        {"rank off the board", "e2e9\n", "Ung\x81ltiger Zug: e2e9 - e9 ist kein Feld."},
        {"file off the board", "I2E4\n", "Ung\x81ltiger Zug: I2E4 - i2 ist kein Feld."},
        {"dash between the squares", "e2-e4\n", "Ung\x81ltiger Zug: e2-e4 - Z\x81ge werden wie e2e4 geschrieben."},
        {"no move at all", "e2e2\n", "Ung\x81ltiger Zug: e2e2 - Start- und Zielfeld sind gleich."},
        {"empty square", "e3e4\n", "Ung\x81ltiger Zug: e3e4 - auf e3 steht keine wei\xE1" "e Figur."},
        {"the opponent's piece", "e2e4\ne2e3\n", "Ung\x81ltiger Zug: e2e3 - auf e2 steht keine schwarze Figur."},
        {"a knight's wrong step", "g1g3\n", "Ung\x81ltiger Zug: g1g3 - der Springer auf g1 zieht nicht so."},
        {"castling through pieces", "e1g1\n", "Ung\x81ltiger Zug: e1g1 - die Rochade ist nicht m\x94glich."},
        {"castling word", "O-O-O\n", "Ung\x81ltiger Zug: O-O-O - die Rochade ist nicht m\x94glich."},
        {"unknown word", "hallo\n", "Unbekannte Eingabe: hallo - hilfe zeigt die Befehle."},
        {"a long unknown line is cut", "abcdefghijklmnopqrstuvwxyz\n",
         "Unbekannte Eingabe: abcdefghijklmnopqrstu... - hilfe zeigt die Befehle."},
        {"a command in the wrong case", "Neu\n", "Unbekannte Eingabe: Neu - hilfe zeigt die Befehle."},
        {"an empty line", "\n", ""},
        {"a command is no unknown word", "neu\n", ""},
    };
    for (const Case& c : cases) {
        // "force" keeps the computer from answering, so the input supplies the moves of both
        // sides. A new run for each case rules out a message left over from the one before.
        const Screen screen = consoleScreen(std::string("force\n") + c.input);
        EXPECT_EQ(screen.rowText(21), c.message) << c.what;
        EXPECT_FALSE(screen.overflows()) << c.what;
    }
}

TEST(ConsoleReplies, ARefusedLineKeepsTheBoardAndTheNextMoveIsPlayed) {
    // Two refused lines in a row, one an unknown word and one a bad square, must leave the
    // starting position as it was.
    EXPECT_EQ(consoleScreen("force\nhallo\ne2e9\n").brett(), kInitialPicture);
    const Screen screen = consoleScreen("force\nhallo\ne2e4\n");
    // The accepted move also clears the message that "hallo" had left on row 21.
    EXPECT_EQ(screen.rowText(21), "");
    EXPECT_EQ(screen.brett()[4], "....B...");
}

TEST(ConsoleReplies, XBoardModeGetsNoConsoleAnswer) {
    // No "console" argument is passed here. The input mixes refused lines with "vor" and "easy",
    // which do get an answer on the message row in console mode. The search for the escape
    // character further down also covers cursor and colour sequences.
    const std::string out = afterStartReport(runMorvik("hallo\ne2e9\nvor\neasy\nquit\n").output);
    EXPECT_EQ(out.find("Unbekannte"), std::string::npos) << out;
    EXPECT_EQ(out.find("Ung\x81ltiger"), std::string::npos) << out;
    EXPECT_EQ(out.find("\x1b["), std::string::npos) << out;
}

TEST(ConsoleReplies, CheckIsAnnouncedToTheSideToMove) {
    // Black is in check after Qh5+; the announcement stands until the next line.
    EXPECT_EQ(consoleScreen("force\ne2e4\nf7f6\nd1h5\n").rowText(21), "Schach!");
    // The pawn on g6 stands between the queen on h5 and the king on e8. The check is over, and the
    // row has to be empty again.
    EXPECT_EQ(consoleScreen("force\ne2e4\nf7f6\nd1h5\ng7g6\n").rowText(21), "");
    // The computer's checking move is announced to the player too: after
    // 1. f3 e5 2. g4 its only sensible move mates, and a mate says "Matt!" instead.
    EXPECT_EQ(consoleScreen("force\nf2f3\ne7e5\ng2g4\nzieh\n").rowText(21), "Matt! Schwarz gewinnt.");
}

TEST(ConsoleReplies, HelpShowsEveryCommandAndGivesTheGameBack) {
    for (const char* word : {"hilfe", "help", "?"}) {
        const std::string out = runMorvik(std::string("force\ne2e4\n") + word + "\n", "console").output;
        // The input ends at the help page's pause: the last screen is the page.
        const Screen page(out);
        EXPECT_EQ(page.rowText(1).substr(0, 8), "Befehle ") << word;
        EXPECT_FALSE(page.overflows()) << word;
        std::string all;
        // Gathers the page into one text, so a command may move to another row of the help page
        // without breaking the test. What counts is that it is listed somewhere.
        for (int row = 1; row <= 24; ++row) all += page.rowText(row) + "\n";
        for (const char* command : {"neu", "zieh", "force", "white, black", "r\x81" "ck, rueck, undo", "vor", "edit",
                                    "save, load", "loadepd", "level", "st N, sd N", "wert, hung", "hash", "hard, easy",
                                    "option ELO-Value=N", "bt, test", "makebook", "quit"})
            EXPECT_NE(all.find(command), std::string::npos) << word << ": " << command;
    }
    // A line after the page brings the board of the game back, and the game goes on.
    const std::string dir = scratchDirectory();
    // The empty line after "hilfe" ends the pause. It is used up by the page and does not reach
    // the game as input.
    const Screen back = consoleScreen("force\ne2e4\nhilfe\n\n", dir);
    EXPECT_EQ(back.rowText(1).find("Befehle"), std::string::npos);
    EXPECT_EQ(back.brett()[4], "....B...");
    // The expected value is -1, a black pawn that has moved. An unmoved pawn has the code 2,
    // negative for Black, and loses one when it leaves its starting square. This shows that e7e5
    // was really played after the help page and not just drawn.
    EXPECT_EQ(positionAfter("force\ne2e4\nhilfe\n\ne7e5\n", "console").square("e5"), -2 + 1);
}

TEST(ConsoleReplies, SettingCommandsSayWhatTheyDid) {
    struct Case {
        const char* input;  // after "force"
        const char* message;
    };
    // When a case has several lines, the message belongs to the last one: the second "vor" finds
    // nothing left, since the first has already replayed e2e4. The strength is limited once
    // ELO-Setting is 1 and the value lies in 1100 to 2200, and the two options may come in either
    // order. A value of 1600 alone is merely remembered, and 900 with the setting on leaves full
    // strength.
    const Case cases[] = {
        {"vor\n", "vor: kein zur\x81" "ckgenommener Halbzug."},
        {"e2e4\nr\x81" "ck\nvor\nvor\n", "vor: kein zur\x81" "ckgenommener Halbzug."},
        {"r\x81" "ck\n", "Kein Halbzug zum Zur\x81" "cknehmen."},
        {"remove\n", "Kein Halbzug zum Zur\x81" "cknehmen."},
        {"e2e4\nrueck\n", ""},
        {"easy\n", "Denken in der Zeit des Gegners: aus."},
        {"easy\nhard\n", "Denken in der Zeit des Gegners: an."},
        {"option ELO-Value=1600\noption ELO-Setting=1\n", "Spielst\x84rke: 1600 ELO."},
        {"option ELO-Setting=1\noption ELO-Value=1300\n", "Spielst\x84rke: 1300 ELO."},
        {"option ELO-Value=1600\n", "ELO-Wert 1600 gemerkt; option ELO-Setting=1 begrenzt die Spielst\x84rke."},
        {"option ELO-Value=900\noption ELO-Setting=1\n", "Volle Spielst\x84rke: ELO-Wert 900 liegt nicht in 1100-2200."},
        {"option ELO-Setting=1\noption ELO-Setting=0\n", "Volle Spielst\x84rke."},
        {"option Ponder=1\n", "Unbekannte Option: Ponder=1 - nur ELO-Value=N und ELO-Setting=0/1."},
    };
    for (const Case& c : cases) {
        // Starts from a new game each time, so a setting such as "easy" or an ELO value does not
        // carry over into the next case.
        const Screen screen = consoleScreen(std::string("force\n") + c.input);
        EXPECT_EQ(screen.rowText(21), c.message) << c.input;
    }
    // "rueck" takes the move back as "rück" does.
    samePositionAfter("force\ne2e4\nrueck\n", "force\n", "console");
}
