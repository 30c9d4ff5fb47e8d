// The opening book that ships with the engine: it compiles cleanly, the build
// put exactly its binary book beside the program, and it varies the games.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "board/board.h"
#include "book/compiler.h"
#include "book/probe.h"
#include "tests/frontend/harness.h"
#include "tests/support/position.h"

namespace {

const char* const kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// The shipped text book compiled from the starting position.
struct CompiledBook {
    BookStatistics statistics{};
    std::vector<BookEntry> table;
    std::string errorOutput;
};

CompiledBook compileShippedBook() {
    CompiledBook u;
    u.table.assign(kBookRecords, BookEntry{0, 0, 0});
    std::FILE* text = std::fopen(MORVIK_BOOK_SOURCE, "r");
    EXPECT_NE(text, nullptr) << MORVIK_BOOK_SOURCE;
    if (text == nullptr) return u;
    setUpFen(kStart);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    u.statistics = compileTextBook(text, u.table.data());
    u.errorOutput = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    std::fclose(text);
    return u;
}

std::string bytesOf(const std::vector<BookEntry>& table) {
    return std::string(reinterpret_cast<const char*>(table.data()), table.size() * sizeof(BookEntry));
}

}  // namespace

TEST(ShippedBook, CompilesWithoutCollisionsOrRejectedTokens) {
    const CompiledBook u = compileShippedBook();
    EXPECT_EQ(u.statistics.refusedMoves, 0);
    EXPECT_EQ(u.statistics.collisionCount, 0);
    EXPECT_EQ(u.errorOutput, "");
    EXPECT_GE(u.statistics.bookLines, 500);
    // The build compiled the same book into the binary book beside the program.
    EXPECT_TRUE(bytesOf(u.table) == readFile("", MORVIK_BUILT_BOOK)) << MORVIK_BUILT_BOOK;
}

TEST(ShippedBook, SeededRunsChooseDifferentFirstMoves) {
    const CompiledBook u = compileShippedBook();
    const std::string dir = scratchDirectory();
    const std::string path = dir + "/schach.bin";
    writeFile(dir, "schach.bin", bytesOf(u.table));
    std::set<int> first;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        setUpFen(kStart);
        std::srand(seed);
        int move = 0;
        ASSERT_EQ(bookMoveFromFile(path.c_str(), brett, &move), 1) << seed;
        first.insert(move);
    }
    std::remove(path.c_str());
    EXPECT_GE(first.size(), 2u);
    for (int m : first) EXPECT_TRUE(m == mv("e2e4") || m == mv("d2d4") || m == mv("c2c4") || m == mv("g1f3")) << m;
}

TEST(ShippedBook, TheFirstGameBeginsWithBookMoves) {
    const std::string dir = scratchDirectory();
    const std::string link = "ln -s '" MORVIK_BUILT_BOOK "' '" + dir + "/schach.bin'";
    ASSERT_EQ(std::system(link.c_str()), 0);
    // The computer's first move as White, and its answer as Black to 1.e4.
    for (const char* input : {"easy\ngo\nquit\n", "easy\ne2e4\nquit\n"}) {
        const std::string out = runMorvik(input, "", dir).output;
        EXPECT_NE(out.find("tellics whisper bookmove\n"), std::string::npos) << input << out;
        EXPECT_EQ(out.find("tellics whisper depth"), std::string::npos) << input << out;
    }
}
