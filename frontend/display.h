// What the search and the time control show on the console screen: the
// statistics block, the principal variation and the search's progress rows.
// The routines they call are declared in frontend/report.h (the lower floors
// include only that); this header adds what the front end alone uses.
#pragma once

#include <cstdint>

#include "frontend/report.h"

// Fill of one half of the transposition table in percent for `inserts`
// entries stored there: 0 without a table, at most 99.
long tableFill(std::uint64_t inserts);
