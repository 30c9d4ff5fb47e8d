// The pieces of a board record gathered once per evaluation: one list of
// squares per colour and kind, each in increasing square order, so that the
// attack pass and the term walk visit pieces instead of all 64 squares.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "board/board.h"

// Kinds of the lists; moved and unmoved pawns, rooks and kings share one.
enum PieceKind : int { kPawnKind, kKnightKind, kBishopKind, kRookKind, kKingKind, kQueenKind, kPieceKindCount };

// The list kind of each piece code (1..9).
inline constexpr int kKindOfCode[10] = {-1,         kPawnKind, kPawnKind, kKnightKind, kBishopKind,
                                        kRookKind,  kRookKind, kKingKind, kKingKind,   kQueenKind};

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
constexpr int kMaxPiecesPerKind = 64;

struct EvalPieces {
    // [side][kind] with side 0 Black, 1 White.
    int count[2][kPieceKindCount];
    std::uint8_t squares[2][kPieceKindCount][kMaxPiecesPerKind];
    // Pawn squares of each side as square sets: [0] Black, [1] White.
    std::uint64_t pawns[2];

    int countOf(int colour, int kind) const { return count[colour > 0 ? 1 : 0][kind]; }
    const std::uint8_t* listOf(int colour, int kind) const { return squares[colour > 0 ? 1 : 0][kind]; }
};

// Fills `p` from the squares of `board`.
inline void collectPieces(const int* board, EvalPieces& p) {
    for (auto& side : p.count)
        for (int& n : side) n = 0;
    p.pawns[0] = p.pawns[1] = 0;
    for (const int s : kBoardSquares) {
        const int code = board[s];
        if (code == kEmpty) continue;
        assert(code != kOffBoard && code >= -kQueen && code <= kQueen);
        const int side = code > 0 ? 1 : 0;
        const int kind = kKindOfCode[code > 0 ? code : -code];
        p.squares[side][kind][p.count[side][kind]++] = static_cast<std::uint8_t>(s);
        if (kind == kPawnKind) p.pawns[side] |= kSquareBit[s];
    }
}
