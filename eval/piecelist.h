// The pieces of a board record gathered once per evaluation: one square set
// per piece code, visited in increasing square order, so that the attack
// pass and the term walk visit pieces instead of all 64 squares.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

#include "board/board.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The 64 on-board squares in increasing order (file a from rank 1 up, then b, ...).
constexpr std::array<std::uint8_t, 64> makeBoardSquares() {
    std::array<std::uint8_t, 64> t{};
    for (int i = 0; i < 64; ++i) t[i] = static_cast<std::uint8_t>(squareOf(2 + i / 8, 1 + i % 8));
    return t;
}
inline constexpr std::array<std::uint8_t, 64> kBoardSquares = makeBoardSquares();

// Bit of an on-board square in a 64-bit square set (0 for border squares).
constexpr std::array<std::uint64_t, 120> makeSquareBits() {
    std::array<std::uint64_t, 120> t{};
    for (int i = 0; i < 64; ++i) t[squareOf(2 + i / 8, 1 + i % 8)] = std::uint64_t{1} << i;
    return t;
}
inline constexpr std::array<std::uint64_t, 120> kSquareBit = makeSquareBits();

// The squares of a square set in increasing order, for range-for loops.
class SquaresOf {
public:
    explicit constexpr SquaresOf(std::uint64_t set) : set_(set) {}
    class Iterator {
    public:
        explicit constexpr Iterator(std::uint64_t set) : set_(set) {}
        int operator*() const { return kBoardSquares[std::countr_zero(set_)]; }
        Iterator& operator++() {
            set_ &= set_ - 1;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return set_ != other.set_; }

    private:
        std::uint64_t set_;
    };
    Iterator begin() const { return Iterator(set_); }
    Iterator end() const { return Iterator(0); }

private:
    std::uint64_t set_;
};

struct EvalPieces {
    // By piece code + 9 (codes -9..9; the empty code's set stays 0).
    std::uint64_t sets[19];

    std::uint64_t of(int code) const { return sets[code + 9]; }
    int countOf(int code) const { return std::popcount(of(code)); }
    // colour's pawns, moved or not.
    std::uint64_t pawnSet(int colour) const { return of(colour * kPawn) | of(colour * kPawnUnmoved); }
};

// The occupied squares of `board` as a set over the 64 on-board squares.
inline std::uint64_t occupiedSquares(const int* board) {
    std::uint64_t set = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (int f = 0; f < 8; ++f) {
        const int* file = board + squareOf(2 + f, 1);
        const __m128i low = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(file)), zero);
        const __m128i high = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(file + 4)), zero);
        const int empty = _mm_movemask_ps(_mm_castsi128_ps(low)) | (_mm_movemask_ps(_mm_castsi128_ps(high)) << 4);
        set |= static_cast<std::uint64_t>(~empty & 0xff) << (8 * f);
    }
#else
    for (int i = 0; i < 64; ++i)
        if (board[kBoardSquares[i]] != kEmpty) set |= std::uint64_t{1} << i;
#endif
    return set;
}

// Fills `p` from the squares of `board`.
inline void collectPieces(const int* board, EvalPieces& p) {
    for (std::uint64_t& set : p.sets) set = 0;
    for (std::uint64_t set = occupiedSquares(board); set != 0; set &= set - 1) {
        const int i = std::countr_zero(set);
        const int code = board[kBoardSquares[i]];
        assert(code != kOffBoard && code >= -kQueen && code <= kQueen);
        p.sets[code + 9] |= std::uint64_t{1} << i;
    }
}
