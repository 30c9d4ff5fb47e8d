// Sets of on-board squares as 64-bit words, and the first occupied square
// along a ray by a bit scan. Bit 8 * (file - 2) + (rank - 1) stands for the
// square 10 * file + rank, so ascending bits visit squares in ascending order.
// The generators and the exchange evaluator build the sets once per call from
// the board record and then find blockers without walking empty squares.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "board/board.h"
#include "board/lowlevel.h"

namespace squaresets {

// Bit indices 64..127 stand for "no square": their square is a border square.
constexpr int kNoBit = 64;

// Square of each bit index; the indices from kNoBit up map to square 0, which is border.
constexpr std::array<std::uint8_t, 128> makeSquareOfBit() {
    std::array<std::uint8_t, 128> t{};
    for (int i = 0; i < 64; ++i) t[i] = static_cast<std::uint8_t>(squareOf(2 + i / 8, 1 + i % 8));
    return t;
}
inline constexpr std::array<std::uint8_t, 128> kSquareOfBit = makeSquareOfBit();

// Bit index of each on-board square (border squares: kNoBit).
constexpr std::array<std::uint8_t, 120> makeBitOfSquare() {
    std::array<std::uint8_t, 120> t{};
    for (auto& b : t) b = kNoBit;
    for (int i = 0; i < 64; ++i) t[squareOf(2 + i / 8, 1 + i % 8)] = static_cast<std::uint8_t>(i);
    return t;
}
inline constexpr std::array<std::uint8_t, 120> kBitOfSquare = makeBitOfSquare();

constexpr std::uint64_t bitOf(int square) { return std::uint64_t{1} << kBitOfSquare[square]; }

// The eight ray directions as steps on the board record, in the order of the
// king's table: -1, 1, -10, 10, 11, 9, -11, -9. Ray r from square s holds the
// on-board squares s + k * step, k >= 1, up to the border.
inline constexpr int kRaySteps[8] = {-1, 1, -10, 10, 11, 9, -11, -9};

// Ray number of a step, at index 11 + step (unused entries 0).
constexpr std::array<std::uint8_t, 23> makeRayOfStep() {
    std::array<std::uint8_t, 23> t{};
    for (int r = 0; r < 8; ++r) t[11 + kRaySteps[r]] = static_cast<std::uint8_t>(r);
    return t;
}
inline constexpr std::array<std::uint8_t, 23> kRayOfStep = makeRayOfStep();
constexpr int rayOfStep(int step) { return kRayOfStep[11 + step]; }

constexpr std::array<std::array<std::uint64_t, 64>, 8> makeRays() {
    std::array<std::array<std::uint64_t, 64>, 8> t{};
    for (int r = 0; r < 8; ++r)
        for (int i = 0; i < 64; ++i) {
            int file = 2 + i / 8, rank = 1 + i % 8;
            const int df = kRaySteps[r] / 10 + (kRaySteps[r] % 10 == 9 ? 1 : kRaySteps[r] % 10 == -9 ? -1 : 0);
            const int dr = kRaySteps[r] - 10 * df;
            for (file += df, rank += dr; file >= 2 && file <= 9 && rank >= 1 && rank <= 8; file += df, rank += dr)
                t[r][i] |= std::uint64_t{1} << (8 * (file - 2) + rank - 1);
        }
    return t;
}
inline constexpr std::array<std::array<std::uint64_t, 64>, 8> kRays = makeRays();
static_assert(kRays[rayOfStep(1)][0] == 0xfe && kRays[rayOfStep(10)][0] == 0x0101010101010100);
static_assert(kRays[rayOfStep(11)][0] == 0x8040201008040200 && kRays[rayOfStep(-9)][7] == 0);

// The union of the four diagonal rays from each bit: where a bishop could
// attack it from.
constexpr std::array<std::uint64_t, 64> makeDiagonalLines() {
    std::array<std::uint64_t, 64> t{};
    for (int r = 0; r < 8; ++r)
        if (kRaySteps[r] == 11 || kRaySteps[r] == 9 || kRaySteps[r] == -11 || kRaySteps[r] == -9)
            for (int i = 0; i < 64; ++i) t[i] |= kRays[r][i];
    return t;
}
inline constexpr std::array<std::uint64_t, 64> kDiagonalLines = makeDiagonalLines();
static_assert(kDiagonalLines[0] == 0x8040201008040200 && kDiagonalLines[9] == 0x8040201008050005);

// The squares a knight or a king on each bit reaches.
constexpr std::array<std::uint64_t, 64> makeReach(const int (&steps)[9]) {
    std::array<std::uint64_t, 64> t{};
    for (int i = 0; i < 64; ++i)
        for (int k = 1; k <= 8; ++k) {
            const int to = kSquareOfBit[i] + steps[k];
            if (to >= 0 && to < 120 && isOnBoardSquare(to)) t[i] |= bitOf(to);
        }
    return t;
}
inline constexpr std::array<std::uint64_t, 64> kKnightReach = makeReach(springer);
inline constexpr std::array<std::uint64_t, 64> kKingReach = makeReach(koenig);
// The squares from which a pawn of each colour attacks each bit: White pawns
// take towards + 11 and - 9, Black pawns towards - 11 and + 9.
constexpr std::array<std::uint64_t, 64> makePawnAttackers(int step1, int step2) {
    std::array<std::uint64_t, 64> t{};
    for (int i = 0; i < 64; ++i)
        for (int step : {step1, step2})
            if (isOnBoardSquare(kSquareOfBit[i] - step)) t[i] |= bitOf(kSquareOfBit[i] - step);
    return t;
}
inline constexpr std::array<std::uint64_t, 64> kWhitePawnAttackers = makePawnAttackers(11, -9);
inline constexpr std::array<std::uint64_t, 64> kBlackPawnAttackers = makePawnAttackers(-11, 9);
static_assert(kKnightReach[0] == (bitOf(squareOf(3, 3)) | bitOf(squareOf(4, 2))) && kKingReach[0] == 0x302);

// Steps of +1, +9, +10 and +11 go to higher bits: their first square is the
// lowest bit of the blockers, the others' the highest.
constexpr bool rayAscends(int ray) { return kRaySteps[ray] > 0; }

// Bit index of the first square of `occupied` on ray `ray` from bit `from`,
// kNoBit or above when the ray is empty up to the border. Without a branch:
// the scan runs on the blockers plus one guard bit and the empty case adds 64.
inline int firstOnRay(std::uint64_t occupied, int from, int ray) {
    const std::uint64_t blockers = occupied & kRays[ray][from];
    const int empty = blockers == 0;
    const int first = rayAscends(ray) ? __builtin_ctzll(blockers | std::uint64_t{1} << 63)
                                      : 63 - __builtin_clzll(blockers | 1);
    return first | empty << 6;
}

// The first square of `occupied` on ray `ray` from bit `from` as a set of
// one bit, empty when the ray is empty up to the border.
inline std::uint64_t firstBitOnRay(std::uint64_t occupied, int from, int ray) {
    const std::uint64_t blockers = occupied & kRays[ray][from];
    if (rayAscends(ray)) return blockers & (0 - blockers);
    return (std::uint64_t{1} << (63 - __builtin_clzll(blockers | 1))) & blockers;
}

// Square of the first piece on the board from `square` in direction `step`;
// a border square when the ray is empty.
inline int firstPieceSquare(std::uint64_t occupied, int square, int step) {
    static_assert(kSquareOfBit.size() == 2 * kNoBit);
    return kSquareOfBit[firstOnRay(occupied, kBitOfSquare[square], rayOfStep(step))];
}

// The last two ranks of a side, by side > 0: Black's ranks 2 and 1, White's 7 and 8.
inline constexpr std::uint64_t kLastTwoRanks[2] = {0x0303030303030303, 0xc0c0c0c0c0c0c0c0};

// The occupied squares, the pieces of each colour, the pawns of each colour
// and the other kinds of piece of both colours.
struct BoardSets {
    std::uint64_t occupied;
    std::uint64_t white;
    std::uint64_t black;
    std::uint64_t whitePawns;
    std::uint64_t blackPawns;
    std::uint64_t knights;
    std::uint64_t diagonalSliders;  // bishops and queens
    std::uint64_t lineSliders;      // rooks and queens
    std::uint64_t kings;
    std::uint64_t of(int colour) const { return colour > 0 ? white : black; }
    std::uint64_t pawnsOf(int colour) const { return colour > 0 ? whitePawns : blackPawns; }
    bool operator==(const BoardSets&) const = default;
};

// The sets of `board` (codes 1..9 White, -1..-9 Black), one square at a
// time: the plain form of boardSets, which debug builds compare against.
inline BoardSets boardSetsBySquare(const int* board) {
    BoardSets sets{};
    for (int i = 0; i < 64; ++i) {
        const int c = board[kSquareOfBit[i]];
        const int kind = c < 0 ? -c : c;
        const std::uint64_t bit = std::uint64_t{1} << i;
        if (c > 0) sets.white |= bit;
        if (c < 0) sets.black |= bit;
        if (isPawnOf(c, kWhite)) sets.whitePawns |= bit;
        if (isPawnOf(c, kBlack)) sets.blackPawns |= bit;
        if (kind == kKnight) sets.knights |= bit;
        if (kind == kBishop || kind == kQueen) sets.diagonalSliders |= bit;
        if (kind == kRook || kind == kRookUnmoved || kind == kQueen) sets.lineSliders |= bit;
        if (kind == kKing || kind == kKingUnmoved) sets.kings |= bit;
    }
    sets.occupied = sets.white | sets.black;
    return sets;
}

// The sets of `board`. Two files at a time: their sixteen codes as bytes, one
// bit per square from each byte's comparison.
inline BoardSets boardSets(const int* board) {
    using lowlevel::Bytes16;
    BoardSets sets{};
    const Bytes16 zero = Bytes16::zero();
    const auto is = [](Bytes16 codes, int code) { return codes == Bytes16::splat(code); };
    for (int pair = 0; pair < 4; ++pair) {
        const Bytes16 codes = Bytes16::fromTwoFiles(board + squareOf(2 + 2 * pair, 1));
        const auto bits = [&](Bytes16 mask) { return mask.topBits() << (16 * pair); };
        const Bytes16 black = codes < zero;
        const Bytes16 kind = (codes ^ black) - black;  // the code without its colour
        const Bytes16 pawn = (kind < Bytes16::splat(kKnight)) & (kind > zero);
        const Bytes16 queen = is(kind, kQueen);
        sets.white |= bits(codes > zero);
        sets.black |= bits(black);
        sets.whitePawns |= bits(andNot(black, pawn));
        sets.blackPawns |= bits(black & pawn);
        sets.knights |= bits(is(kind, kKnight));
        sets.diagonalSliders |= bits(is(kind, kBishop) | queen);
        sets.lineSliders |= bits(is(kind, kRook) | is(kind, kRookUnmoved) | queen);
        sets.kings |= bits(is(kind, kKing) | is(kind, kKingUnmoved));
    }
    sets.occupied = sets.white | sets.black;
    assert(sets == boardSetsBySquare(board));
    return sets;
}

// The pawns of `side` that may have a capture or a promotion: an enemy piece
// diagonally in front of them, or standing on the last two ranks.
inline std::uint64_t pawnsWithWork(const BoardSets& sets, int side) {
    const std::uint64_t enemies = sets.of(-side);
    // White pawns take on the bits 9 and -7 away, Black pawns on -9 and 7;
    // the shifts wrap only for pawns on the two edge ranks, which are kept.
    const std::uint64_t reached = side > 0 ? (enemies >> 9) | (enemies << 7) : (enemies << 9) | (enemies >> 7);
    return sets.pawnsOf(side) & (reached | kLastTwoRanks[side > 0]);
}

}  // namespace squaresets
