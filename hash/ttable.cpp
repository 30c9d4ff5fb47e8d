// Transposition table and evaluation-cache storage, probe and store.
#include "hash/ttable.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

#include "board/gamerecord.h"
#include "frontend/options.h"
#include "hash/keys.h"
#include "search/searchstate.h"

TTEntry* ttable = nullptr;
std::uint64_t ttblszHalbe = 0;
EvalCacheEntry* etab[2] = {nullptr, nullptr};

std::uint64_t nHashInsW = 0, nHashInsB = 0, nHashHitsW = 0, nHashHitsB = 0;
std::uint64_t nFTableHitsW = 0, nFTableHitsB = 0, nTTableUnresolvedCollisions = 0;
std::uint64_t nECacheInsW = 0, nECacheInsB = 0, nECacheHitsW = 0, nECacheHitsB = 0;

namespace {

std::uint64_t allocatedEntries = 0;

// The tables are read at random places in every node. On 4 KB pages nearly
// every probe also misses the address translation cache; the blocks are
// therefore mapped on 2 MB boundaries and offered to the kernel for huge
// pages (the default table is three of them, each evaluation cache one).
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Length of the mapping behind a block of `bytes`.
std::size_t mappedLength(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

// A zero-filled block of `bytes`, 2 MB aligned; nullptr when it cannot be had.
// Its pages are only backed when the search first touches them.
void* zeroedBlock(std::size_t bytes) {
    const std::size_t length = mappedLength(bytes);
    // Map a huge page more than needed and cut the unaligned ends away.
    void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start) munmap(raw, aligned - start);
    const std::uintptr_t end = start + length + kHugePage;
    if (end > aligned + length) munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
    void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    madvise(block, length, MADV_HUGEPAGE);  // only advice: without huge pages the block works the same
#endif
    return block;
}

void releaseBlock(void* block, std::size_t bytes) {
    if (block != nullptr) munmap(block, mappedLength(bytes));
}

// The i-th slot of the probe sequence (0 is the home slot); it wraps inside
// the half of the side to move.
TTEntry& slot(int side, int i) {
    const std::uint64_t half = side == 1 ? ttblszHalbe : 0;
    return ttable[((hashkey + static_cast<std::uint64_t>(i)) & (ttblszHalbe - 1)) + half];
}

}  // namespace

namespace {

// Mate scores lie between the mate limit and 10000; the infinities beyond
// are no distances and keep their value.
bool isMateDistance(int score) { return std::abs(score) > kMateScoreLimit && std::abs(score) <= kMateValue; }

}  // namespace

int mateToTable(int score, int ply) {
    if (!isMateDistance(score)) return score;
    return score > 0 ? score + ply : score - ply;
}

int mateFromTable(int score, int ply) {
    if (std::abs(score) <= kMateScoreLimit || std::abs(score) > kMateValue + kMaxTablePly) return score;
    return score > 0 ? score - ply : score + ply;
}

std::uint64_t hashSizeEntries(long n) {
    if (n < 0) return 0;
    return std::uint64_t{1} << (n % 64);
}

std::uint64_t usableTableEntries(std::uint64_t requested) {
    if (requested < 2) return 2;
    return std::bit_floor(requested);
}

void allocateTables(const int* board) {
    ttblsz = usableTableEntries(ttblsz);
    // The byte count must not wrap: 2^61 entries of 24 bytes would ask for 0 bytes.
    if (ttblsz > (SIZE_MAX - 2 * kHugePage) / sizeof(TTEntry)) std::exit(1);
    ttblszHalbe = ttblsz / 2;
    // A second start-up (tests and the fuzz targets run several in one
    // process) replaces the tables; no pointer is left to freed memory, even
    // when an allocation below fails.
    releaseBlock(ttable, allocatedEntries * sizeof(TTEntry));
    ttable = nullptr;
    allocatedEntries = 0;
    for (auto*& cache : etab) {
        releaseBlock(cache, kEvalCacheEntries * sizeof(EvalCacheEntry));
        cache = nullptr;
    }
    ttable = static_cast<TTEntry*>(zeroedBlock(ttblsz * sizeof(TTEntry)));
    if (ttable == nullptr) std::exit(1);
    allocatedEntries = ttblsz;
    for (auto& cache : etab) {
        cache = static_cast<EvalCacheEntry*>(zeroedBlock(kEvalCacheEntries * sizeof(EvalCacheEntry)));
        if (cache == nullptr) std::exit(1);
    }
    // The blocks come zero-filled: only the counters and the keys remain to be
    // set, as clearTablesAndKey does after its clearing.
    clearTableCounters();
    hashcodeErzeugen();
    schluesselBerechnen(board, &hashkey, &hashbd);
}

void clearTables() {
    if (ttable != nullptr) std::memset(ttable, 0, allocatedEntries * sizeof(TTEntry));
    for (auto* cache : etab)
        if (cache != nullptr) std::memset(cache, 0, kEvalCacheEntries * sizeof(EvalCacheEntry));
    clearTableCounters();
}

void clearTableCounters() {
    nHashInsW = nHashInsB = nHashHitsW = nHashHitsB = 0;
    nFTableHitsW = nFTableHitsB = nTTableUnresolvedCollisions = 0;
    nECacheInsW = nECacheInsB = nECacheHitsW = nECacheHitsB = 0;
}

std::uint64_t homeSlot(int side) { return static_cast<std::uint64_t>(&slot(side, 0) - ttable); }

int probeTable(int side, int depth, int ply, int& alpha, int& beta, int& score, std::uint8_t& flags) {
    TTEntry* e = &slot(side, 0);
    for (int i = 1; i <= 3 && e->check != hashbd; ++i) e = &slot(side, i);
    const bool found = e->check == hashbd && e->key == hashkey;
    if (found) {
        PV = e->move;
        flags = e->flags;
        ++(side == 1 ? nHashHitsW : nHashHitsB);
        if (e->flags & kTTLearned) ++(side == 1 ? nFTableHitsW : nFTableHitsB);
    } else {
        PV = 0;
    }
    // A shallow entry is of no use for the score, unless it holds a mate.
    if (e->depth < depth && std::abs(e->score) <= kMateScoreLimit) return 0;
    if (!found) return 0;
    if (e->flags & kTTExact) {
        score = mateFromTable(e->score, ply);
        beta = kExactProbeBeta;
        return 1;
    }
    if (e->flags & kTTUpperBound) {
        if (e->score < beta) beta = e->score + 1;
    } else if (e->flags & kTTLowerBound) {
        if (alpha < e->score) alpha = e->score - 1;
    }
    return 1;
}

void eintragFuellen(TTEntry* e, int score, int depth, int ply, int alpha, int beta, int move, std::uint8_t flags) {
    e->check = hashbd;
    e->key = hashkey;
    e->depth = static_cast<std::int8_t>(depth);
    e->move = static_cast<std::uint16_t>(move);
    e->flags = flags;
    if (alpha < score && score < beta) {
        e->flags |= kTTExact;
        score = mateToTable(score, ply);
    } else if (score >= beta) {
        e->flags |= kTTLowerBound;
    } else {
        e->flags |= kTTUpperBound;
    }
    e->score = static_cast<std::int16_t>(score);
}

void storeTable(int side, int score, int depth, int ply, int alpha, int beta, int move, std::uint8_t flags) {
    TTEntry* e = &slot(side, 0);
    // A deeper result of this same position is kept; the shallower one goes
    // to one of the following slots.
    if (depth < e->depth)
        for (int i = 1; i <= 3 && e->check == hashbd; ++i) {
            e = &slot(side, i);
            if (e->depth <= depth) break;
        }
    if (depth < e->depth && e->check == hashbd) {
        ++nTTableUnresolvedCollisions;
        return;
    }
    eintragFuellen(e, score, depth, ply, alpha, beta, move, flags);
    ++(side == 1 ? nHashInsW : nHashInsB);
}
