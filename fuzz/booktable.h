// A binary book's worth of records in memory for the book targets, emptied
// between inputs at the cost of the records an input can have written
// rather than of all 24 MB.
#pragma once

#include "book/bookfile.h"

namespace fuzz {

// The kBookRecords records, all empty at the first call.
BookEntry* bookTable();

// Notes the position on the board (its key and side to move) as one the
// book compiler has reached; fuzz/bookmoves.cpp calls it after each book move.
void bookPositionReached();

// Empties every record again: the slots of the positions reached since the
// last emptying, or, for more than the notes hold, every page. Every 4096th
// time the whole table is checked to be empty, which it is only if the
// compiler wrote nothing but those slots.
void clearBookTable();

}  // namespace fuzz
