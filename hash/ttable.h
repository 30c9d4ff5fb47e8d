// Transposition table and evaluation-cache storage: allocation, clearing and
// the counters shown by the statistics.
#pragma once

#include <cstdint>

#include "board/scores.h"
#include "hash/keys.h"

// One 24-byte slot; the learning file stores records of the same layout.
struct TTEntry {
    std::uint64_t check;  // hashbd of the position
    std::uint64_t key;    // hashkey of the position
    std::uint16_t move;   // best or refuting move, 0 for none
    std::uint8_t flags;   // kTT... bound, hint and learned bits (board/scores.h)
    std::int8_t depth;
    std::int16_t score;
    std::uint16_t padding;
};
static_assert(sizeof(TTEntry) == 24, "table entries are 24 bytes");

// Every search thread reads and writes the table at the same time. An entry
// is read and written as its three 64-bit words with relaxed atomic loads and
// stores (plain moves on x86-64), so a reader may meet the words of two
// different writes. The padding of a table entry holds a digest of the rest;
// an entry whose digest fails is torn, and probeTable does not trust its mate
// score. A torn entry's move is harmless: the search only orders the moves it
// generated, and the root's line is checked before it is shown.
TTEntry loadTableEntry(const TTEntry& slot);
// Stores `value` into `slot` with the digest in its padding.
void storeTableEntry(TTEntry& slot, TTEntry value);
// The digest of an entry's check word, key word and fields.
std::uint16_t entryDigest(const TTEntry& e);

// One 16-byte evaluation-cache slot.
struct EvalCacheEntry {
    std::uint64_t check;
    std::int16_t score;
    std::uint8_t padding[6];
};
static_assert(sizeof(EvalCacheEntry) == 16, "evaluation-cache entries are 16 bytes");

#ifdef MORVIK_FUZZ
// The fuzz targets start a new game, which clears the cache, for nearly
// every input; a small cache keeps that cheap (it only caches evaluations).
constexpr int kEvalCacheEntries = 4096;
#else
constexpr int kEvalCacheEntries = 131072;
#endif

extern TTEntry* ttable;
extern std::uint64_t ttblszHalbe;
// etab[0] for Black to move, etab[1] for White to move.
extern thread_local constinit EvalCacheEntry* etab[2];

extern thread_local constinit std::uint64_t nHashInsW, nHashInsB, nHashHitsW, nHashHitsB;
extern thread_local constinit std::uint64_t nFTableHitsW, nFTableHitsB, nTTableUnresolvedCollisions;
extern thread_local constinit std::uint64_t nECacheInsW, nECacheInsB, nECacheHitsW, nECacheHitsB;

// Deepest ply a stored node can have.
constexpr int kMaxTablePly = 50;
// Beta value with which probeTable reports an exact score.
constexpr int kExactProbeBeta = -20000;

// Number of table entries for the settings value "HASH_SIZE" n: 2 to the
// power of n taken modulo 64 (0 for a negative n).
std::uint64_t hashSizeEntries(long n);

// The table size actually used for a requested entry count: the largest
// power of two not above it, and never fewer than two entries (one per half).
std::uint64_t usableTableEntries(std::uint64_t requested);

// Allocates the table and both evaluation caches zero-filled (they are not
// cleared a second time), zeroes the counters and computes the keys of
// `board`. ttblsz is first replaced by usableTableEntries(ttblsz). Ends the
// program with exit code 1 and a line on standard error when the byte count
// does not fit in a size_t or an
// allocation fails.
void allocateTables(const int* board);

// Gives a helper thread evaluation caches of its own, zero-filled; false
// (and none) when the memory cannot be had. freeThreadEvalCaches gives them back.
bool allocateThreadEvalCaches();
void freeThreadEvalCaches();

// A new, empty table of usableTableEntries(entries) entries in place of the
// current one, for a size change while the program runs. When the memory
// cannot be had the current table stays as it is and false is returned.
// The main thread's evaluation caches and all counters are zeroed as by
// allocateTables.
bool replaceTable(std::uint64_t entries);

// Zeroes the table, both evaluation caches and all their counters.
void clearTables();

// Clears the transposition table and evaluation cache, fills hashcode the
// first time, and sets hashkey and hashbd from scratch for `board`.
void clearTablesAndKey(const int* board);

// Zeroes the counters of the table and of both evaluation caches.
void clearTableCounters();

// Starts loading the slots a probe of the current position (hashkey) for
// `side` reads: the home slot and the three following ones. Called as soon as
// a child's key is known, so that the load overlaps the child's first steps.
[[gnu::always_inline]] inline void prefetchTableSlot(int side) {
    const std::uint64_t half = side == 1 ? ttblszHalbe : 0;
    const auto first = reinterpret_cast<std::uintptr_t>(ttable + ((hashkey & (ttblszHalbe - 1)) + half));
    // The four slots span 96 bytes, at most three cache lines.
    __builtin_prefetch(reinterpret_cast<const void*>(first));
    __builtin_prefetch(reinterpret_cast<const void*>(first + 48));
    __builtin_prefetch(reinterpret_cast<const void*>(first + 95));
}

// Starts loading the evaluation-cache entry of the position with key `key`
// and `side` to move (1 White, -1 Black), so that the child's cache probe
// finds it in the processor's cache.
[[gnu::always_inline]] inline void prefetchEvalCacheEntry(std::uint64_t key, int side) {
    __builtin_prefetch(&etab[side > 0 ? 1 : 0][key & (kEvalCacheEntries - 1)]);
}

// Index of the home slot of the current position (hashkey) for `side`
// (1 White to move, anything else Black).
std::uint64_t homeSlot(int side);

// The search scores mates by their distance from the root. A stored mate is
// kept by its distance from the stored node (at `ply`) instead, so that it
// reads back right when the position recurs at another ply or in a later
// move: a position met again after a king shuffle must not report its mate
// that many plies too close. Other scores, the infinities included, pass
// unchanged.
int mateToTable(int score, int ply);
int mateFromTable(int score, int ply);

// Looks the current position up. Sets PV to the stored move (0 when the
// position is not found). Returns 1 and narrows the window, or reports an
// exact score through `score` with beta = kExactProbeBeta, when a deep enough
// entry of this position exists; returns 0 otherwise. `ply` is the node's
// ply, against which stored mate distances are read.
int probeTable(int side, int depth, int ply, int& alpha, int& beta, int& score, std::uint8_t& flags);

// Fills `e` with a search result of the current position (hashkey, hashbd):
// the window decides the bound kind, an exact mate score is kept relative to
// the node at `ply`, `flags` adds the caller's bits. The padding stays.
void eintragFuellen(TTEntry* e, int score, int depth, int ply, int alpha, int beta, int move, std::uint8_t flags);

// Stores a search result of the current position. The window decides the
// bound kind; `flags` carries the search's hint bits; `ply` is the node's ply.
void storeTable(int side, int score, int depth, int ply, int alpha, int beta, int move, std::uint8_t flags);
