// The node search and the computer's move on small positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "board/gamerecord.h"
#include "board/notation.h"
#include "board/scores.h"
#include "hash/ttable.h"
#include "search/alphabeta.h"
#include "search/pruning.h"
#include "tests/search/searchfixture.h"

namespace {

// Runs the computer's move and returns what it wrote to standard output.
std::string computerMoveOutput() {
    testing::internal::CaptureStdout();
    computerZug();
    return testing::internal::GetCapturedStdout();
}

bool hasLine(const std::string& out, const std::string& line) {
    return out.find("\n" + line + "\n") != std::string::npos || out.rfind(line + "\n", 0) == 0;
}

using Search = SearchTest;

TEST_F(Search, MateInOneIsPlayedAnnouncedAndResulted) {
    struct Case {
        const char* fen;
        const char* move;
        const char* result;
    };
    const Case cases[] = {
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "d1d8", "1-0 {White mates}"},
        {"3r2k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1", "d8d1", "0-1 {Black mates}"},
    };
    for (const Case& c : cases) {
        position(c.fen);
        const std::string out = computerMoveOutput();
        EXPECT_EQ(wert, 9998) << c.fen;
        EXPECT_TRUE(hasLine(out, std::string("1. ... ") + c.move)) << out;
        EXPECT_TRUE(hasLine(out, c.result)) << out;
        EXPECT_TRUE(out.find("tellics whisper depth: ") != std::string::npos) << out;
        EXPECT_TRUE(out.find(", score: +99.98\n") != std::string::npos) << out;
        EXPECT_EQ(spielliste[spielzugnr - 1][kPlayedMove], mv(c.move));
        EXPECT_EQ(spielliste[spielzugnr - 1][kMoveScore], 9998);
    }
}

TEST_F(Search, MateInTwoScores9996WithoutAResultLine) {
    position("r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 1");
    const std::string out = computerMoveOutput();
    EXPECT_EQ(wert, 9996) << out;
    EXPECT_TRUE(hasLine(out, "1. ... d5f6")) << out;
    EXPECT_EQ(out.find("mates}"), std::string::npos) << out;
}

TEST_F(Search, StalemateAndRepetitionScoreZero) {
    position("k7/8/1Q6/8/8/8/8/7K b - - 0 1");
    aktRechenTiefe = 2;
    EXPECT_EQ(rootSearch(brett, kBlack, 2, -kInfinity, kInfinity, kPvNode), 0);

    // White is a queen up; the node's game-record entry repeats earlier ones.
    struct Case {
        int ply;
        int earlier;  // entries with the node's repetition key
        bool draw;
    };
    const Case cases[] = {{3, 1, true}, {3, 0, false}, {2, 1, false}, {2, 2, true}, {1, 2, true}};
    for (const Case& c : cases) {
        position("4k3/8/8/8/8/8/8/3QK3 w - - 0 1");
        aktRechenTiefe = 4;
        spielzugnr = 7;
        const int n = spielzugnr + c.ply - 2;
        for (int i = 0; i <= n; ++i) wiederholungsSchluesselSetzen(i, 1000 + i);
        wiederholungsSchluesselSetzen(n, 42);
        if (c.earlier >= 1) wiederholungsSchluesselSetzen(n - 4, 42);
        if (c.earlier >= 2) wiederholungsSchluesselSetzen(n - 6 >= 0 ? n - 6 : n - 4, 42);
        const int v = alphaBeta(brett, kWhite, c.ply, 1, 4, -kInfinity, kInfinity, 0, kPvNode);
        if (c.draw)
            EXPECT_EQ(v, 0) << "ply " << c.ply << " earlier " << c.earlier;
        else
            EXPECT_GT(v, 500) << "ply " << c.ply << " earlier " << c.earlier;
    }
}

TEST_F(Search, MatedAndNoMovesAtANode) {
    // In check without a legal move: mated at this ply.
    position("R5k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1");
    aktRechenTiefe = 2;
    EXPECT_EQ(rootSearch(brett, kBlack, 2, -kInfinity, kInfinity, kPvNode), 1 - 10000);
    EXPECT_EQ(HVar[1][1], 0);
}

TEST_F(Search, AspirationFailureSearchesAgainWithTheFullWindow) {
    position("4k3/8/8/8/8/8/8/3QK3 w - - 0 1");
    minTiefe = 2;
    sucheVorbereiten();
    const int v = iterationSuchen(3, 0);  // the window 0 +- 30 is far below the queen's worth
    EXPECT_GT(v, 500);
    // The full-window search gave every root move a value; the first one cut off after one.
    const int* list = zugStack[1];
    ASSERT_GT(list[kMoveCount], 1);
    for (int i = 1; i <= list[kMoveCount]; ++i) EXPECT_NE(list[kMoveValues + i], -kInfinity) << "move " << i;
}

TEST_F(Search, RootFailLowReturnsJustBelowTheWindow) {
    position("3qk3/8/8/8/8/8/8/4K3 w - - 0 1");
    aktRechenTiefe = 3;
    bisherBestenNehmen = 0;
    EXPECT_EQ(rootSearch(brett, kWhite, 3, -30, 30, kPvNode), -31);
}

TEST_F(Search, TimeOutBeforeAnyRootMoveKeepsThePreviousIteration) {
    position("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    zeitProZugZuege = 1;  // a fixed time per move: stop as soon as it is used
    gesamtZeitMinuten = 50;
    setTimeControl();
    sucheVorbereiten();
    const int previous = iterationSuchen(2, wert);
    ASSERT_EQ(keineZeitMehr, 0);
    const int previousMove = HVar[1][1];
    ASSERT_NE(previousMove, 0);
    testNow += 60 * 1000000LL;  // a minute later: the first time question stops the search
    const int v = iterationSuchen(3, previous);
    EXPECT_EQ(keineZeitMehr, 1);
    EXPECT_EQ(v, previous);
    EXPECT_EQ(HVar[1][1], previousMove);
    EXPECT_EQ(zugStack[1][kMoveValues + 1], previous);
}

// A clock that jumps a minute ahead once the second root move has its value.
std::int64_t clockExpiringAfterTwoRootMoves() {
    return testNow + (zugStack[1][kMoveValues + 2] != -kInfinity ? 60 * 1000000LL : 0);
}

TEST_F(Search, TimeOutDuringTheThirdRootMoveKeepsTheFirstTwo) {
    position("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    zeitProZugZuege = 1;  // a fixed time per move: stop as soon as it is used
    gesamtZeitMinuten = 50;
    setTimeControl();
    for (int i = 201; i <= 399; ++i) zugStack[1][i] = -kInfinity;
    setClockSource(clockExpiringAfterTwoRootMoves);
    startMoveClock();
    aktRechenTiefe = 4;
    bisherBestenNehmen = 0;
    const int v = rootSearch(brett, kWhite, 4, -kInfinity, kInfinity, kPvNode);
    ASSERT_EQ(keineZeitMehr, 1);
    const int* list = zugStack[1];
    ASSERT_GT(list[kMoveCount], 3);
    EXPECT_NE(list[kMoveValues + 1], -kInfinity);
    EXPECT_NE(list[kMoveValues + 2], -kInfinity);
    for (int i = 3; i <= list[kMoveCount]; ++i) EXPECT_EQ(list[kMoveValues + i], -kInfinity) << "move " << i;
    EXPECT_EQ(v, std::max(list[kMoveValues + 1], list[kMoveValues + 2]));
}

TEST_F(Search, DeepestPlyTableHitStaysInsideTheLineTable) {
    position("4k3/8/8/8/8/8/8/3QK3 w - - 0 1");
    aktRechenTiefe = 4;
    spielzugnr = 2;
    for (int i = 0; i < kGameRecordEntries; ++i) wiederholungsSchluesselSetzen(i, 5000 + i);
    storeTable(1, 777, 5, 50, -kInfinity, kInfinity, mv("d1d7"), 0);
    const int v = alphaBeta(brett, kWhite, kMaxPly - 1, 3, 60, -kInfinity, kInfinity, 0, kPvNode);
    EXPECT_EQ(v, 777);
    EXPECT_EQ(HVar[kMaxPly - 1][kMaxPly - 1], mv("d1d7"));
}

TEST_F(Search, NullMoveReductionByDepth) {
    nNullR = 3;
    const int expected[] = {0, 0, 1, 2, 3, 3, 3};
    for (int depth = 1; depth <= 6; ++depth) EXPECT_EQ(nullMoveReduction(depth), expected[depth]) << depth;
    nNullR = 1;
    EXPECT_EQ(nullMoveReduction(6), 1);
}

}  // namespace
// A GUI's clock of N moves per period goes by the moves of the game: its
// N-th, 2N-th ... move ends a period. The main loop's own count of cycles of
// two half-moves can run one ahead (a "go" in the middle of a cycle, as when
// xboard starts the program as Black in a second game); the period must
// still close after the program's N-th move, not its (N-1)-th, and the first
// move of the next period get its normal time. Four moves in 12 s here,
// played as Black, each searched on the test clock.
TEST_F(Search, APeriodOfNMovesEndsWithTheNthMoveOfTheGame) {
    const char* const kAfterE4Fen = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";
    zeitProZugZuege = 4;
    gesamtZeitMinuten = 0;
    gesamtZeitSekunden = 12;
    position(kAfterE4Fen);
    testStep = 10000;  // every clock reading 1/100 s later
    std::int64_t guiClock = 120;
    for (int move = 1; move <= 5; ++move) {
        setUpFen(kAfterE4Fen);
        clearTablesAndKey(brett);
        spiellisteLoeschen();
        spielzugnr = 2 * move;
        // Earlier positions of the game all differ from this one.
        for (int k = 0; k < spielzugnr - 1; ++k) wiederholungsSchluesselSetzen(k, 0x9e3779b97f4a7c15ULL * (k + 1));
        stellungSpeichern(spielzugnr - 1, brett);
        zeitzugnr = move + 1;  // the main loop's count, one ahead
        setRemainingTime(guiClock);
        const std::int64_t normal = timePeriod().normal;
        const std::int64_t start = testNow;
        computerMoveOutput();
        const std::int64_t used = (testNow - start) / 100000;
        EXPECT_GE(used, normal * 5 / 6 - 1) << "move " << move << " did not think its normal time";
        guiClock -= used;
        if (move < 4) {
            EXPECT_GT(timePeriod().used, 0) << "the period closed after move " << move;
        }
        if (move == 4) {
            EXPECT_EQ(timePeriod().used, 0) << "the 4th move did not close the period";
            guiClock += 120;
        }
    }
}


namespace {

using Ponder = SearchTest;

constexpr const char* kAfterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";

struct GameState {
    int board[kBoardWords];
    std::uint64_t key, check;
    int moveNumber;
    int record[60][kGameRecordInts];
};

GameState snapshot() {
    GameState s;
    std::memcpy(s.board, brett, sizeof s.board);
    s.key = hashkey;
    s.check = hashbd;
    s.moveNumber = spielzugnr;
    std::memcpy(s.record, spielliste, sizeof s.record);
    return s;
}

void expectUnchanged(const GameState& s) {
    EXPECT_EQ(std::memcmp(s.board, brett, sizeof s.board), 0);
    EXPECT_EQ(s.key, hashkey);
    EXPECT_EQ(s.check, hashbd);
    EXPECT_EQ(s.moveNumber, spielzugnr);
    EXPECT_EQ(std::memcmp(s.record, spielliste, sizeof s.record), 0) << "the game record";
}

TEST_F(Ponder, OnlyALegalExpectedReplyIsPondered) {
    position(kAfterE4);
    HVar[1][2] = mv("e2e4");  // a White move: not legal for Black to move
    varianten = 12345;
    const GameState before = snapshot();
    ponder();
    expectUnchanged(before);
    EXPECT_EQ(varianten, 12345u);
}

TEST_F(Ponder, LeavesBoardKeysAndGameRecordAsItFoundThem) {
    position(kAfterE4);
    testStep = 100000;  // every clock reading is a tenth of a second later
    HVar[1][2] = mv("e7e5");
    const GameState before = snapshot();
    testing::internal::CaptureStdout();
    ponder();
    const std::string out = testing::internal::GetCapturedStdout();
    expectUnchanged(before);
    EXPECT_GT(varianten, 0u);
    EXPECT_EQ(bPondering, 0);
    EXPECT_EQ(ponderMove, 0);
    EXPECT_NE(out.find(" (e7e5) "), std::string::npos) << out;  // thinking lines name the assumed move
    EXPECT_EQ(out.find(". ... "), std::string::npos) << out;     // nothing announced
    EXPECT_EQ(out.find("tellics"), std::string::npos) << out;
}

// The opponent's move ends a ponder search at the first clock reading after
// it arrives, well before it would end by itself (after 2 s of readings here);
// the computer's own search never asks.
TEST_F(Ponder, EndsAtTheFirstClockReadingAfterTheOpponentMoves) {
    position(kAfterE4);
    testStep = 100000;
    HVar[1][2] = mv("e7e5");
    testInterruptFrom = 4;
    testing::internal::CaptureStdout();
    ponder();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(testInterruptCalls, 4);
    EXPECT_LT(testNow - 1000000000, 1500000) << "the ponder search ran on past the move";

    testInterruptCalls = 0;
    position(kAfterE4);
    computerMoveOutput();
    EXPECT_EQ(testInterruptCalls, 0);
}

}  // namespace
