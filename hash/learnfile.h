// The learning file "position.lrn": 65,536 records in the layout of a
// transposition-table entry, the lower half for positions with Black to move,
// the upper half for White to move, one record per position (no probing).
#pragma once

#include <cstdint>
#include <cstdio>

struct TTEntry;

// The open learning file, or null.
extern std::FILE* ftable;
extern std::uint64_t nFTableInsW, nFTableInsB, nFTableUnresolvedCollisions;

constexpr std::uint64_t kLearnRecords = 65536;
constexpr std::uint64_t kLearnHalf = kLearnRecords / 2;
constexpr std::uint64_t kLearnFileBytes = kLearnRecords * 24;
// A file up to this size counts as the right size and is left as it is.
constexpr std::uint64_t kLearnFileMaxBytes = kLearnFileBytes + 23;

// Record number of the position with index key `key` and side to move `side`
// (1 White, anything else Black).
constexpr std::uint64_t learnRecordNumber(std::uint64_t key, int side) {
    return (side == 1 ? kLearnHalf : 0) + (key & (kLearnHalf - 1));
}

// Makes sure "position.lrn" exists with the expected size: created when
// missing, reset to empty records when its size is wrong. Returns false when
// it can be neither opened nor created.
bool prepareLearnFile();

// Copies every record of ftable into the transposition table, marked as
// learned; nothing without an open file. A record the search cannot have
// written (in the wrong record for its key, no single bound kind, unknown
// flags, a depth outside 1..50, a move that names no two squares, a score
// beyond the engine's range or a mate score that does not fit its
// distance) is skipped; returns how many were.
int loadLearnFile();

// The part of loadLearnFile that judges and copies records: `records` are
// the file's records number `first` to first + count - 1. Returns how many
// were skipped.
int loadLearnRecords(const TTEntry* records, std::uint64_t first, std::uint64_t count);

// Writes a search result of the current position to its record of ftable
// and flushes the file; the arguments are those of storeTable. A record of
// the same position from a deeper search is kept (counted as unresolved).
void storeLearnFile(int side, int score, int depth, int ply, int alpha, int beta, int move, std::uint8_t flags);
