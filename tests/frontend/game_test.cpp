// New game, take-back to a stored entry, and the game-end announcements.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/fen.h"
#include "board/gamerecord.h"
#include "board/notation.h"
#include "frontend/game.h"
#include "frontend/options.h"
#include "frontend/setup.h"
#include "harness.h"
#include "screen.h"
#include "hash/keys.h"
#include "inprocess.h"

namespace {

class GameEnd : public ::testing::Test {
protected:
    void SetUp() override { startInProcess(true); }

    // Sets up a position as the set-up commands do.
    void placeFen(const char* fen) {
        int doubleStep = 0;
        const char* error = nullptr;
        ASSERT_TRUE(fenLesen(fen, brett, &doubleStep, &error)) << error;
        newPositionStep(brett);
    }

    // Plays one half-move as the command loop and the main loop do and
    // returns what the game-end test wrote after it.
    std::string play(const char* move) {
        const int code = zugAusNotation(move);
        EXPECT_NE(code, 0) << move;
        partieZugAusfuehren(brett, code, 0);
        testing::internal::CaptureStdout();
        spielendePruefen();
        ++spielzugnr;
        return testing::internal::GetCapturedStdout();
    }

    // The announcements after every half-move of `moves`.
    std::vector<std::string> play(const std::vector<const char*>& moves) {
        std::vector<std::string> out;
        for (const char* m : moves) out.push_back(play(m));
        return out;
    }
};

const char* const kRepetition = "Game is drawn by 3-fold repetition.\n1/2-1/2 {Draw by repetition}\n";
const char* const kBareKings = "Game is drawn, insufficient material.\n1/2-1/2 {Insufficient material}\n";
const char* const kFifty = "Game is drawn by 50-move rule.\n1/2-1/2 {Drawn by 50-move rule}\n";

}  // namespace

TEST_F(GameEnd, RepetitionIsAnnouncedAtTheThirdOccurrenceOnly) {
    const std::vector<std::string> out =
        play({"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"});
    for (int i = 0; i < 7; ++i) EXPECT_EQ(out[i], "") << "half-move " << i + 1;
    EXPECT_EQ(out[7], kRepetition);
}

TEST_F(GameEnd, RepetitionCountsFromASetUpPosition) {
    placeFen("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    const std::vector<std::string> out =
        play({"a1a2", "e8d8", "a2a1", "d8e8", "a1a2", "e8d8", "a2a1", "d8e8"});
    EXPECT_EQ(out[3], "");
    EXPECT_EQ(out[7], kRepetition);
}

TEST_F(GameEnd, BareKingsAreADrawButKingAndKnightAreNot) {
    placeFen("4k3/8/8/8/8/8/4q3/4K3 w - - 0 1");
    EXPECT_EQ(play("e1e2"), kBareKings);
    placeFen("4k3/8/8/8/8/8/4q3/4K1N1 w - - 0 1");
    EXPECT_EQ(play("e1e2"), "");
}

TEST_F(GameEnd, FiftyMoveRuleComesFirstAndAlone) {
    struct Case {
        const char* fen;
        std::vector<const char*> moves;
    };
    // Bare kings would also be announced; the 50-move line stands alone.
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", {"a1a2", "e8d8", "a2a3"}},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", {"e1d1", "e8d8", "d1e1"}},
    };
    for (const Case& c : cases) {
        placeFen(c.fen);
        play(c.moves[0]);
        spielliste[0][kHalfMoveClock] = 98;
        EXPECT_NE(play(c.moves[1]), kFifty);
        EXPECT_EQ(play(c.moves[2]), kFifty) << c.fen;
    }
}

// A mate by the move that completes fifty moves stands: no draw is claimed.
// A check that is no mate at the same moment still draws.
TEST_F(GameEnd, AMateOnTheHundredthHalfMoveIsNoFiftyMoveDraw) {
    struct Case {
        const char* fen;
        std::vector<const char*> moves;
        const char* expected;
    };
    const Case cases[] = {
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", {"d1d2", "g8h8", "d2d8"}, ""},
        {"3r3k/8/8/8/8/8/5PPP/6K1 b - - 0 1", {"d8d7", "g1h1", "d7d1"}, ""},
        {"6k1/5pp1/8/8/8/8/5PPP/3R2K1 w - - 0 1", {"d1d2", "g8h8", "d2d8"}, kFifty},  // Kh7 escapes
    };
    for (const Case& c : cases) {
        placeFen(c.fen);
        play(c.moves[0]);
        spielliste[0][kHalfMoveClock] = 98;
        EXPECT_EQ(play(c.moves[1]), "") << c.fen;
        EXPECT_EQ(play(c.moves[2]), c.expected) << c.fen;
    }
}

TEST_F(GameEnd, TheConsoleDialogueGetsNoXBoardLines) {
    placeFen("4k3/8/8/8/8/8/4q3/4K3 w - - 0 1");
    bXBoard = 0;
    const std::string out = play("e1e2");
    EXPECT_EQ(out.find("1/2-1/2"), std::string::npos) << out;
    EXPECT_NE(out.find("Remis"), std::string::npos) << out;
}

TEST_F(GameEnd, ResignationAfterFourLosingComputerMoves) {
    struct Case {
        const char* what;
        int scores[4];  // entries n-1, n-3, n-5, n-7
        int computerWhite, canResign, xboard;
        const char* expected;
    };
    const Case cases[] = {
        {"four losing scores, Black", {-801, -900, -1200, -850}, 0, 1, 1, "Black resigns.\n1-0 {Black resigns}\n"},
        {"four losing scores, White", {-801, -900, -1200, -850}, 1, 1, 1, "White resigns.\n0-1 {White resigns}\n"},
        {"one score at the threshold", {-801, -800, -1200, -850}, 0, 1, 1, ""},
        {"being mated never resigns", {-9000, -900, -1200, -850}, 0, 1, 1, ""},
        {"resigning switched off", {-801, -900, -1200, -850}, 0, 0, 1, ""},
        {"console dialogue", {-801, -900, -1200, -850}, 0, 1, 0, ""},
    };
    for (const Case& c : cases) {
        spielzugnr = 9;
        // Distinct positions: no repetition interferes.
        for (int e = 0; e <= spielzugnr; ++e) spielliste[e][kRepKeyLow] = e + 1;
        for (int k = 0; k < 4; ++k) spielliste[spielzugnr - 1 - 2 * k][kMoveScore] = c.scores[k];
        computerSpieltWeiss = c.computerWhite;
        bCanResign = c.canResign;
        bXBoard = c.xboard;
        testing::internal::CaptureStdout();
        spielendePruefen();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.expected) << c.what;
    }
}

TEST_F(GameEnd, NewGameStoresTheStartInEntryZero) {
    play({"e2e4", "e7e5"});
    testing::internal::CaptureStdout();
    neuesSpiel(brett);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "kibitz Hello from Morvik V0.5.14a experimental!\n");
    EXPECT_EQ(spielzugnr, 1);
    EXPECT_EQ(wiederholungsSchluessel(0), hashbd);
    EXPECT_EQ(spielliste[0][kSquaresFirst + 52], kPawnUnmoved);
    // Restoring entry 0 gives the starting position with its keys back.
    int start[kBoardWords];
    std::memcpy(start, brett, sizeof start);
    const std::uint64_t key = hashkey;
    play("e2e4");
    spielzugnr = 0;
    stellungZurueckholen(brett);
    EXPECT_EQ(0, std::memcmp(start, brett, sizeof start));
    EXPECT_EQ(hashkey, key);
}

TEST(GameProgram, RepetitionThroughTheProgramAndNotInTheConsole) {
    const std::string dance = "g1f3\ng8f6\nf3g1\nf6g8\n";
    const std::string xboard = afterStartReport(runMorvik("force\n" + dance + "time 100\n" + dance + "quit\n").output);
    EXPECT_EQ(xboard, std::string("\nNew time: 10\n\n") + kRepetition + "quit\n");
    const std::string console = runMorvik("force\n" + dance + dance + "quit\n", "console").output;
    EXPECT_EQ(console.find("Game is drawn"), std::string::npos);
}

TEST(GameProgram, BareKingsThroughTheXBoardEditor) {
    const std::string out =
        afterStartReport(runMorvik("force\nedit\n#\nKe1\nc\nKe8\nQe2\n.\ne1e2\nquit\n").output);
    EXPECT_NE(out.find(std::string("Enter position:\n\n") + kBareKings + "quit\n"), std::string::npos) << out;
}

TEST(GameProgram, FiftyMoveRuleAfterTheHundredthCountedHalfMove) {
    // The first half-move counts 0, so the counter reaches 100 with half-move 101.
    const char* const dance[4] = {"g1f3\n", "g8f6\n", "f3g1\n", "f6g8\n"};
    std::string input = "force\n";
    for (int i = 0; i < 100; ++i) input += dance[i % 4];
    input += std::string("time 100\n") + dance[0] + "quit\n";
    const std::string out = afterStartReport(runMorvik(input).output);
    // Half-move 100 still announces the repetition; half-move 101 only the 50-move rule.
    const std::string tail = std::string(kRepetition) + "\nNew time: 10\n\n" + kFifty + "quit\n";
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

// The program mates with the half-move that completes fifty moves: it
// announces the mate and claims no draw.
TEST(GameProgram, TheProgramsMateOnTheHundredthHalfMoveStands) {
    std::string input = "force\nedit\n#\nKg1\nRd1\nPf2\nPg2\nPh2\nc\nKg8\nPf7\nPg7\nPh7\n.\n";
    for (int i = 0; i < 24; ++i) input += "g1f1\ng8h8\nf1g1\nh8g8\n";
    // Half-moves 97 to 100 reach a position that has not stood before.
    input += "g1h1\ng8h8\nd1d2\nh8g8\ngo\nquit\n";
    const std::string out = afterStartReport(runMorvik(input).output);
    const std::size_t mate = out.find("1-0 {White mates}\n");
    ASSERT_NE(mate, std::string::npos) << out;
    EXPECT_NE(out.rfind(". ... d2d8\n", mate), std::string::npos) << out;
    EXPECT_EQ(out.find("1/2-1/2 {Drawn by 50-move rule}", mate), std::string::npos) << out;
}

TEST(GameProgram, TheConsoleShowsTheEndOfTheGameOnTheMessageRow) {
    const std::string dance = "g1f3\ng8f6\nf3g1\nf6g8\n";
    std::string fifty;
    for (int i = 0; i < 25; ++i) fifty += dance;
    // An editor set-up: two kings and what stands beside them, White to move.
    const auto setUpInput = [](const std::string& pieces) { return "edit\nLEER\n" + pieces + "ENDE\nW\n"; };
    struct Case {
        const char* what;
        std::string input;  // after "force"; the input ends without "quit", so the last row stays
        const char* message;
    };
    const Case cases[] = {
        {"fool's mate", "f2f3\ne7e5\ng2g4\nd8h4\n", "Matt! Schwarz gewinnt."},
        {"scholar's mate", "e2e4\ne7e5\nd1h5\nb8c6\nf1c4\ng8f6\nh5f7\n", "Matt! Wei\xE1 gewinnt."},
        {"stalemate", setUpInput("WKF7\nWDG5\nSKH8\n") + "g5g6\n", "Patt: Schwarz kann nicht ziehen. Remis."},
        {"repetition", dance + dance, "Remis: dieselbe Stellung zum dritten Mal."},
        {"fifty moves", fifty + "g1f3\n", "Remis: 50 Z\x81ge ohne Bauernzug und ohne Schlagen."},
        {"bare kings", setUpInput("WKE1\nSKE8\nSDE2\n") + "e1e2\n", "Remis: nur noch die beiden K\x94nige."},
        // Black's only move is the en passant capture of the pawn just moved.
        {"stalemate but for en passant", setUpInput("WKC7\nWSB5\nWBD3\nWBE2\nSKA8\nSBD4\n") + "e2e4\n", ""},
        {"a move before the third time", dance + "g1f3\ng8f6\nf3g1\n", ""},
        {"a check that is no mate", "e2e4\nf7f6\nd1h5\n", "Schach!"},
    };
    for (const Case& c : cases) {
        const std::string out = runMorvik("force\n" + c.input, "console").output;
        EXPECT_EQ(Screen(out).rowText(21), c.message) << c.what;
        EXPECT_EQ(out.find("1/2-1/2"), std::string::npos) << c.what;
    }
    // The message stands until the player's next line.
    const std::string later = runMorvik("force\nf2f3\ne7e5\ng2g4\nd8h4\nneu\n", "console").output;
    EXPECT_EQ(Screen(later).rowText(21), "");
}

TEST_F(GameEnd, MaterialOnEitherSideIsNoBareKingsDraw) {
    // Black's knight takes the last White piece: White has a bare king, Black not.
    placeFen("4k3/8/8/8/5n2/8/4Q3/4K3 b - - 0 1");
    EXPECT_EQ(play("f4e2"), "");
    // White's knight takes the last Black piece.
    placeFen("4k3/4q3/8/5N2/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(play("f5e7"), "");
}

TEST_F(GameEnd, ALatestScoreOfMinus8999StillResigns) {
    // -8999 is the last score that is not a mate against the computer.
    spielzugnr = 9;
    for (int e = 0; e <= spielzugnr; ++e) spielliste[e][kRepKeyLow] = e + 1;
    const int scores[4] = {-8999, -900, -1200, -850};  // entries n-1, n-3, n-5, n-7
    for (int k = 0; k < 4; ++k) spielliste[spielzugnr - 1 - 2 * k][kMoveScore] = scores[k];
    computerSpieltWeiss = 0;
    testing::internal::CaptureStdout();
    spielendePruefen();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Black resigns.\n1-0 {Black resigns}\n");
}
