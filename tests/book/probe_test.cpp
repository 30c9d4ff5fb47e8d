// The book probe: candidates, the weighted random choice, and its place in
// the computer's move.
#include "book/probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/movegen.h"
#include "bookfixture.h"
#include "hash/keys.h"
#include "tests/frontend/harness.h"
#include "tests/support/position.h"

namespace {

// Checks how a move is picked from the binary book. The fixture puts the starting position on the
// global board and writes single records into a small book file, each keyed by the position a move
// leads to, so that probing the board finds the moves whose resulting positions are stored. The
// weighted choice is tested apart from any file, with scripted numbers, and then once more through
// a file with a seeded generator. The last tests run the whole program and read its output and the
// book line it leaves behind.
const char* const kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// A binary book of its own in a fresh directory.
class BookProbe : public ::testing::Test {
protected:
    void SetUp() override {
        setUpFen(kStart);
        path_ = scratchDirectory() + "/book.bin";
    }
    void TearDown() override { std::remove(path_.c_str()); }

    // Puts the position after `moves` into the book at its j-th slot.
    void addBookLine(const std::vector<const char*>& moves, std::int64_t weight, int j = 0) {
        const BookPosition p = positionAfterMoves(moves);
        // Slot and record both come from the position after the moves, so a one-move line makes
        // that move a candidate at the starting position. With j = 3 the probe has to pass three
        // slots without a match before it gets here.
        writeEntry(path_, bookSlot(p.key, p.sideToMove, j), {p.check, p.key, weight});
    }

    std::vector<BookCandidate> candidatesHere() {
        std::FILE* f = std::fopen(path_.c_str(), "rb");
        EXPECT_NE(f, nullptr);
        BookCandidate c[kMaxMoves];
        // EXPECT_NE lets the function run on after a failed open, hence the null checks; n = 0
        // then gives an empty list.
        const int n = f != nullptr ? bookCandidates(f, brett, c) : 0;
        if (f != nullptr) std::fclose(f);
        return {c, c + n};
    }

    std::string path_;
};

// A scripted random source that counts its draws.
std::vector<int> gNumbers;
std::size_t gDrawn = 0;
// gDrawn is both the index of the next number and the count of draws, so it goes back to 0 before
// each case, and a case must list as many numbers as the choice will draw.
int scripted() { return gNumbers[gDrawn++]; }

}  // namespace

TEST_F(BookProbe, CandidatesInListOrderWithoutBadMarksOrForeignKeys) {
    addBookLine({"g1f3"}, 4);
    addBookLine({"e2e4"}, 7, 3);   // found after three other slots
    addBookLine({"d2d4"}, 2, 10);  // the last slot that is looked at
    addBookLine({"c2c4"}, 5, 11);  // one slot too far
    addBookLine({"f2f4"}, kBadBookMove);
    // The position after b2b3 with its check key but another index key.
    const BookPosition b3 = positionAfterMoves({"b2b3"});
    // The record sits in the first slot for b2b3 and its check key matches, but the lowest bit of
    // the index key is flipped. Both keys have to agree, so b2b3 must not turn up among the
    // candidates.
    writeEntry(path_, bookSlot(b3.key, b3.sideToMove, 0), {b3.check, b3.key ^ 1, 9});

    const std::uint64_t key = hashkey, check = hashbd;
    int before[kBoardWords];
    std::memcpy(before, brett, sizeof before);
    const std::vector<BookCandidate> c = candidatesHere();
    EXPECT_EQ(hashkey, key);
    EXPECT_EQ(hashbd, check);
    EXPECT_EQ(0, std::memcmp(before, brett, sizeof before));

    std::vector<int> expected;
    // The expected order is that of the move list, not the order in which the records were written
    // above.
    for (int m : listMoves(1))
        if (m == mv("g1f3") || m == mv("e2e4") || m == mv("d2d4")) expected.push_back(m);
    ASSERT_EQ(c.size(), 3u);
    for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].move, expected[i]) << i;
    for (const BookCandidate& k : c)
        EXPECT_EQ(k.weight, k.move == mv("g1f3") ? 4 : k.move == mv("e2e4") ? 7 : 2);
}

TEST_F(BookProbe, OnlyBadMarkedPositionsGiveNoBookMove) {
    addBookLine({"f2f4"}, kBadBookMove);
    addBookLine({"g2g4"}, kBadBookMove);
    // The start value shows that move is overwritten with 0 when the book was read but gave no
    // candidate.
    int move = 1234;
    EXPECT_EQ(bookMoveFromFile(path_.c_str(), brett, &move), 0);
    EXPECT_EQ(move, 0);
}

TEST(BookChoice, WeightedRandomRule) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> weights;  // candidate i has move 1000 + i
        std::vector<int> numbers;
        int chosen;
        std::size_t draws;
    };
    // The first candidate is held without a draw; each later one costs one number and is compared
    // with the one held. An equal weight replaces it on an even number, a higher weight unless the
    // number is divisible by 3, a lower weight only if it is divisible by 5. With weights 1, 3, 2,
    // 3 the number 1 takes 1001, then 5 takes the lighter 1002, so the last weight 3 is compared
    // with 2 and the number 2 takes 1003.
    const Case cases[] = {
        {"one candidate, no number drawn", {3}, {}, 1000, 0},
        {"equal weights, even number", {5, 5}, {8}, 1001, 1},
        {"equal weights, odd number", {5, 5}, {7}, 1000, 1},
        {"higher weight, not divisible by 3", {1, 3}, {7}, 1001, 1},
        {"higher weight, divisible by 3", {1, 3}, {9}, 1000, 1},
        {"lower weight, divisible by 5", {3, 1}, {10}, 1001, 1},
        {"lower weight, not divisible by 5", {3, 1}, {4}, 1000, 1},
        {"later comparisons use the weight taken", {1, 3, 2, 3}, {1, 5, 2}, 1003, 3},
        {"no candidates", {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<BookCandidate> candidates;
        for (std::size_t i = 0; i < c.weights.size(); ++i)
            candidates.push_back({1000 + static_cast<int>(i), c.weights[i]});
        gNumbers = c.numbers;
        gDrawn = 0;
        EXPECT_EQ(chooseBookMove(candidates.data(), static_cast<int>(candidates.size()), scripted), c.chosen)
            << c.what;
        EXPECT_EQ(gDrawn, c.draws) << c.what;
    }
}

TEST_F(BookProbe, SeededChoiceFollowsTheGenerator) {
    addBookLine({"e2e4"}, 5);
    addBookLine({"d2d4"}, 5);
    int first = 0, second = 0;
    alleZuege(brett, 1);
    legaleZuege(brett, 1);
    for (const int m : listMoves(1)) {
        // With equal weights the list order matters, so first is whichever of the two moves is
        // listed earlier; 0 means not yet set.
        if (m == mv("e2e4") || m == mv("d2d4")) (first == 0 ? first : second) = m;
    }
    std::vector<int> seen;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::srand(seed);
        const int expected = std::rand() % 2 == 0 ? second : first;
        // Seeding again rewinds the generator, so the probe draws the very number used for the
        // prediction.
        std::srand(seed);
        int move = 0;
        ASSERT_EQ(bookMoveFromFile(path_.c_str(), brett, &move), 1);
        EXPECT_EQ(move, expected) << seed;
        seen.push_back(move);
    }
    // Both moves must occur, or the twelve seeds would have tried only one parity of the drawn
    // number.
    EXPECT_NE(std::count(seen.begin(), seen.end(), first), 0);
    EXPECT_NE(std::count(seen.begin(), seen.end(), second), 0);
}

TEST_F(BookProbe, MissingOrShortBookGivesNoMove) {
    // A file that cannot be opened leaves move alone, while one that opens but yields no candidate
    // sets it to 0.
    int move = 4711;
    EXPECT_EQ(bookMoveFromFile((path_ + ".missing").c_str(), brett, &move), 0);
    EXPECT_EQ(move, 4711);
    writeEntry(path_, 3, {1, 2, 3});  // a file of four records
    EXPECT_EQ(bookMoveFromFile(path_.c_str(), brett, &move), 0);
    EXPECT_EQ(move, 0);
}

namespace {

// Runs the program with the book `book` compiled in the same run, the
// computer playing Black at a tenth of a second a move.
struct PlayedGame {
    std::string output, bookline;
};
PlayedGame playWithBook(const char* book, const std::string& moves) {
    const std::string dir = scratchDirectory();
    std::string input = "easy\nlevel 1 1 0\n" + moves + "quit\n";
    // makebook goes in front so that the binary book exists before the computer's first move; a
    // null book skips both the text file and the command.
    if (book != nullptr) {
        writeFile(dir, "schach.boo", book);
        input = "makebook\n" + input;
    }
    PlayedGame p;
    p.output = runMorvik(input, "", dir).output;
    p.bookline = readFile(dir, "bookline.out");
    std::remove((dir + "/schach.bin").c_str());
    return p;
}

}  // namespace

TEST(BookInPlay, BookMovesUntilTheLineEndsThenTheSearch) {
    const PlayedGame p = playWithBook("!\ne2e4 e7e5\n!\n", "e2e4\ng1f3\n");
    const std::string& out = p.output;
    const std::size_t book = out.find("1. ... e7e5\ntellics whisper bookmove\n");
    ASSERT_NE(book, std::string::npos) << out;
    const std::size_t searched = out.find("tellics whisper depth: ", book);
    EXPECT_NE(searched, std::string::npos) << out;
    // In the text found at book, the word bookmove starts at offset 12 + 16 = 28, so a search from
    // offset 30 cannot meet the same one again.
    EXPECT_EQ(out.find("bookmove", book + 30), std::string::npos);
    // The book ran out at the computer's second move after an unbroken book phase.
    EXPECT_EQ(p.bookline, "e2e4 e7e5 g1f3 \n");
}

TEST(BookInPlay, WithoutABookTheComputerSearchesAndWritesTheLineOnce) {
    // The second move finds no book either, yet the file still holds only the line up to e2e4,
    // where the book phase ended.
    const PlayedGame p = playWithBook(nullptr, "e2e4\nd2d4\n");
    EXPECT_EQ(p.output.find("bookmove"), std::string::npos);
    EXPECT_NE(p.output.find("tellics whisper depth: "), std::string::npos);
    EXPECT_EQ(p.bookline, "e2e4 \n");
}
