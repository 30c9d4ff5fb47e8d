// The pieces of a board record gathered once per evaluation: one square set
// per piece code, visited in increasing square order, so that the attack
// pass and the term walk visit pieces instead of all 64 squares.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

#include "board/board.h"
#include "board/lowlevel.h"
#include "board/squaresets.h"

// The squares of a square set in increasing order, for range-for loops.
class SquaresOf {
public:
    explicit constexpr SquaresOf(std::uint64_t set) : set_(set) {}
    class Iterator {
    public:
        explicit constexpr Iterator(std::uint64_t set) : set_(set) {}
        int operator*() const { return squaresets::kSquareOfBit[std::countr_zero(set_)]; }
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

// Fills `p` from the squares of `board`, one square at a time: the plain
// form of collectPieces, which debug builds compare against.
inline void collectPiecesBySquare(const int* board, EvalPieces& p) {
    for (std::uint64_t& set : p.sets) set = 0;
    for (int i = 0; i < 64; ++i) {
        const int code = board[squaresets::kSquareOfBit[i]];
        assert(code != kOffBoard && code >= -kQueen && code <= kQueen);
        p.sets[code + 9] |= std::uint64_t{1} << i;
    }
    p.sets[kEmpty + 9] = 0;
}

// The 64 squares' codes of one colour as bytes in square-set order (vector q
// holds set bits 16q..16q+15): the codes of `colour`'s pieces, 0 elsewhere.
// White's codes are the positive ones; Black's are negated first.
template <int C>
inline void colourCodeBytes(const int* board, lowlevel::Bytes16 out[4]) {
    for (int q = 0; q < 4; ++q)
        out[q] = lowlevel::Bytes16::positivePartOfTwoFiles<(C < 0)>(board + squareOf(2 + 2 * q, 1));
}

// Bit `b` (0..3) of every code byte as a square set.
template <int b>
inline std::uint64_t codeBitPlane(const lowlevel::Bytes16 bytes[4]) {
    std::uint64_t set = 0;
    for (int q = 0; q < 4; ++q) set |= bytes[q].bitPlane<b>() << (16 * q);
    return set;
}

// Fills colour C's nine sets from the four bit planes of its codes 1..9.
template <int C>
inline void collectColour(const int* board, EvalPieces& p) {
    lowlevel::Bytes16 bytes[4];
    colourCodeBytes<C>(board, bytes);
    const std::uint64_t b0 = codeBitPlane<0>(bytes), b1 = codeBitPlane<1>(bytes);
    const std::uint64_t b2 = codeBitPlane<2>(bytes), b3 = codeBitPlane<3>(bytes);
    // Codes are at most 9 (binary 1001): a set bit 3 rules out bits 1 and 2.
    std::uint64_t* sets = p.sets + 9;
    sets[C * kPawn] = b0 & ~(b1 | b2 | b3);
    sets[C * kPawnUnmoved] = b1 & ~(b0 | b2);
    sets[C * kKnight] = b0 & b1 & ~b2;
    sets[C * kBishop] = b2 & ~(b0 | b1);
    sets[C * kRook] = b2 & b0 & ~b1;
    sets[C * kRookUnmoved] = b2 & b1 & ~b0;
    sets[C * kKing] = b2 & b1 & b0;
    sets[C * kKingUnmoved] = b3 & ~b0;
    sets[C * kQueen] = b3 & b0;
}

// Fills `p` from the squares of `board`: the sets come from the bit planes of
// the codes, without a loop over the pieces (whose number and codes make its
// branches and its read-modify-writes of the sets slow).
inline void collectPieces(const int* board, EvalPieces& p) {
    static_assert(kPawn == 1 && kPawnUnmoved == 2 && kKnight == 3 && kBishop == 4 && kRook == 5 &&
                  kRookUnmoved == 6 && kKing == 7 && kKingUnmoved == 8 && kQueen == 9);
    p.sets[kEmpty + 9] = 0;
    collectColour<kWhite>(board, p);
    collectColour<kBlack>(board, p);
#ifndef NDEBUG
    EvalPieces plain;
    collectPiecesBySquare(board, plain);
    for (int i = 0; i < 19; ++i) assert(p.sets[i] == plain.sets[i]);
#endif
}
