// Move names of the UCI dialect along a line: the promotion letter belongs to
// the pawn's move to the last rank alone, never to the later moves of the
// queen it became or of any other piece reaching the last rank.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "board/board.h"
#include "board/notation.h"
#include "tests/support/position.h"

namespace {

// The names of the moves of `line` (coordinate notation without letters),
// written one after the other on one copy of the position.
std::string namesAlong(const char* fen, const std::string& line) {
    setUpFen(fen);
    int squares[kSquareWords];
    std::memcpy(squares, brett, sizeof squares);
    std::istringstream moves(line);
    std::string names;
    for (std::string move; moves >> move;) {
        char text[6];
        zugNotationAufFeldern(mv(move.c_str()), squares, text);
        if (!names.empty()) names += ' ';
        names += text;
    }
    return names;
}

}  // namespace

TEST(Notation, APromotionLetterOnlyOnAPawnsMoveToTheLastRank) {
    engineReady();
    struct Case {
        const char* fen;
        const char* line;
        const char* names;
    };
    const Case cases[] = {
        // The queen made on f8 goes on along the last rank.
        {"8/5P2/6r1/8/8/8/5K1k/8 w - - 0 1", "f7f8 g6g8 f8g8 h2h3 g8a8 h3h4 a8h8",
         "f7f8q g6g8 f8g8 h2h3 g8a8 h3h4 a8h8"},
        // Black promotes on the first rank by a capture; its queen goes on
        // to the eighth, a rook moves along the first.
        {"4k3/8/8/8/4K3/8/1p6/R6r b - - 0 1", "b2a1 e4e5 a1a8 e5e4 h1g1", "b2a1q e4e5 a1a8 e5e4 h1g1"},
        // Two promotions in one line, one by a capture; the queens then move
        // along the first rank.
        {"3r4/4P2k/8/8/8/8/p7/6K1 w - - 0 1", "e7d8 a2a1 d8d1 a1d1", "e7d8q a2a1q d8d1 a1d1"},
        // A rook on the seventh and a king are no pawns.
        {"7k/R7/8/8/8/1K6/6p1/8 w - - 0 1", "a7a8 h8h7 a8a1 g2g1", "a7a8 h8h7 a8a1 g2g1q"},
    };
    for (const Case& c : cases) EXPECT_EQ(namesAlong(c.fen, c.line), c.names) << c.fen;
}
