// The pieces of a board record gathered once per evaluation: one list of
// squares per piece code, each in increasing square order, so that the
// attack pass and the term walk visit pieces instead of all 64 squares.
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

// Room per list: more than any legal position (ten knights after eight
// promotions) and enough for any placement a set-up can make.
constexpr int kMaxPiecesPerCode = 64;

struct EvalPieces {
    // By piece code + 9 (codes -9..9; the empty code's list stays unused).
    int count[19];
    std::uint8_t squares[19][kMaxPiecesPerCode];

    int countOf(int code) const { return count[code + 9]; }
    const std::uint8_t* listOf(int code) const { return squares[code + 9]; }
    // colour's pawns, moved or not, as a square set.
    std::uint64_t pawnSet(int colour) const {
        std::uint64_t set = 0;
        for (const int code : {colour * kPawn, colour * kPawnUnmoved})
            for (int i = 0; i < countOf(code); ++i) set |= kSquareBit[listOf(code)[i]];
        return set;
    }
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
    for (int& n : p.count) n = 0;
    for (std::uint64_t set = occupiedSquares(board); set != 0; set &= set - 1) {
        const int s = kBoardSquares[std::countr_zero(set)];
        const int code = board[s];
        assert(code != kOffBoard && code >= -kQueen && code <= kQueen);
        p.squares[code + 9][p.count[code + 9]++] = static_cast<std::uint8_t>(s);
    }
}
