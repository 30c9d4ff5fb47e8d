// Transposition table and evaluation-cache storage: allocation, clearing and
// the counters shown by the statistics.
#pragma once

#include <cstdint>

// One 24-byte slot; the learning file stores records of the same layout.
struct TTEntry {
    std::uint64_t check;  // hashbd of the position
    std::uint64_t key;    // hashkey of the position
    std::uint16_t move;   // best or refuting move, 0 for none
    std::uint8_t flags;   // 1 exact, 2 lower bound, 4 upper bound, 8/16 hints, 0x20 learned
    std::int8_t depth;
    std::int16_t score;
    std::uint16_t padding;
};
static_assert(sizeof(TTEntry) == 24, "table entries are 24 bytes");

// One 16-byte evaluation-cache slot.
struct EvalCacheEntry {
    std::uint64_t check;
    std::int16_t score;
    std::uint8_t padding[6];
};
static_assert(sizeof(EvalCacheEntry) == 16, "evaluation-cache entries are 16 bytes");

constexpr int kEvalCacheEntries = 131072;

extern TTEntry* ttable;
extern std::uint64_t ttblszHalbe;
// etab[0] for Black to move, etab[1] for White to move.
extern EvalCacheEntry* etab[2];

extern std::uint64_t nHashInsW, nHashInsB, nHashHitsW, nHashHitsB;
extern std::uint64_t nFTableHitsW, nFTableHitsB, nTTableUnresolvedCollisions;
extern std::uint64_t nECacheInsW, nECacheInsB, nECacheHitsW, nECacheHitsB;

// Number of table entries for the settings value "HASH_SIZE" n: 2 to the
// power of n taken modulo 64.
std::uint64_t hashSizeEntries(long n);

// Allocates the table (ttblsz entries) and both evaluation caches zero-filled,
// then clears them and computes the keys of `board`. Ends the program with
// exit code 1 when an allocation fails.
void allocateTables(const int* board);

// Zeroes the table, both evaluation caches and all their counters.
void clearTables();

// Beta value with which probeTable reports an exact score.
constexpr int kExactProbeBeta = -20000;

int probeTable(int side, int depth, int ply, int& alpha, int& beta, int& score, std::uint8_t& flags);
void storeTable(int side, int score, int depth, int ply, int alpha, int beta, int move, std::uint8_t flags);
