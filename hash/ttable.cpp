// Transposition table and evaluation-cache storage, probe and store.
#include "hash/ttable.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

#include "board/gamerecord.h"
#include "frontend/options.h"
#include "hash/keys.h"
#include "search/searchstate.h"

TTEntry* ttable = nullptr;
std::uint64_t ttblszHalbe = 0;
thread_local constinit EvalCacheEntry* etab[2] = {nullptr, nullptr};

thread_local constinit std::uint64_t nHashInsW = 0, nHashInsB = 0, nHashHitsW = 0, nHashHitsB = 0;
thread_local constinit std::uint64_t nFTableHitsW = 0, nFTableHitsB = 0, nTTableUnresolvedCollisions = 0;
thread_local constinit std::uint64_t nECacheInsW = 0, nECacheInsB = 0, nECacheHitsW = 0, nECacheHitsB = 0;

namespace {

std::uint64_t allocatedEntries = 0;

// The tables are read at random places in every node. On 4 KB pages nearly
// every probe also misses the address translation cache; the blocks are
// therefore placed on 2 MB boundaries and offered to the kernel for huge
// pages (the default table is three of them, each evaluation cache one).
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Length of the aligned part of a block of `bytes`.
std::size_t alignedLength(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

// A zero-filled allocation of a 2 MB more than needed, so that a 2 MB aligned
// block of the rounded length fits inside; `raw` gets what is to be freed.
// Large fresh allocations come as untouched zero pages: nothing is written
// here, and a page is only backed when the search first uses it. nullptr when
// the allocation fails.
void* zeroedBlock(std::size_t bytes, void*& raw) {
    const std::size_t length = alignedLength(bytes);
    raw = std::calloc(length + kHugePage, 1);
    if (raw == nullptr) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    void* block = reinterpret_cast<void*>((start + kHugePage - 1) / kHugePage * kHugePage);
#ifdef MADV_HUGEPAGE
    madvise(block, length, MADV_HUGEPAGE);  // only advice: without huge pages the block works the same
#endif
    return block;
}

// What was allocated for the table and for each evaluation cache.
void* ttableRaw = nullptr;
// Each search thread has its own evaluation caches.
thread_local void* etabRaw[2] = {nullptr, nullptr};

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

namespace {

// Ends the start-up with exit code 1 when memory for `what` cannot be had,
// saying why on standard error (an XBoard GUI does not read it).
[[noreturn]] void keinSpeicherFuer(const char* what, std::uint64_t count, std::size_t bytesEach) {
    std::fprintf(stderr,
                 "Morvik: not enough memory for the %s (%llu entries of %zu bytes); "
                 "a smaller HASH_SIZE in chess.ini makes the table smaller\n",
                 what, static_cast<unsigned long long>(count), bytesEach);
    std::exit(1);
}

}  // namespace

void allocateTables(const int* board) {
    ttblsz = usableTableEntries(ttblsz);
    // The byte count must not wrap: 2^61 entries of 24 bytes would ask for 0 bytes.
    if (ttblsz > (SIZE_MAX - 2 * kHugePage) / sizeof(TTEntry))
        keinSpeicherFuer("transposition table", ttblsz, sizeof(TTEntry));
    ttblszHalbe = ttblsz / 2;
    // A second start-up (tests and the fuzz targets run several in one
    // process) replaces the tables; no pointer is left to freed memory, even
    // when an allocation below fails.
    std::free(ttableRaw);
    ttableRaw = nullptr;
    ttable = nullptr;
    allocatedEntries = 0;
    for (int side = 0; side < 2; ++side) {
        std::free(etabRaw[side]);
        etabRaw[side] = nullptr;
        etab[side] = nullptr;
    }
    ttable = static_cast<TTEntry*>(zeroedBlock(ttblsz * sizeof(TTEntry), ttableRaw));
    if (ttable == nullptr) keinSpeicherFuer("transposition table", ttblsz, sizeof(TTEntry));
    allocatedEntries = ttblsz;
    for (int side = 0; side < 2; ++side) {
        etab[side] = static_cast<EvalCacheEntry*>(zeroedBlock(kEvalCacheEntries * sizeof(EvalCacheEntry), etabRaw[side]));
        if (etab[side] == nullptr) keinSpeicherFuer("evaluation cache", kEvalCacheEntries, sizeof(EvalCacheEntry));
    }
    // The blocks come zero-filled: only the counters and the keys remain to be
    // set, as clearTablesAndKey does after its clearing.
    clearTableCounters();
    hashcodeErzeugen();
    schluesselBerechnen(board, &hashkey, &hashbd);
}

bool replaceTable(std::uint64_t entries) {
    entries = usableTableEntries(entries);
    if (entries > (SIZE_MAX - 2 * kHugePage) / sizeof(TTEntry)) return false;
    void* raw = nullptr;
    auto* table = static_cast<TTEntry*>(zeroedBlock(entries * sizeof(TTEntry), raw));
    if (table == nullptr) return false;
    std::free(ttableRaw);
    ttableRaw = raw;
    ttable = table;
    ttblsz = allocatedEntries = entries;
    ttblszHalbe = entries / 2;
    for (auto* cache : etab)
        if (cache != nullptr) std::memset(cache, 0, kEvalCacheEntries * sizeof(EvalCacheEntry));
    clearTableCounters();
    return true;
}

bool allocateThreadEvalCaches() {
    for (int side = 0; side < 2; ++side) {
        const std::size_t bytes = kEvalCacheEntries * sizeof(EvalCacheEntry);
        etab[side] = static_cast<EvalCacheEntry*>(zeroedBlock(bytes, etabRaw[side]));
        if (etab[side] == nullptr) {
            freeThreadEvalCaches();
            return false;
        }
    }
    return true;
}

void freeThreadEvalCaches() {
    for (int side = 0; side < 2; ++side) {
        std::free(etabRaw[side]);
        etabRaw[side] = nullptr;
        etab[side] = nullptr;
    }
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

void clearTablesAndKey(const int* board) {
    clearTables();
    hashcodeErzeugen();
    schluesselBerechnen(board, &hashkey, &hashbd);
}

namespace {

// The table's words, read and written as atomics; an entry is three of them.
using TableWord = std::uint64_t __attribute__((may_alias));
constexpr int kEntryWords = 3;
static_assert(sizeof(TTEntry) == kEntryWords * sizeof(std::uint64_t));

std::uint64_t checkWordOf(const TTEntry& e) {
    return __atomic_load_n(reinterpret_cast<const TableWord*>(&e), __ATOMIC_RELAXED);
}

bool isMateScore(int score) { return std::abs(score) > kMateScoreLimit; }

}  // namespace

std::uint16_t entryDigest(const TTEntry& e) {
    std::uint64_t data;
    std::memcpy(&data, &e.move, sizeof data);
    // Without the padding (the top 16 bits of the word on a little-endian machine).
    data &= 0x0000FFFFFFFFFFFFull;
    const std::uint64_t mixed = (e.check ^ e.key ^ data) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::uint16_t>(mixed >> 48);
}

// The third word holds move, flags, depth, score and padding, the padding in
// its top 16 bits.
static_assert(offsetof(TTEntry, move) == 2 * sizeof(std::uint64_t) && offsetof(TTEntry, padding) == 22);
static_assert(std::endian::native == std::endian::little);

TTEntry loadTableEntry(const TTEntry& slot) {
    const auto* words = reinterpret_cast<const TableWord*>(&slot);
    TTEntry e;
    e.check = __atomic_load_n(words, __ATOMIC_RELAXED);
    e.key = __atomic_load_n(words + 1, __ATOMIC_RELAXED);
    const std::uint64_t data = __atomic_load_n(words + 2, __ATOMIC_RELAXED);
    std::memcpy(&e.move, &data, sizeof data);
    return e;
}

void storeTableEntry(TTEntry& slot, TTEntry value) {
    value.padding = entryDigest(value);
    std::uint64_t data;
    std::memcpy(&data, &value.move, sizeof data);
    auto* words = reinterpret_cast<TableWord*>(&slot);
    __atomic_store_n(words, value.check, __ATOMIC_RELAXED);
    __atomic_store_n(words + 1, value.key, __ATOMIC_RELAXED);
    __atomic_store_n(words + 2, data, __ATOMIC_RELAXED);
}

std::uint64_t homeSlot(int side) { return static_cast<std::uint64_t>(&slot(side, 0) - ttable); }

int probeTable(int side, int depth, int ply, int& alpha, int& beta, int& score, std::uint8_t& flags) {
    const TTEntry* candidate = &slot(side, 0);
    for (int i = 1; i <= 3 && checkWordOf(*candidate) != hashbd; ++i) candidate = &slot(side, i);
    const TTEntry entry = loadTableEntry(*candidate);
    const TTEntry* e = &entry;
    // Another thread may have been writing the entry: a mate score counts
    // only when every word comes from the same write.
    const bool found = e->check == hashbd && e->key == hashkey &&
                       (!isMateScore(e->score) || entryDigest(*e) == e->padding);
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
    TTEntry* target = &slot(side, 0);
    TTEntry e = loadTableEntry(*target);
    // A deeper result of this same position is kept; the shallower one goes
    // to one of the following slots.
    if (depth < e.depth)
        for (int i = 1; i <= 3 && e.check == hashbd; ++i) {
            target = &slot(side, i);
            e = loadTableEntry(*target);
            if (e.depth <= depth) break;
        }
    if (depth < e.depth && e.check == hashbd) {
        ++nTTableUnresolvedCollisions;
        return;
    }
    eintragFuellen(&e, score, depth, ply, alpha, beta, move, flags);
    storeTableEntry(*target, e);
    ++(side == 1 ? nHashInsW : nHashInsB);
}
