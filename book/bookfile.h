// The binary book "schach.bin": a fixed table of 2^20 records of 24 bytes,
// the lower half for positions with Black to move, the upper half for White
// to move, each position at its home slot or one of the ten slots after it.
#pragma once

#include <cstdint>
#include <limits>

// One record: the position's two keys and how often the book reaches it.
struct BookEntry {
    std::uint64_t check;  // hashbd; 0 marks an empty record
    std::uint64_t key;    // hashkey
    std::int64_t weight;  // book moves that reach the position, or kBadBookMove
};
static_assert(sizeof(BookEntry) == 24, "book records are 24 bytes");

constexpr std::uint64_t kBookRecords = std::uint64_t{1} << 20;
constexpr std::uint64_t kBookHalf = kBookRecords / 2;
// Slots looked at after the home slot before a position counts as a collision.
constexpr int kBookProbeSlots = 10;

// The weight of a position that a move marked "?" reaches: never played.
constexpr std::int64_t kBadBookMove = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMaxBookWeight = std::numeric_limits<std::int64_t>::max();

// Record number of the j-th slot (0 the home slot) of the position with index
// key `key` and `sideToMove` (1 White); it wraps inside that side's half.
constexpr std::uint64_t bookSlot(std::uint64_t key, int sideToMove, int j) {
    return ((key + static_cast<std::uint64_t>(j)) % kBookHalf) + (sideToMove == 1 ? kBookHalf : 0);
}
