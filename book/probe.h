// The opening-book probe.
#pragma once

#include <cstdint>
#include <cstdio>

// A legal move whose resulting position is in the book, with its weight.
struct BookCandidate {
    int move;
    std::int64_t weight;
};

// The binary book that buchZugSuchen reads: "schach.bin" in the working
// directory unless the start-up chose another path. The text is copied.
void setBookFile(const char* path);
const char* bookFile();

// Looks the position on `board` up in the binary book (bookFile()); returns 1
// and the chosen book move in *move, or 0 (with *move 0) when the book has
// none. When the book cannot be opened *move is left as it was. Overwrites
// the ply-1 move list; board and keys are left as they were.
int buchZugSuchen(int* board, int* move);

// The same with the binary book `name`.
int bookMoveFromFile(const char* name, int* board, int* move);

// The candidates of `board` in the order of its legal move list: every move
// whose position the book `book` holds with a weight other than the bad mark.
// Returns their number (at most the number of legal moves).
int bookCandidates(std::FILE* book, int* board, BookCandidate* out);

// Chooses among `count` candidates: a later candidate replaces the chosen one
// with probability 1/2 at equal weight, 2/3 at higher and 1/5 at lower
// weight, drawing one number of `randomSource` for each candidate after the first.
// Returns the chosen move, 0 when there are none.
int chooseBookMove(const BookCandidate* candidates, int count, int (*randomSource)());
