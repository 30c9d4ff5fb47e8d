// A start-up after a search leaves an empty table, zero counters and the keys
// of the position, although the fresh blocks are not cleared a second time.
#include <gtest/gtest.h>

#include "board/board.h"
#include "frontend/options.h"
#include "frontend/startup.h"
#include "hash/keys.h"
#include "hash/ttable.h"
#include "search/searchstate.h"

namespace {

TEST(TableAllocation, StartUpAfterUseGivesAnEmptyTableAndTheKeysOfThePosition) {
    ttblsz = 262144;
    startInitialisierung(brett);
    for (std::uint64_t k : {3ULL, 131071ULL, 0xfedcba9876543210ULL}) {
        hashkey = k;
        hashbd = k * 7 + 1;
        storeTable(1, 40, 3, 2, 0, 100, 3344, 0);
        storeTable(0, -40, 3, 2, 0, 100, 5364, 0);
    }
    etab[0][9].check = 77;
    nECacheHitsW = nHashHitsB = nTTableUnresolvedCollisions = 5;

    startInitialisierung(brett);
    EXPECT_EQ(hashkey, 0xbba8b8e3b2d06cfbULL);
    EXPECT_EQ(hashbd, 0x1c703cf3820b642cULL);
    EXPECT_EQ(nHashInsW + nHashInsB + nHashHitsW + nHashHitsB + nECacheHitsW + nTTableUnresolvedCollisions, 0u);
    for (std::uint64_t i = 0; i < ttblsz; ++i)
        ASSERT_TRUE(ttable[i].check == 0 && ttable[i].key == 0 && ttable[i].move == 0 && ttable[i].depth == 0)
            << "slot " << i;
    for (const EvalCacheEntry* cache : etab)
        for (int i = 0; i < kEvalCacheEntries; ++i) ASSERT_EQ(cache[i].check, 0u) << "cache entry " << i;
}

}  // namespace
