// A binary book's worth of records in memory for the book targets, emptied
// between inputs at the cost of the pages an input touched rather than of
// all 24 MB.
#pragma once

#include "book/bookfile.h"

namespace fuzz {

// The kBookRecords records, all empty at the first call.
BookEntry* bookTable();

// Empties every record again.
void clearBookTable();

}  // namespace fuzz
