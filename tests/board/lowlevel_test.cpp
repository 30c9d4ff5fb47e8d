// The low-level helpers, in whichever form the build compiles (vector or
// plain): narrowing words to bytes with saturation, the comparisons and bit
// read-outs, and the word copies and clearing.
#include "board/lowlevel.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using lowlevel::Bytes16;

// The sixteen bytes of `b`, rebuilt from its eight bit planes.
std::array<int, 16> bytesOf(const Bytes16& b) {
    const std::uint64_t planes[8] = {b.bitPlane<0>(), b.bitPlane<1>(), b.bitPlane<2>(), b.bitPlane<3>(),
                                     b.bitPlane<4>(), b.bitPlane<5>(), b.bitPlane<6>(), b.bitPlane<7>()};
    std::array<int, 16> bytes{};
    for (int i = 0; i < 16; ++i)
        for (int bit = 0; bit < 8; ++bit) bytes[i] |= static_cast<int>((planes[bit] >> i) & 1) << bit;
    return bytes;
}

// Two files' words as the board lays them out: squares at 0..7 and 10..17,
// with border values at 8 and 9 that must not be read.
struct TwoFiles {
    int words[18];
    explicit TwoFiles(const int (&values)[16]) {
        for (int i = 0; i < 18; ++i) words[i] = 777;
        for (int i = 0; i < 16; ++i) words[i < 8 ? i : i + 2] = values[i];
    }
};

TEST(LowLevel, WordsNarrowToBytesWithSaturation) {
    const int values[16] = {0, 1, -1, 9, -9, 127, 128, -128, -129, 255, 256, 40000, -40000, 65536, -65536, 32768};
    struct Case {
        const char* what;
        Bytes16 (*narrow)(const int*);
        int want[16];  // as unsigned bytes
    };
    const Case cases[] = {
        {"signed", &Bytes16::fromTwoFiles,
         {0, 1, 255, 9, 247, 127, 127, 128, 128, 127, 127, 127, 128, 127, 128, 127}},
        {"positive part", &Bytes16::positivePartOfTwoFiles<false>,
         {0, 1, 0, 9, 0, 127, 128, 0, 0, 255, 255, 255, 0, 255, 0, 255}},
        // Saturated to 16 bits first: -40000 becomes -32768, whose 16-bit
        // negation is itself, and 32768 becomes 32767.
        {"negated positive part", &Bytes16::positivePartOfTwoFiles<true>,
         {0, 0, 1, 0, 9, 0, 0, 128, 129, 0, 0, 0, 0, 0, 0, 0}},
    };
    const TwoFiles files(values);
    for (const Case& c : cases) {
        const std::array<int, 16> got = bytesOf(c.narrow(files.words));
        for (int i = 0; i < 16; ++i) EXPECT_EQ(got[i], c.want[i]) << c.what << ", word " << values[i];
    }
}

TEST(LowLevel, ComparisonsGiveOneBitPerByte) {
    const int values[16] = {0, 3, -3, 9, -9, 0, 1, -1, 5, 6, 7, 8, -5, -6, -7, -8};
    const Bytes16 codes = Bytes16::fromTwoFiles(TwoFiles(values).words);
    const Bytes16 zero = Bytes16::zero();
    const auto bits = [](const Bytes16& mask) { return mask.topBits(); };
    const auto expected = [&](auto rule) {
        std::uint64_t set = 0;
        for (int i = 0; i < 16; ++i) set |= static_cast<std::uint64_t>(rule(values[i])) << i;
        return set;
    };
    EXPECT_EQ(bits(codes == Bytes16::splat(3)), expected([](int v) { return v == 3; }));
    EXPECT_EQ(bits(codes < zero), expected([](int v) { return v < 0; }));
    EXPECT_EQ(bits(codes > Bytes16::splat(5)), expected([](int v) { return v > 5; }));
    const Bytes16 black = codes < zero;
    const Bytes16 kind = (codes ^ black) - black;
    EXPECT_EQ(bits(kind == Bytes16::splat(7)), expected([](int v) { return v == 7 || v == -7; }));
    EXPECT_EQ(bits(andNot(black, kind > Bytes16::splat(4))), expected([](int v) { return v > 4; }));
    EXPECT_EQ(bits((codes > zero) | (codes == zero)), expected([](int v) { return v >= 0; }));
    EXPECT_EQ(bits((codes > zero) & (codes < Bytes16::splat(4))), expected([](int v) { return v > 0 && v < 4; }));
}

TEST(LowLevel, CopiesAndClearsExactlyTheirWords) {
    int from[200], to[200];
    for (int i = 0; i < 200; ++i) from[i] = 1000 + i, to[i] = -1;
    // A count that is no multiple of four leaves a tail of single words.
    lowlevel::copyWords<3, 51>(from, to);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(to[i], i >= 3 && i < 54 ? from[i] : -1) << i;

    alignas(16) int words[40];
    for (int& w : words) w = 5;
    lowlevel::clearWords<24>(words + 8);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(words[i], i >= 8 && i < 32 ? 0 : 5) << i;
}

}  // namespace
