// The opening book compiler: the text book "schach.boo" into the binary
// book "schach.bin".
#pragma once

#include <cstdio>

#include "book/bookfile.h"

// What one compilation counted.
struct BookStatistics {
    long bookLines;       // book lines begun
    long positionCount;   // positions new to the table
    long collisionCount;  // moves whose position found no record of its own
    long refusedMoves;    // tokens that named no legal move and ended their book line
};

// How a position went into the table.
enum class BookStore { kNew, kFound, kCollision };

// Enters the current position (hashkey, hashbd) with `sideToMove` into
// `table`, reached by a move marked "?" when `bad`: its home slot or one of
// the ten after it, the first empty one or the one with the same check key.
BookStore storeBookPosition(BookEntry* table, int sideToMove, bool bad);

// Compiles the book lines of `text` into `table` (kBookRecords records),
// each played from the position on brett at the call. Writes the line
// counters to standard output and a message for every rejected token to
// standard error. Afterwards brett, the game record and the opening line
// hold the last book line; the ply-1 moves are those of brett.
BookStatistics compileTextBook(std::FILE* text, BookEntry* table);

// "makebook": compiles "schach.boo" into "schach.bin" from a new game and
// returns what it counted. Ends the program with exit code 1 when a file
// cannot be opened or the table cannot be allocated.
BookStatistics buchErstellen();
