// The opening-book probe.
#include "book/probe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board/board.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "book/bookfile.h"
#include "hash/keys.h"

namespace {

// Record number `slot` of the book; false when the file ends before it.
bool readRecord(std::FILE* book, std::uint64_t slot, BookEntry* r) {
    // Records are 24 bytes, so slot 2 starts at byte 48; the last of the 2^20 slots still gives an
    // offset below 2^25, which fits a 32-bit long.
    if (std::fseek(book, static_cast<long>(slot * sizeof(BookEntry)), SEEK_SET) != 0) return false;
    return std::fread(r, sizeof *r, 1, book) == 1;
}

// The weight of the current position (hashkey, hashbd) in the book, or the
// bad mark when the book does not hold it.
std::int64_t positionWeight(std::FILE* book, int sideToMove) {
    BookEntry r;
    for (int j = 0; j <= kBookProbeSlots; ++j) {
        // An unreadable record or a different check key only moves the probe on to the next slot.
        if (!readRecord(book, bookSlot(hashkey, sideToMove, j), &r) || r.check != hashbd) continue;
        // An equal check key with a different index key ends the search as not found, just as
        // storeBookPosition refuses such a position as a collision.
        return r.key == hashkey ? r.weight : kBadBookMove;
    }
    return kBadBookMove;
}

int randomNumber() { return std::rand(); }

}  // namespace

int bookCandidates(std::FILE* book, int* board, BookCandidate* out) {
    alleZuege(board, 1);
    legaleZuege(board, 1);
    // zugAusfuehren updates the global keys even when it plays on a copy, so both are put back
    // after each move.
    const std::uint64_t key = hashkey, check = hashbd;
    int count = 0;
    for (int i = 1; i <= zugStack[1][kMoveCount]; ++i) {
        const int m = zugStack[1][i];
        int copy[kBoardWords];
        std::memcpy(copy, board, sizeof copy);
        zugAusfuehren(copy, m);
        // The side to move is read after the move, matching the table half the compiler stored the
        // position in.
        const std::int64_t w = positionWeight(book, copy[kSideToMove]);
        if (w != kBadBookMove) out[count++] = {m, w};
        hashkey = key;
        hashbd = check;
    }
    return count;
}

int chooseBookMove(const BookCandidate* candidates, int count, int (*randomSource)()) {
    int chosen = 0;
    std::int64_t best = kBadBookMove;
    // Order matters: with three equal weights the last is chosen about half the time, the first
    // two about a quarter each.
    for (int i = 0; i < count; ++i) {
        const BookCandidate& c = candidates[i];
        bool take;
        if (chosen == 0 || best == kBadBookMove)
            take = true;
        else if (c.weight == best)
            take = randomSource() % 2 == 0;
        else if (c.weight > best)
            take = randomSource() % 3 != 0;
        else
            take = randomSource() % 5 == 0;
        if (take) {
            chosen = c.move;
            best = c.weight;
        }
    }
    return chosen;
}

int bookMoveFromFile(const char* name, int* board, int* move) {
    std::FILE* book = std::fopen(name, "rb");
    if (book == nullptr) return 0;
    BookCandidate candidates[kMaxMoves];
    const int count = bookCandidates(book, board, candidates);
    std::fclose(book);
    *move = chooseBookMove(candidates, count, randomNumber);
    return *move != 0 ? 1 : 0;
}

namespace {

char bookPath[4096] = "schach.bin";

}  // namespace

// A path longer than 4095 characters is cut to fit, still zero-terminated.
void setBookFile(const char* path) { std::snprintf(bookPath, sizeof bookPath, "%s", path); }

// The pointer refers to the shared buffer, so a later setBookFile changes the text behind it.
const char* bookFile() { return bookPath; }

int buchZugSuchen(int* board, int* move) { return bookMoveFromFile(bookPath, board, move); }
