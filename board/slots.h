// Written-out loops over the slots 1..N of the direction tables: the hot
// scans run each slot as straight code, with no loop branch to mispredict.
#pragma once

#include <utility>

// Calls visit(k) for k = 1..N in ascending order.
template <int N, typename Visit>
inline void forEachSlot(Visit&& visit) {
    [&]<int... K>(std::integer_sequence<int, K...>) { (visit(K + 1), ...); }(std::make_integer_sequence<int, N>{});
}
