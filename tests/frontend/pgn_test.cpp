// The console's PGN files: the game written in SAN, and a PGN game read
// back into the game record.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "process.h"
#include "screen.h"

namespace {

// A game from the start with en passant, both castlings, a knight move that
// needs its file, checks and a capture by the king; still going on.
const char* const kGameA =
    "e2e4\nd7d5\ne4e5\nf7f5\ne5f6\ng8f6\ng1f3\nb8c6\nf1c4\ne7e6\ne1g1\nf8d6\nb1c3\ne8g8\nc3b5\na7a6\nb5d4\n"
    "d6h2\ng1h2\nf6g4\nh2g1\nd8h4\n";
// Its movetext, checked move by move against an independent move generator.
const char* const kMovesA =
    "1. e4 d5 2. e5 f5 3. exf6 Nxf6 4. Nf3 Nc6 5. Bc4 e6 6. O-O Bd6 7. Nc3 O-O\n"
    "8. Nb5 a6 9. Nbd4 Bxh2+ 10. Kxh2 Ng4+ 11. Kg1 Qh4 *\n";

// A set-up position, Black to move: an under-promotion, a rook move that
// needs its rank, and mate.
const char* const kGameB = "edit\nLEER\nSKH8\nSBG7\nSBH7\nWTA5\nSBB2\nWTA1\nWKG1\nENDE\nS\nb2b1n\na5a4\nb1c3\na4a8\n";
const char* const kMovesB = "1... b1=N 2. R5a4 Nc3 3. Ra8# 1-0\n";

// The file without its date line, which holds the day of the run.
std::string withoutDate(const std::string& pgn) {
    const std::size_t at = pgn.find("[Date \"");
    if (at == std::string::npos) return pgn;
    return pgn.substr(0, at) + pgn.substr(pgn.find('\n', at) + 1);
}

// The tags of a game played in force mode: nobody knows who played.
std::string tagsFor(const char* result) {
    return std::string("[Event \"Morvik-Partie\"]\n[Site \"?\"]\n[Round \"-\"]\n[White \"?\"]\n[Black \"?\"]\n"
                       "[Result \"") + result + "\"]\n";
}

Screen consoleScreen(const std::string& input, const std::string& dir) {
    return Screen(runMorvik(input, "console", dir).output);
}

}  // namespace

TEST(PgnFile, TheGameIsWrittenInSanWithTheSevenTags) {
    const std::string dir = scratchDirectory();
    const Screen screen = consoleScreen(std::string("force\n") + kGameA + "pgn a.pgn\n", dir);
    EXPECT_EQ(screen.rowText(21), "Partie in a.pgn gesichert.");
    const std::string a = readFile(dir, "a.pgn");
    EXPECT_EQ(withoutDate(a), tagsFor("*") + "\n" + kMovesA + "\n");
    const std::size_t date = a.find("[Date \"");
    ASSERT_NE(date, std::string::npos);
    EXPECT_EQ(a.substr(date + 7 + 4, 1), ".");
    EXPECT_EQ(a.substr(date + 7 + 10, 3), "\"]\n");

    consoleScreen(std::string("force\n") + kGameB + "pgn b.pgn\n", dir);
    EXPECT_EQ(withoutDate(readFile(dir, "b.pgn")),
              tagsFor("1-0") + "[SetUp \"1\"]\n[FEN \"7k/6pp/8/R7/8/8/1p6/R5K1 b - - 0 1\"]\n\n" + kMovesB + "\n");
    // Against the computer the names say who played which side.
    consoleScreen("easy\nsd 1\ne2e4\npgn c.pgn\n", dir);
    const std::string c = readFile(dir, "c.pgn");
    EXPECT_NE(c.find("[White \"Spieler\"]\n[Black \"Morvik\"]\n"), std::string::npos) << c;
    consoleScreen("easy\nsd 1\nzieh\npgn d.pgn\n", dir);
    const std::string d = readFile(dir, "d.pgn");
    EXPECT_NE(d.find("[White \"Morvik\"]\n[Black \"Spieler\"]\n"), std::string::npos) << d;
}

// A search that plays no move (a hint, analysis) after a take-back leaves the
// game's moves in the record: played forward again, the game is the same.
TEST(PgnFile, SearchesThatPlayNoMoveLeaveTheTakenBackMoves) {
    const std::string dir = scratchDirectory();
    const std::string game = tagsFor("*") + "\n1. e4 e5 *\n\n";
    runMorvik("force\ne2e4\ne7e5\nundo\nundo\nhint\nvor\nvor\npgn a.pgn\nquit\n", "", dir);
    EXPECT_EQ(withoutDate(readFile(dir, "a.pgn")), game);

    // The analysis ends only after it has searched.
    RunningProgram p(dir);
    p.send("xboard\nforce\ne2e4\ne7e5\nundo\nundo\npost\nanalyze\n");
    ASSERT_TRUE(p.waitFor("\n  3 ", 20)) << p.output();  // a thinking line of depth 3
    p.send("exit\nvor\nvor\npgn b.pgn\nquit\n");
    EXPECT_EQ(p.waitForEnd(20), 0);
    EXPECT_EQ(withoutDate(readFile(dir, "b.pgn")), game);
}

// A loaded game that ends in mate with the computer to move gets no move of
// its own: the record stays the game, and writing it gives the game back.
TEST(PgnFile, ALoadedMateWithTheComputerToMoveIsWrittenBackWhole) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "matt.pgn", "[Event \"x\"]\n\n1. e4 f6 2. d4 g5 3. Qh5# 1-0\n");
    const ProgramRun run = runMorvik("pgnload matt.pgn\npgn b.pgn\nquit\n", "console", dir);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(withoutDate(readFile(dir, "b.pgn")),
              "[Event \"Morvik-Partie\"]\n[Site \"?\"]\n[Round \"-\"]\n[White \"Spieler\"]\n[Black \"Morvik\"]\n"
              "[Result \"1-0\"]\n\n1. e4 f6 2. d4 g5 3. Qh5# 1-0\n\n");
}

TEST(PgnFile, ALoadedGameIsTheCurrentGameWithItsRecord) {
    const std::string dir = scratchDirectory();
    // Another program's way of writing game A: glued move numbers, "0-0",
    // annotations, a comment, a variation, a NAG and an escaped line.
    writeFile(dir, "fremd.pgn",
                   "% written by hand\n[Event \"Test\"]\n[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n\n"
                   "1.e4 d5 2.e5 f5 3.exf6 e.p. Nxf6 {the knight takes back} 4.Nf3 Nc6 5.Bc4 (5.Bb5 a6) e6 6.0-0 Bd6 "
                   "7.Nc3 0-0 8.Nb5 a6! 9.Nbd4 $1 Bxh2+ 10.Kxh2 Ng4+ 11.Kg1 Qh4 *\n\n[Event \"Next\"]\n\n1. d4 *\n");
    const std::string laden = "force\npgnload " + dir + "/fremd.pgn\n";
    samePositionAfter(laden, std::string("force\n") + kGameA, "console");
    // Every move is in the game record: take-back walks back to the start.
    std::string takenBack;
    for (int i = 0; i < 22; ++i) takenBack += "r\x81" "ck\n";
    samePositionAfter(laden + takenBack, "force\n", "console");
    samePositionAfter(laden + "r\x81" "ck\nr\x81" "ck\nvor\n",
                    std::string("force\n") + kGameA + "r\x81" "ck\n", "console");
    const Screen screen = consoleScreen("force\npgnload fremd.pgn\n", dir);
    EXPECT_EQ(screen.rowText(21), "Partie aus fremd.pgn geladen: 22 Halbz\x81ge.");
    EXPECT_EQ(screen.rowText(19), "Wei\xE1 ist am Zug (Zug 12).");

    // What the program writes it reads back, set-up position included.
    for (const char* game : {kGameA, kGameB}) {
        const std::string d = scratchDirectory();
        runMorvik(std::string("force\n") + game + "pgn x.pgn\nquit\n", "console", d);
        runMorvik("force\npgnload x.pgn\npgn y.pgn\nquit\n", "console", d);
        EXPECT_EQ(withoutDate(readFile(d, "y.pgn")), withoutDate(readFile(d, "x.pgn")));
        samePositionAfter("force\npgnload " + d + "/x.pgn\n", std::string("force\n") + game, "console");
    }
}

// A position set up by XBoard's "setboard" starts the game at the second
// entry of the record; the first holds only the double step before it, which
// was once written as the game's first move (found by fuzz_befehle), and is
// the FEN's en-passant square, which was once left out, so that a first move
// capturing en passant could not be read back. "go" in a mated position
// leaves no move behind either. What is written is read back whole.
TEST(PgnFile, AGameFromASetboardPositionStartsAtThatPosition) {
    struct Case {
        const char* lines;
        const char* fen;
        const char* movetext;
    };
    const Case cases[] = {
        {"setboard 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1\n", "7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "1-0"},
        {"setboard 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1\ngo\n", "7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "1-0"},
        {"setboard 7k/8/6K1/8/3pP3/8/8/6Q1 b - e3 0 1\nd4e3\ng1a1\n", "7k/8/6K1/8/3pP3/8/8/6Q1 b - e3 0 1",
         "1... dxe3 2. Qa1+ *"},
        {"setboard 7k/8/6K1/8/3pP3/8/8/6Q1 b - e3 0 1\n", "7k/8/6K1/8/3pP3/8/8/6Q1 b - e3 0 1", "*"},
        {"setboard rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3\ne5f6\ne7f6\n",
         "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 1", "1. exf6 exf6 *"},
        {"setboard 7k/8/6K1/8/4P3/8/8/6Q1 b - - 0 1\nh8g8\n", "7k/8/6K1/8/4P3/8/8/6Q1 b - - 0 1", "1... Kg8 *"},
        {"setboard 4k3/8/8/8/8/8/8/4K2R w K - 0 1\ne1g1\ne8d7\n", "4k3/8/8/8/8/8/8/4K2R w K - 0 1",
         "1. O-O Kd7 *"},
    };
    for (const Case& c : cases) {
        const std::string dir = scratchDirectory();
        const ProgramRun programRun = runMorvik(std::string("xboard\nnew\nforce\n") + c.lines + "pgn s.pgn\nquit\n",
                                               "", dir);
        ASSERT_EQ(programRun.exitCode, 0) << c.lines;
        const std::string pgn = readFile(dir, "s.pgn");
        EXPECT_NE(pgn.find(std::string("[FEN \"") + c.fen + "\"]\n\n" + c.movetext + "\n"), std::string::npos)
            << c.lines << pgn;
        // Read back in force mode, where nobody is named: the same tags from the result on.
        runMorvik("force\npgnload s.pgn\npgn t.pgn\nquit\n", "console", dir);
        const std::string again = readFile(dir, "t.pgn");
        EXPECT_EQ(again.substr(again.find("[Result")), pgn.substr(pgn.find("[Result"))) << c.lines;
        samePositionAfter("force\npgnload " + dir + "/s.pgn\n", std::string("xboard\nnew\nforce\n") + c.lines, "");
    }
}

TEST(PgnFile, AFileNoProgramCanReadIsRefusedAndTheGameStays) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "binaer.pgn", std::string("[Event \"x\"]\n\0\x01\x02", 15));
    writeFile(dir, "text.pgn", "Hallo Welt, das ist kein Schach.\n");
    writeFile(dir, "leer.pgn", "\n\n");
    writeFile(dir, "kopf.pgn", "[Event \"offen\n1. e4 *\n");
    writeFile(dir, "illegal.pgn", "[Event \"x\"]\n\n1. e4 e5 2. Ke3 *\n");
    writeFile(dir, "mehrdeutig.pgn", "[Event \"x\"]\n\n1. d4 d5 2. Nf3 Nf6 3. Nd2 *\n");
    writeFile(dir, "kommentar.pgn", "[Event \"x\"]\n\n1. e4 {offen e5 *\n");
    writeFile(dir, "fen.pgn", "[SetUp \"1\"]\n[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n\n*\n");
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"pgnload fehlt.pgn", "Die Datei fehlt.pgn fehlt oder kann nicht gelesen werden."},
        {"pgnload binaer.pgn", "Keine PGN-Datei: binaer.pgn ist keine Textdatei."},
        {"pgnload text.pgn", "Keine PGN-Datei: text.pgn enth\x84lt keine Partie."},
        {"pgnload leer.pgn", "Keine PGN-Datei: leer.pgn enth\x84lt keine Partie."},
        {"pgnload kopf.pgn", "PGN kopf.pgn, Zeile 1: die Kopfzeile ist kein [Name \"Wert\"]."},
        {"pgnload illegal.pgn", "PGN illegal.pgn, Zeile 3: 2. Ke3 ist hier kein m\x94glicher Zug."},
        {"pgnload mehrdeutig.pgn", "PGN mehrdeutig.pgn, Zeile 3: 3. Nd2 ist hier mehrdeutig."},
        {"pgnload kommentar.pgn", "PGN kommentar.pgn, Zeile 3: ein Kommentar { endet nicht."},
        {"pgnload fen.pgn", "PGN fen.pgn, die FEN-Stellung ist nicht lesbar."},
        {"pgnload", "pgnload DATEI l\x84" "dt eine PGN-Partie: der Dateiname fehlt."},
        {"pgn", "pgn DATEI sichert die Partie als PGN: der Dateiname fehlt."},
        {"pgn keinverzeichnis/x.pgn", "Die Datei keinverzeichnis/x.pgn kann nicht angelegt werden."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(consoleScreen(std::string("force\ne2e4\ne7e5\n") + c.line + "\n", dir).rowText(21), c.message)
            << c.line;
        // Nothing of the game is lost: the position stays, and so does its
        // record, from which "rück" takes back 1... e5.
        const SavedPosition s =
            positionAfter(std::string("force\ne2e4\ne7e5\n") + c.line + "\nr\x81" "ck\n", "console", dir);
        ASSERT_TRUE(s.wasRead) << c.line;
        EXPECT_EQ(s.square("e4"), 1) << c.line;
        EXPECT_EQ(s.square("e7"), -2) << c.line;
        EXPECT_EQ(s.sideToMove(), -1) << c.line;
    }
}
