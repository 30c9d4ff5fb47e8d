// The computer's move, pondering and the other searches' iterations without a
// search, for the targets linked with fuzz/nosearch.cpp.
#pragma once

namespace fuzz {

// How many times the computer's move was asked for.
extern int searchesStarted;

}  // namespace fuzz
