// The book compiler through the real "makebook", and its table rules.
#include "book/compiler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "board/gamerecord.h"
#include "bookfixture.h"
#include "search/searchstate.h"
#include "hash/keys.h"
#include "tests/frontend/harness.h"

namespace {

// Written as a plain number and not computed from the program's own constants, so that a changed
// file size fails the tests even when those constants change with it.
constexpr std::size_t kBookBytes = 25165824;

struct Compilation {
    ProgramRun programRun;
    std::string errorOutput;  // standard error
    std::string bookBytes;    // schach.bin
    std::string dir;
};

// Runs "makebook" on `text` as "schach.boo" in a fresh directory, then `more`.
Compilation makebook(const std::string& text, const std::string& more = "") {
    Compilation u;
    u.dir = scratchDirectory();
    writeFile(u.dir, "schach.boo", text);
    u.programRun = runMorvik("makebook\n" + more + "quit\n", "2>stderr.txt", u.dir);
    u.errorOutput = readFile(u.dir, "stderr.txt");
    u.bookBytes = readFile(u.dir, "schach.bin");
    // The bytes are in memory by now; deleting the file keeps 25 MB per run from piling up in the
    // scratch directories.
    std::remove((u.dir + "/schach.bin").c_str());
    return u;
}

// The text starts with two line ends and pads the counts to nine digits, so 5 positions read
// 000000005. Tests append it directly to the last expected "Buchzeile" line, which also proves
// that no further book line was counted after that one.
std::string summary(long positions, long collisions) {
    char text[128];
    std::snprintf(text, sizeof text, "\n\nPositions:       %09ld\nCollisions:      %09ld\n\n\nREADY!\n", positions,
                  collisions);
    return text;
}

// Gives -1 for a position that is not in the book: entryIn then returns a zero record, recognised
// by its check key of 0.
std::int64_t weightOf(const Compilation& u, const std::vector<const char*>& moves) {
    const BookEntry r = entryIn(u.bookBytes, positionAfterMoves(moves));
    return r.check == 0 ? -1 : r.weight;
}

const std::vector<const char*> kRuyLopez = {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"};

// n must not exceed 5, the length of kRuyLopez, or the end iterator would lie beyond the vector.
std::vector<const char*> openingMoves(std::size_t n) { return {kRuyLopez.begin(), kRuyLopez.begin() + n}; }

}  // namespace

// The closing comment raises the book line counter too, hence two counted lines with moves in only
// one of them. The five positions are those after each of the five moves; the starting position
// itself gets no record.
TEST(BookCompiler, CommentLineCommentGivesTwoLinesAndFivePositions) {
    const Compilation u = makebook("! Spanish opening\ne2e4 e7e5 g1f3 b8c6 f1b5\n! end\n");
    const std::string& out = u.programRun.output;
    EXPECT_EQ(u.programRun.exitCode, 0);
    EXPECT_NE(out.find("Buchzeile: 000001\nBuchzeile: 000002\n" + summary(5, 0)), std::string::npos) << out;
    EXPECT_EQ(out.find("Buchzeile: 000003"), std::string::npos);
    ASSERT_EQ(u.bookBytes.size(), kBookBytes);
    EXPECT_EQ(usedEntries(u.bookBytes), 5);
    for (std::size_t n = 1; n <= 5; ++n) EXPECT_EQ(weightOf(u, openingMoves(n)), 1) << n;
    EXPECT_TRUE(u.errorOutput.empty()) << u.errorOutput;
}

// A weight counts how often the lines reach a position, and a ? replaces that count for the marked
// move alone. In the second case both lines pass through e4 and e5, which get 2, while f1c4 is
// marked first and the later plain f1c4 does not lift the mark. The third case has the same moves
// with the mark coming last, so the order of the lines must not matter.
TEST(BookCompiler, WeightsCountTheLinesAndABadMarkWins) {
    struct Case {
        const char* text;
        long positions;
        std::int64_t e4, e5, bc4;
    };
    const Case cases[] = {
        {"!\ne2e4 e7e5 g1f3 b8c6 f1b5\n!\ne2e4 e7e5 g1f3 b8c6 f1b5\n!\n", 5, 2, 2, -1},
        {"!\ne2e4 e7e5 f1c4?\n!\ne2e4 e7e5 f1c4\n!\n", 3, 2, 2, kBadBookMove},
        {"!\ne2e4 e7e5 f1c4\n!\ne2e4 e7e5 f1c4? \n!\n", 3, 2, 2, kBadBookMove},
        {"!\ne2e4 e7e5 f1c4?\n!\n", 3, 1, 1, kBadBookMove},
    };
    for (const Case& c : cases) {
        const Compilation u = makebook(c.text);
        EXPECT_NE(u.programRun.output.find(summary(c.positions, 0)), std::string::npos) << c.text;
        EXPECT_EQ(weightOf(u, {"e2e4"}), c.e4) << c.text;
        EXPECT_EQ(weightOf(u, {"e2e4", "e7e5"}), c.e5) << c.text;
        EXPECT_EQ(weightOf(u, {"e2e4", "e7e5", "f1c4"}), c.bc4) << c.text;
    }
    // Five positions of two lines each: every one has weight 2.
    const Compilation twice = makebook(cases[0].text);
    // The loop above looks at the first two moves of this text only; this one covers the other
    // three positions as well.
    for (std::size_t n = 1; n <= 5; ++n) EXPECT_EQ(weightOf(twice, openingMoves(n)), 2) << n;
}

TEST(BookCompiler, EmptyBookGivesAFullFileOfEmptyRecords) {
    const Compilation u = makebook("");
    EXPECT_EQ(u.programRun.exitCode, 0);
    EXPECT_NE(u.programRun.output.find(summary(0, 0)), std::string::npos);
    EXPECT_EQ(u.programRun.output.find("Buchzeile"), std::string::npos);
    ASSERT_EQ(u.bookBytes.size(), kBookBytes);
    EXPECT_EQ(usedEntries(u.bookBytes), 0);
}

TEST(BookCompiler, FilesThatCannotBeOpenedEndTheProgramWithExitCodeOne) {
    struct Case {
        bool textBook;       // "schach.boo" exists
        bool binaryBlocked;  // a directory stands where "schach.bin" would be created
        const char* message;
    };
    // The second case needs the text book in place, so that the failure can come only from
    // creating the output.
    const Case cases[] = {
        {false, false, "Can't open ASCII-book \"schach.boo\"!\n"},
        {true, true, "Can't create binary book \"schach.bin\"!\n"},
    };
    for (const Case& c : cases) {
        const std::string dir = scratchDirectory();
        if (c.textBook) writeFile(dir, "schach.boo", "!\ne2e4\n");
        if (c.binaryBlocked) {
            // A directory of that name makes the creation fail whatever rights the user has, which
            // a write-protected file would not do for root.
            ASSERT_EQ(std::system(("mkdir '" + dir + "/schach.bin'").c_str()), 0);
        }
        const ProgramRun programRun = runMorvik("makebook\nquit\n", "2>stderr.txt", dir);
        EXPECT_EQ(programRun.exitCode, 1) << c.message;
        EXPECT_EQ(readFile(dir, "stderr.txt"), c.message);
        EXPECT_EQ(programRun.output.find("quit\n"), std::string::npos) << c.message;
    }
}

TEST(BookCompiler, TokensAndSeparators) {
    struct Case {
        const char* what;
        const char* text;
        long lines, positions;
    };
    // Some counts depend on what is skipped. With the lone * the three positions are e4, e5 and
    // d4: g1f3 on the rest of that text line is not played, for d2d4 would then be a second White
    // move in a row and leave a message on standard error. In the last case the x after the ? is
    // lost, and d7d5 is read as the fourth move.
    const Case cases[] = {
        {"the first move is dropped without a separator", "e2e4 d2d4 d7d5\n", 1, 2},
        {"text lines without a separator form one book line", "!\ne2e4 e7e5\ng1f3 b8c6\n", 1, 4},
        {"a lone character separates book lines", "!\ne2e4 e7e5 * g1f3\nd2d4\n", 2, 3},
        {"a ; comment takes the rest of its text line", "!\ne2e4 ;e7e5 g1f3\nd2d4 d7d5\n", 2, 3},
        {"characters after the fourth are ignored", "!\ne2e4xx e7e5+\n", 1, 2},
        {"a token cut off by the end of the file is dropped", "!\ne2e4 e7e5", 1, 1},
        {"tabs end a move token", "!\ne2e4\te7e5 \n", 1, 2},
        {"the character after a ? is dropped", "!\ne2e4 e7e5 f1c4?xd7d5\n", 1, 4},
    };
    for (const Case& c : cases) {
        const Compilation u = makebook(c.text);
        char last[32];
        std::snprintf(last, sizeof last, "Buchzeile: %06ld\n", c.lines);
        // The last counter line must stand right before the summary, so both a missing and an
        // extra book line fail here.
        EXPECT_NE(u.programRun.output.find(last + summary(c.positions, 0)), std::string::npos) << c.what;
        EXPECT_TRUE(u.errorOutput.empty()) << c.what << ": " << u.errorOutput;
    }
}

// The tokens are chosen for the position after e2e4 e7e5 with White to move. There e2 is empty,
// which rules out e2d1; e3 is empty, so d2e3 captures nothing; d7d5 belongs to Black; and b1, c1
// and d1 are still occupied, which prevents o-o-o.
TEST(BookCompiler, TokensThatAreNoMoveHereEndTheirBookLine) {
    struct Case {
        const char* what;
        const char* token;
    };
    // The line e2e4 e7e5 g1f3 b8c6 f1b5, with the bad token after e2e4 e7e5.
    const Case cases[] = {
        {"no squares", "x9y9"},
        {"upper-case letters", "G1F3"},
        {"a digit 9", "g9f3"},
        {"a move from an empty square", "e2d1"},
        {"a pawn onto an empty square diagonally", "d2e3"},
        {"a piece onto its own king", "f1e1"},
        {"a move of the other side", "d7d5"},
        {"long castling not available", "o-o-o"},
    };
    for (const Case& c : cases) {
        // The move f1b5 stands on a text line of its own to show that a refused token drops
        // everything up to the next separator, not just the rest of its text line. The comment ";
        // second" is that separator. The four positions left are e4, e5, c5 and the knight move
        // after c5.
        const std::string text = std::string("! first\ne2e4 e7e5 ") + c.token +
                                 " g1f3 b8c6\nf1b5\n; second\ne2e4 c7c5 g1f3\n";
        const Compilation u = makebook(text);
        EXPECT_EQ(u.programRun.exitCode, 0) << c.what;
        // Book line 1 keeps e4 and e5 and loses the rest; book line 2 adds c5 and Nf3.
        EXPECT_NE(u.programRun.output.find("Buchzeile: 000002\n" + summary(4, 0)), std::string::npos) << c.what;
        // The message gives two different numbers: the line of the text file, 2 because of the
        // comment above the moves, and the book line, 1.
        EXPECT_EQ(u.errorOutput, "schach.boo, line 2: \"" + std::string(c.token) +
                                "\" is no legal move here; book line 000001 ends there\n")
            << c.what;
        EXPECT_EQ(weightOf(u, {"e2e4"}), 2) << c.what;
        // The knight move would be legal after e7e5, so its absence shows that the moves after the
        // bad token are dropped and not only the token.
        EXPECT_EQ(weightOf(u, {"e2e4", "e7e5", "g1f3"}), -1) << c.what;
        EXPECT_EQ(weightOf(u, {"e2e4", "c7c5", "g1f3"}), 1) << c.what;
    }
}

// The four knight moves lead back to the starting position, so a line of any length has only four
// different positions, and each gains one per cycle. That makes the weights equal to the number of
// cycles played. The message names g1f3, the first move of a cycle, which holds only while the
// room for moves is a multiple of four; if a changed constant leaves a remainder, another move is
// refused.
TEST(BookCompiler, ABookLineLongerThanTheGameRecordEnds) {
    // The moves that fit beside the search's room in the game record; the next is refused.
    const int cycles = (kGameRecordEntries - kMaxPly - 1) / 4;
    std::string text = "!\n";
    // Eight more cycles than fit, 32 moves, make sure that the limit is reached inside the line.
    for (int i = 0; i < cycles + 8; ++i) text += "g1f3 g8f6 f3g1 f6g8 ";
    const Compilation u = makebook(text + "\n");
    EXPECT_EQ(u.errorOutput, "schach.boo, line 2: \"g1f3\" makes the book line too long; book line 000001 ends there\n");
    EXPECT_NE(u.programRun.output.find(summary(4, 0)), std::string::npos);
    EXPECT_EQ(weightOf(u, {"g1f3"}), cycles);
    EXPECT_EQ(weightOf(u, {"g1f3", "g8f6", "f3g1", "f6g8"}), cycles);
}

TEST(BookCompiler, TheBoardHoldsTheLastBookLineAndTakesTypedMovesOfIt) {
    struct Case {
        const char* book;
        const char* reference;  // the last book line typed as moves
        const char* next;       // a move of its end position
    };
    // The first three lines cover moves that change more than one piece's square: short castling,
    // long castling and an en passant capture. In the book castling is written o-o, in the typed
    // game as the king's move e1g1. The fourth book ends with a separator, which opens an empty
    // book line, so the board must be back at the starting position and the reference is empty.
    const Case cases[] = {
        {"!\ne2e4 e7e5 g1f3 b8c6 f1c4 f8c5 o-o g8f6\n", "e2e4\ne7e5\ng1f3\nb8c6\nf1c4\nf8c5\ne1g1\ng8f6\n", "a2a3\n"},
        {"!\nd2d4 d7d5 b1c3 g8f6 c1g5 b8d7 d1d2 e7e6 o-o-o\n", "d2d4\nd7d5\nb1c3\ng8f6\nc1g5\nb8d7\nd1d2\ne7e6\ne1c1\n",
         "c7c6\n"},
        {"!\nc2c4 e7e5\n!\ne2e4 g8f6 e4e5 d7d5 e5d6\n", "e2e4\ng8f6\ne4e5\nd7d5\ne5d6\n", "a7a6\n"},
        {"!\ne2e4 e7e5\n!\n", "", "a2a3\n"},
    };
    for (const Case& c : cases) {
        // "makebook" starts a new game, so force mode comes after it. The move
        // after the book is played from the last line's end position,
        // and "undo" takes it back to that position.
        for (const char* tail : {"", "undo\n"}) {
            const std::string dir = scratchDirectory();
            writeFile(dir, "schach.boo", c.book);
            const SavedPosition compiled = positionAfter(std::string("makebook\nforce\n") + c.next + tail, "", dir);
            std::remove((dir + "/schach.bin").c_str());
            // After "undo" the reference stops at the end of the book line; without it the next
            // move is typed there too.
            const std::string typed = std::string("force\n") + c.reference + (*tail ? "" : c.next);
            const SavedPosition reference = positionAfter(typed);
            ASSERT_TRUE(compiled.wasRead && reference.wasRead) << c.book;
            EXPECT_EQ(0, std::memcmp(compiled.words, reference.words, sizeof reference.words)) << c.book << tail;
        }
    }
}

TEST(BookTable, CollisionsAndTheWrapInsideAHalf) {
    std::vector<BookEntry> table(kBookRecords, BookEntry{0, 0, 0});
    // storeBookPosition takes the position from the global keys, so the test sets them by hand and
    // puts the old values back at the end. The checks in between are EXPECT, which carry on after
    // a failure, so the restore is still reached.
    const std::uint64_t savedKey = hashkey, savedCheck = hashbd;

    // Home slot at the end of White's half: the next slot is the first of that half.
    hashkey = kBookHalf - 1;
    hashbd = 111;
    EXPECT_EQ(storeBookPosition(table.data(), 1, false), BookStore::kNew);
    EXPECT_EQ(table[kBookRecords - 1].check, 111u);
    // The index key stays the same while the check key changes, so the home slot is taken by
    // another position and the search moves on by one, wrapping to kBookHalf.
    hashbd = 222;
    EXPECT_EQ(storeBookPosition(table.data(), 1, false), BookStore::kNew);
    EXPECT_EQ(table[kBookHalf].check, 222u);
    EXPECT_EQ(storeBookPosition(table.data(), 1, true), BookStore::kFound);
    EXPECT_EQ(table[kBookHalf].weight, kBadBookMove);
    // A further plain store finds the position but must leave the bad mark in place instead of
    // counting it up.
    EXPECT_EQ(storeBookPosition(table.data(), 1, false), BookStore::kFound);
    EXPECT_EQ(table[kBookHalf].weight, kBadBookMove);

    // The same check key under another index key is a collision; nothing changes.
    hashkey = kBookHalf - 2;
    hashbd = 111;
    EXPECT_EQ(storeBookPosition(table.data(), 1, false), BookStore::kNew);  // slot kBookRecords - 2
    hashkey = kBookHalf - 1;
    // Finds the record stored first, whose index and check keys both match, and raises its weight
    // from 1 to 2.
    EXPECT_EQ(storeBookPosition(table.data(), 1, false), BookStore::kFound);
    hashkey = kBookHalf - 1 + 7 * kBookHalf;  // same home slot, other index key
    EXPECT_EQ(storeBookPosition(table.data(), 1, false), BookStore::kCollision);
    // Still 2, so the collision before it added nothing to the record.
    EXPECT_EQ(table[kBookRecords - 1].weight, 2);

    // Eleven occupied slots of other positions: a collision; Black's half is untouched.
    for (std::uint64_t j = 0; j <= 10; ++j) table[bookSlot(5, -1, static_cast<int>(j))] = BookEntry{900 + j, 5, 1};
    hashkey = 5;
    hashbd = 999;
    EXPECT_EQ(storeBookPosition(table.data(), -1, false), BookStore::kCollision);
    // Clearing the check key alone frees the slot, though its other fields keep their values. It
    // is the last of the eleven slots probed, 5 + 10 = 15, so the store succeeds only if the
    // search goes that far.
    table[bookSlot(5, -1, 10)].check = 0;
    EXPECT_EQ(storeBookPosition(table.data(), -1, false), BookStore::kNew);
    EXPECT_EQ(table[15].check, 999u);

    hashkey = savedKey;
    hashbd = savedCheck;
}
