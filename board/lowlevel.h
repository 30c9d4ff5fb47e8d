// The machine-level helpers the engine's hot paths use, each with its plain
// form beside it: sixteen bytes handled at once (the board's words narrowed
// to bytes, compared, and read back as one bit per square), word copies in
// 16-byte moves, word clearing in vector stores, and the loop over the slots
// of the direction tables. With SSE2 they compile
// to the vector instructions; without it (or with __SSE2__ undefined) the
// plain forms give the same results, so the chess code above them has one
// body for both builds.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lowlevel {

// ---------------------------------------------------------------- sixteen bytes

// Sixteen signed bytes; comparisons give lanes of all ones (true) or zero.
class Bytes16 {
public:
#if defined(__SSE2__)
    Bytes16() : v_(_mm_setzero_si128()) {}
    explicit Bytes16(__m128i v) : v_(v) {}

    static Bytes16 zero() { return Bytes16(_mm_setzero_si128()); }
    static Bytes16 splat(int value) { return Bytes16(_mm_set1_epi8(static_cast<char>(value))); }

    // The words of the sixteen squares of two neighbouring files on the 10 x 12
    // board, from the first file's rank-1 word `file` (words 0..7 and 10..17),
    // narrowed with signed saturation: values in -128..127 stay themselves.
    static Bytes16 fromTwoFiles(const int* file) {
        return Bytes16(_mm_packs_epi16(_mm_packs_epi32(load(file), load(file + 4)),
                                       _mm_packs_epi32(load(file + 10), load(file + 14))));
    }
    // The same words, each kept when positive and 0 otherwise (negated first
    // when kNegate): values 0..255 stay themselves, larger ones become 255.
    template <bool kNegate>
    static Bytes16 positivePartOfTwoFiles(const int* file) {
        __m128i low = _mm_packs_epi32(load(file), load(file + 4));
        __m128i high = _mm_packs_epi32(load(file + 10), load(file + 14));
        if constexpr (kNegate) {
            low = _mm_sub_epi16(_mm_setzero_si128(), low);
            high = _mm_sub_epi16(_mm_setzero_si128(), high);
        }
        return Bytes16(_mm_packus_epi16(low, high));
    }

    friend Bytes16 operator==(Bytes16 a, Bytes16 b) { return Bytes16(_mm_cmpeq_epi8(a.v_, b.v_)); }
    friend Bytes16 operator<(Bytes16 a, Bytes16 b) { return Bytes16(_mm_cmplt_epi8(a.v_, b.v_)); }
    friend Bytes16 operator>(Bytes16 a, Bytes16 b) { return Bytes16(_mm_cmpgt_epi8(a.v_, b.v_)); }
    friend Bytes16 operator&(Bytes16 a, Bytes16 b) { return Bytes16(_mm_and_si128(a.v_, b.v_)); }
    friend Bytes16 operator|(Bytes16 a, Bytes16 b) { return Bytes16(_mm_or_si128(a.v_, b.v_)); }
    friend Bytes16 operator^(Bytes16 a, Bytes16 b) { return Bytes16(_mm_xor_si128(a.v_, b.v_)); }
    friend Bytes16 operator-(Bytes16 a, Bytes16 b) { return Bytes16(_mm_sub_epi8(a.v_, b.v_)); }
    // ~a & b.
    friend Bytes16 andNot(Bytes16 a, Bytes16 b) { return Bytes16(_mm_andnot_si128(a.v_, b.v_)); }

    // The top bit of every byte, byte i as bit i.
    std::uint64_t topBits() const { return static_cast<std::uint64_t>(_mm_movemask_epi8(v_)); }
    // Bit `b` (0..7) of every byte, byte i as bit i. The 16-bit shift brings
    // that bit to the top of its byte; within a lane the low byte's bits
    // cannot reach the high byte's top, so every byte reads only itself.
    template <int b>
    std::uint64_t bitPlane() const {
        static_assert(b >= 0 && b < 8);
        return static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_slli_epi16(v_, 7 - b)));
    }

private:
    static __m128i load(const int* w) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(w)); }
    __m128i v_;
#else
    static Bytes16 zero() { return Bytes16{}; }
    static Bytes16 splat(int value) {
        Bytes16 r;
        std::fill(std::begin(r.b_), std::end(r.b_), static_cast<std::int8_t>(value));
        return r;
    }
    static Bytes16 fromTwoFiles(const int* file) {
        return fromWords(file, [](int w) { return std::clamp(w, -128, 127); });
    }
    template <bool kNegate>
    static Bytes16 positivePartOfTwoFiles(const int* file) {
        // As the vector form: saturated to 16 bits, negated in 16 bits, then
        // saturated to 0..255.
        return fromWords(file, [](int w) {
            const auto word16 = static_cast<std::int16_t>(std::clamp(w, -32768, 32767));
            return std::clamp(kNegate ? static_cast<int>(static_cast<std::int16_t>(-word16)) : int{word16}, 0, 255);
        });
    }

    friend Bytes16 operator==(Bytes16 a, Bytes16 b) { return a.lanes(b, [](int x, int y) { return x == y ? -1 : 0; }); }
    friend Bytes16 operator<(Bytes16 a, Bytes16 b) { return a.lanes(b, [](int x, int y) { return x < y ? -1 : 0; }); }
    friend Bytes16 operator>(Bytes16 a, Bytes16 b) { return a.lanes(b, [](int x, int y) { return x > y ? -1 : 0; }); }
    friend Bytes16 operator&(Bytes16 a, Bytes16 b) { return a.lanes(b, [](int x, int y) { return x & y; }); }
    friend Bytes16 operator|(Bytes16 a, Bytes16 b) { return a.lanes(b, [](int x, int y) { return x | y; }); }
    friend Bytes16 operator^(Bytes16 a, Bytes16 b) { return a.lanes(b, [](int x, int y) { return x ^ y; }); }
    friend Bytes16 operator-(Bytes16 a, Bytes16 b) { return a.lanes(b, [](int x, int y) { return x - y; }); }
    friend Bytes16 andNot(Bytes16 a, Bytes16 b) { return a.lanes(b, [](int x, int y) { return ~x & y; }); }

    std::uint64_t topBits() const { return bitPlane<7>(); }
    template <int b>
    std::uint64_t bitPlane() const {
        static_assert(b >= 0 && b < 8);
        std::uint64_t set = 0;
        for (int i = 0; i < 16; ++i) set |= static_cast<std::uint64_t>((static_cast<std::uint8_t>(b_[i]) >> b) & 1) << i;
        return set;
    }

private:
    template <class Narrow>
    static Bytes16 fromWords(const int* file, Narrow narrow) {
        Bytes16 r;
        for (int i = 0; i < 16; ++i) r.b_[i] = static_cast<std::int8_t>(narrow(file[i < 8 ? i : i + 2]));
        return r;
    }
    template <class Op>
    Bytes16 lanes(Bytes16 other, Op op) const {
        Bytes16 r;
        for (int i = 0; i < 16; ++i) r.b_[i] = static_cast<std::int8_t>(op(b_[i], other.b_[i]));
        return r;
    }
    std::int8_t b_[16] = {};
#endif
};

// ---------------------------------------------------------------- copying and clearing

// Copies words kFirst .. kFirst + kCount - 1 of `from` to `to`. Written out as
// 16-byte moves: the records are too short for the string-move instruction
// the library copy picks to pay off. Left to the compiler's own unrolling,
// the same copies made the search 1.5 % slower (docs/speed.md).
template <int kFirst, int kCount>
inline void copyWords(const int* from, int* to) {
#if defined(__SSE2__)
    constexpr int kBlocks = kCount / 4;
#pragma GCC unroll 64
    for (int i = 0; i < kBlocks; ++i)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + kFirst + 4 * i),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + kFirst + 4 * i)));
    for (int i = kFirst + 4 * kBlocks; i < kFirst + kCount; ++i) to[i] = from[i];
#else
    std::memcpy(to + kFirst, from + kFirst, kCount * sizeof(int));
#endif
}

// Zeroes kCount words from `words` (16-byte aligned, kCount a multiple of 4).
// Plain vector stores in a short loop whose exit the predictor learns: the
// string instruction the compiler makes of a memset of this size starts
// slowly and delays the loads that follow at once. The compiler's own choice
// of one store a round was as fast as six a round (docs/speed.md).
template <int kCount>
inline void clearWords(int* words) {
    static_assert(kCount % 4 == 0);
    assert(reinterpret_cast<std::uintptr_t>(words) % 16 == 0);
#if defined(__SSE2__)
    __m128i zero = _mm_setzero_si128();
    // Hidden from the optimiser, which would otherwise turn the loop back
    // into that memset.
    asm("" : "+x"(zero));
    auto* block = reinterpret_cast<__m128i*>(words);
    for (int i = 0; i < kCount / 4; ++i) _mm_store_si128(block + i, zero);
#else
    std::memset(words, 0, kCount * sizeof(int));
#endif
}

// ---------------------------------------------------------------- written-out loops

// Calls visit(k) for k = 1..N in ascending order: the scans over the slots of
// the direction tables. A plain loop with a constant count, which the
// compiler unrolls where it pays; forcing every call out as straight code was
// measured as no faster and made the program 21 KB larger (docs/speed.md).
template <int N, typename Visit>
inline void forEachSlot(Visit&& visit) {
    for (int k = 1; k <= N; ++k) visit(k);
}

}  // namespace lowlevel
