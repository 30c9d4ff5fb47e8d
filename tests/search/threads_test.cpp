// The computer's move with helper threads: the same mates, legal moves and
// lines, nodes of all threads counted, and one thread afterwards exactly the
// search it was before.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "board/gamerecord.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "search/threads.h"
#include "tests/search/searchfixture.h"

namespace {

class Threads : public SearchTest {
protected:
    void TearDown() override {
        nThreads = 1;
        setSearchThreads(1);
        SearchTest::TearDown();
    }
    // The computer's move on `fen` to depth `depth`; its output is dropped.
    static void searchTo(const char* fen, int depth) {
        position(fen);
        tiefeGrenze = depth;
        testing::internal::CaptureStdout();
        computerZug();
        testing::internal::GetCapturedStdout();
        tiefeGrenze = 0;
    }
};

// True when `move` is a legal move of `board`.
bool legalIn(int* board, int move) {
    constexpr int kScratch = kMaxPly - 1;
    alleZuege(board, kScratch);
    legaleZuege(board, kScratch);
    for (int i = 1; i <= zugStack[kScratch][kMoveCount]; ++i)
        if (zugStack[kScratch][i] == move) return true;
    return false;
}

// The number of moves of HVar[1] that are legal one after the other from
// `board`, and the line's length.
std::pair<int, int> legalLinePrefix(const int* board) {
    int position[kBoardWords];
    std::memcpy(position, board, sizeof position);
    const std::uint64_t key = hashkey, check = hashbd;
    int legal = 0, length = 0;
    while (length + 1 < kMaxPly && HVar[1][length + 1] != 0) ++length;
    for (int k = 1; k <= length && legalIn(position, HVar[1][k]); ++k) {
        zugAusfuehren(position, HVar[1][k]);
        ++legal;
    }
    hashkey = key;
    hashbd = check;
    return {legal, length};
}

TEST_F(Threads, FourThreadsPlayLegalMovesWithLegalLinesAndFindTheMates) {
    struct Case {
        const char* fen;
        int depth;
        const char* move;  // the only right move, or "" for any legal one
        int score;         // the mate score it must report, or 0 for any
    };
    const Case cases[] = {
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 4, "d1d8", 9998},
        {"r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 1", 6, "d5f6", 9996},
        {"r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4", 7, "", 0},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 9, "", 0},
    };
    nThreads = 4;
    for (const Case& c : cases) {
        searchTo(c.fen, c.depth);
        EXPECT_EQ(searchThreads(), 4);
        const int played = spielliste[spielzugnr - 1][kPlayedMove];
        const int score = wert;
        // The helpers' nodes are counted with the main thread's.
        EXPECT_GT(searchNodes(), varianten) << c.fen;
        // The position before the move, to check the move and its line.
        int before[kBoardWords];
        setUpFen(c.fen);
        std::memcpy(before, brett, sizeof before);
        EXPECT_TRUE(legalIn(before, played)) << c.fen;
        if (c.move[0] != '\0') {
            EXPECT_EQ(played, mv(c.move)) << c.fen;
        }
        if (c.score != 0) {
            EXPECT_EQ(score, c.score) << c.fen;
        }
        EXPECT_EQ(HVar[1][1], played) << c.fen;
        const auto [legal, length] = legalLinePrefix(before);
        EXPECT_EQ(legal, length) << c.fen << ": the line is legal only for " << legal << " of " << length << " moves";
    }
}

TEST_F(Threads, OneThreadAfterFourSearchesAsBefore) {
    const char* fen = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";
    searchTo(fen, 6);
    const std::uint64_t nodes = varianten;
    const int move = spielliste[spielzugnr - 1][kPlayedMove];
    EXPECT_EQ(searchNodes(), nodes);

    nThreads = 4;
    searchTo(fen, 6);
    nThreads = 1;
    searchTo(fen, 6);
    EXPECT_EQ(searchThreads(), 1);
    EXPECT_EQ(varianten, nodes);
    EXPECT_EQ(searchNodes(), nodes);
    EXPECT_EQ(spielliste[spielzugnr - 1][kPlayedMove], move);
}

TEST_F(Threads, StrengthLimitingSearchesWithOneThread) {
    nThreads = 4;
    bReduceStrength = 1;
    searchTo("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4", 5);
    EXPECT_EQ(searchNodes(), varianten);
}

}  // namespace
