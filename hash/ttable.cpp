// Transposition-table and evaluation-cache storage.
#include "hash/ttable.h"

#include <cstdlib>
#include <cstring>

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
}

std::uint64_t hashSizeEntries(long n) {
    if (n < 0) return 0;
    return std::uint64_t{1} << (n % 64);
}

void allocateTables(const int* board) {
    ttblszHalbe = ttblsz / 2;
    // A second start-up (tests run several in one process) replaces the tables.
    std::free(ttable);
    for (auto* cache : etab) std::free(cache);
    ttable = static_cast<TTEntry*>(std::calloc(ttblsz, sizeof(TTEntry)));
    if (ttable == nullptr) std::exit(1);
    allocatedEntries = ttblsz;
    for (auto& cache : etab) {
        cache = static_cast<EvalCacheEntry*>(std::calloc(kEvalCacheEntries, sizeof(EvalCacheEntry)));
        if (cache == nullptr) std::exit(1);
    }
    clearTablesAndKey(board);
}

void clearTables() {
    if (ttable != nullptr) std::memset(ttable, 0, allocatedEntries * sizeof(TTEntry));
    for (auto* cache : etab)
        if (cache != nullptr) std::memset(cache, 0, kEvalCacheEntries * sizeof(EvalCacheEntry));
    nHashInsW = nHashInsB = nHashHitsW = nHashHitsB = 0;
    nFTableHitsW = nFTableHitsB = nTTableUnresolvedCollisions = 0;
    nECacheInsW = nECacheInsB = nECacheHitsW = nECacheHitsB = 0;
}

// Scaffolding until the table issue lands.
int probeTable(int, int, int, int&, int&, int&, std::uint8_t&) { return 0; }
void storeTable(int, int, int, int, int, int, int, std::uint8_t) {}
