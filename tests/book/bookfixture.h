// Test helpers for the opening book: the keys of a position reached by a
// move sequence, and records of a binary book read back or written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "book/bookfile.h"

// Keys and side to move of the position after `moves` (coordinate notation,
// castling as the king's move) played from the starting position.
struct BookPosition {
    std::uint64_t key, check;
    int sideToMove;
};
BookPosition positionAfterMoves(const std::vector<const char*>& moves);

// The record of `p` in the binary book `bytes`, looked up as the probe does
// (home slot and the ten after it); a zero record when it is not there.
BookEntry entryIn(const std::string& bytes, const BookPosition& p);

// Number of non-zero records in the binary book `bytes`.
long usedEntries(const std::string& bytes);

// Writes `record` at record number `slot` of the file `path` (created when
// missing; the file grows as far as the slot).
void writeEntry(const std::string& path, std::uint64_t slot, const BookEntry& record);
