// Prefetch for a child node: once the child's key is known, the memory its
// first lookups read is requested, so that the loads overlap the work done
// before them (the child's legality and draw tests, extensions).
#pragma once

#include "hash/keys.h"
#include "hash/ttable.h"

// `childSide` is the side to move at the child; `probesTable` tells whether
// the child will look itself up in the transposition table (a full-width
// child with depth left). Every child evaluates, so its evaluation-cache
// entry is requested too.
[[gnu::always_inline]] inline void prefetchChildNode(int childSide, bool probesTable) {
    if (probesTable) prefetchTableSlot(childSide > 0 ? 1 : 0);
    prefetchEvalCacheEntry(hashkey, childSide);
}
