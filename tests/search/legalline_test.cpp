// The head of a principal variation that is legal move after move: what the
// printers show of a line joined from moves of other positions.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "board/gamerecord.h"
#include "board/movegen.h"
#include "hash/keys.h"
#include "search/nodemoves.h"
#include "search/searchstate.h"
#include "tests/support/position.h"

namespace {

// The move codes of a line in coordinate notation, ended by a 0.
std::vector<int> lineOf(const char* text) {
    std::vector<int> line;
    std::istringstream words(text);
    for (std::string w; words >> w;) line.push_back(mv(w.c_str()));
    line.push_back(0);
    return line;
}

struct LineCase {
    const char* what;
    const char* fen;
    const char* line;
    int legal;  // moves at the head of the line that are legal one after the other
};

TEST(LegalLine, CutsBeforeTheFirstIllegalMove) {
    const LineCase cases[] = {
        {"a legal line stays whole", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         "e2e4 e7e5 g1f3 b8c6 f1b5", 5},
        {"a blocked pawn in the middle", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         "e2e4 e7e5 e4e5 d7d5", 2},
        {"a move of the side not to move", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         "e2e4 e2e3", 1},
        {"a pinned bishop moves", "4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", "e1d1 e8d8 e2d3", 3},
        {"the king steps into check", "4k3/8/8/8/8/8/3r4/4K3 w - - 0 1", "e1f1 d2d1 f1e1", 2},
        {"a pinned bishop moves first", "4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", "e2d3 e8d8", 0},
        // The same placement as after e6e5 g2g4, but g4 was reached in two
        // single steps: h4 has no en passant capture.
        {"en passant after two single steps", "8/8/4k3/2p3p1/2P1p2p/4K2P/5PP1/8 b - - 3 71",
         "e6f5 g2g3 f5e5 g3g4 h4g3 f2g3", 4},
        {"en passant after the double step", "8/8/4k3/2p3p1/2P1p2p/4K2P/5PP1/8 b - - 3 71",
         "e6e5 g2g4 h4g3 f2g3", 4},
        {"en passant one move too late", "8/8/4k3/2p3p1/2P1p2p/4K2P/5PP1/8 b - - 3 71",
         "e6e5 g2g4 e5d6 e3d2 h4g3", 4},
        {"en passant at the root by the position's right", "4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1", "d4e3 e1e2", 2},
        {"en passant at the root without the right", "4k3/8/8/8/3pP3/8/8/4K3 b - - 0 1", "d4e3 e1e2", 0},
        {"a promotion and the queen's moves", "8/5P2/6r1/8/8/8/5K1k/8 w - - 0 1", "f7f8 g6g2 f2e3 g2g3 e3d4 g3g8 f8g8",
         7},
        {"the promoted pawn promotes again", "8/5P2/6r1/8/8/8/5K1k/8 w - - 0 1", "f7f8 h2h3 f7f8", 2},
        {"a move after mate", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         "f2f3 e7e5 g2g4 d8h4 e1f2", 4},
        {"castling with the right", "4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1 e8e7", 2},
        {"castling without the right", "4k3/8/8/8/8/8/8/4K2R w - - 0 1", "e1g1 e8e7", 0},
        {"castling after the king went and came back", "4k3/8/8/8/8/8/8/4K2R w K - 0 1",
         "e1f1 e8e7 f1e1 e7e8 e1g1", 4},
        {"an empty line", "4k3/8/8/8/8/8/8/4K2R w K - 0 1", "", 0},
    };
    for (const LineCase& c : cases) {
        setUpFen(c.fen);
        const std::vector<int> line = lineOf(c.line);
        EXPECT_EQ(legalLineLengthHere(line.data(), static_cast<int>(line.size())), c.legal) << c.what;
    }
}

TEST(LegalLine, StopsAtTheEndMarkAndAtTheCount) {
    setUpFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    const int line[] = {mv("e2e4"), mv("e7e5"), 0, mv("g1f3")};
    EXPECT_EQ(legalLineLengthHere(line, 4), 2);
    EXPECT_EQ(legalLineLengthHere(line, 1), 1);
    EXPECT_EQ(legalLineLengthHere(line, 0), 0);
}

TEST(LegalLine, LeavesTheSearchStateAlone) {
    // The printers run inside the search: the per-ply move lists, the game
    // record, the board and the position keys must be as they were.
    setUpFen("8/8/4k3/2p3p1/2P1p2p/4K2P/5PP1/8 b - - 3 71");
    for (int ply = 0; ply < kMaxPly; ++ply)
        for (int i = 0; i < kMoveListInts; ++i) zugStack[ply][i] = ply * 1000 + i;
    static int listsBefore[kMaxPly][kMoveListInts];
    static int recordBefore[kGameRecordEntries][kGameRecordInts];
    int boardBefore[kBoardWords];
    std::memcpy(listsBefore, zugStack, sizeof listsBefore);
    std::memcpy(recordBefore, spielliste, sizeof recordBefore);
    std::memcpy(boardBefore, brett, sizeof boardBefore);
    const std::uint64_t key = hashkey, check = hashbd;

    const std::vector<int> line = lineOf("e6f5 g2g3 f5e5 g3g4 h4g3 f2g3");
    ASSERT_EQ(legalLineLengthHere(line.data(), static_cast<int>(line.size())), 4);

    EXPECT_EQ(std::memcmp(listsBefore, zugStack, sizeof listsBefore), 0);
    EXPECT_EQ(std::memcmp(recordBefore, spielliste, sizeof recordBefore), 0);
    EXPECT_EQ(std::memcmp(boardBefore, brett, sizeof boardBefore), 0);
    EXPECT_EQ(hashkey, key);
    EXPECT_EQ(hashbd, check);
}

TEST(LegalLine, TheRootLineIsTheTablesFirstRow) {
    setUpFen("8/8/4k3/2p3p1/2P1p2p/4K2P/5PP1/8 b - - 3 71");
    for (int& m : HVar[1]) m = 0;
    const std::vector<int> line = lineOf("e6f5 g2g3 f5e5 g3g4 h4g3 f2g3");
    for (std::size_t i = 0; i + 1 < line.size(); ++i) HVar[1][i + 1] = line[i];
    EXPECT_EQ(legalRootLineLength(), 4);
    for (int& m : HVar[1]) m = 0;
    EXPECT_EQ(legalRootLineLength(), 0);
}

}  // namespace
