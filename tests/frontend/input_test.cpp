// Collecting lines of standard input as their bytes arrive: lines split over
// several reads without waiting, line ends, long lines, and the end of input.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frontend/input.h"

namespace {

// The bytes standard input serves; '|' stands for a pause in which no byte
// has arrived yet (a read without waiting finds nothing there).
std::string served;
std::size_t position = 0;

int memoryInput(bool wait) {
    while (position < served.size() && served[position] == '|') {
        ++position;
        if (!wait) return kNoByte;
    }
    if (position == served.size()) return EOF;
    return static_cast<unsigned char>(served[position++]);
}

// The lines a collector with room for `capacity` bytes completes from
// `input`, reading without waiting until the input ends; "<end>" when it
// reports the end of input.
std::vector<std::string> collected(const std::string& input, int capacity, LineCollector::AtEnd atEnd) {
    served = input;
    position = 0;
    setInputSource(memoryInput);
    std::vector<char> buffer(static_cast<std::size_t>(capacity));
    LineCollector lines(buffer.data(), capacity, atEnd);
    std::vector<std::string> result;
    while (!lines.inputEnded()) {
        if (lines.collect(false)) result.emplace_back(lines.line());
    }
    result.emplace_back("<end>");
    // Once the input has ended, every further call finds nothing.
    EXPECT_FALSE(lines.collect(true));
    setInputSource(nullptr);
    return result;
}

using Lines = std::vector<std::string>;

TEST(LineCollector, CompletesLinesAcrossPausesAndEndsOfInput) {
    constexpr auto kDropped = LineCollector::AtEnd::kLineDropped;
    constexpr auto kCounts = LineCollector::AtEnd::kLineCounts;
    struct Case {
        const char* input;
        int capacity;
        LineCollector::AtEnd atEnd;
        Lines expected;
    };
    const Case cases[] = {
        // A line whose bytes come in several parts is one line.
        {"go|o|d\n|next\n", 16, kDropped, {"good", "next", "<end>"}},
        // "\r\n" and "\n" end a line; an empty line is a line; a lone '\r'
        // inside the line stays.
        {"a\r\n\nb\rc\n", 16, kDropped, {"a", "", "b\rc", "<end>"}},
        // A longer line is cut after capacity - 1 bytes, the rest dropped up
        // to its end; the next line starts afresh.
        {"abcdefgh\nxy\n", 4, kDropped, {"abc", "xy", "<end>"}},
        // A '\r' beyond the cut is dropped with the rest; one within stays
        // the line end.
        {"abc\r\nab\r\n", 4, kDropped, {"abc", "ab", "<end>"}},
        // A last line without its end: dropped, or a line of its own.
        {"one\ntwo", 16, kDropped, {"one", "<end>"}},
        {"one\ntwo", 16, kCounts, {"one", "two", "<end>"}},
        {"one\ntwo\r", 16, kCounts, {"one", "two", "<end>"}},
        // Input that ends right after a line end has no further line.
        {"one\n", 16, kCounts, {"one", "<end>"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(collected(c.input, c.capacity, c.atEnd), c.expected) << c.input;
}

TEST(LineCollector, HandsOverALineBegunAndStartsAfresh) {
    served = "sto|p\n";
    position = 0;
    setInputSource(memoryInput);
    char buffer[16];
    LineCollector lines(buffer, sizeof buffer, LineCollector::AtEnd::kLineDropped);
    EXPECT_FALSE(lines.collect(false));
    EXPECT_TRUE(lines.lineBegun());
    ASSERT_EQ(lines.takeBegunLine(), 3);
    EXPECT_EQ(std::string(buffer, 3), "sto");
    EXPECT_FALSE(lines.lineBegun());
    // What comes after the hand-over is a line of its own.
    ASSERT_TRUE(lines.collect(true));
    EXPECT_STREQ(lines.line(), "p");
    setInputSource(nullptr);
}

}  // namespace
