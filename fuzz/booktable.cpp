// The book targets' record table.
#include "fuzz/booktable.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "board/board.h"
#include "fuzz/harness.h"
#include "hash/keys.h"

namespace fuzz {

namespace {

constexpr std::size_t kBytes = kBookRecords * sizeof(BookEntry);
BookEntry* table = nullptr;

// The positions the compiler reached since the table was last emptied: the
// only records it can have written are their slots. Beyond kMostPositions
// the table is emptied by dropping its pages.
struct Reached {
    std::uint64_t key;
    int sideToMove;
};
constexpr std::size_t kMostPositions = 1 << 16;
std::vector<Reached> reached;
bool tooMany = false;

// Every kFullCheckEvery-th emptying checks the whole table.
constexpr int kFullCheckEvery = 4096;
int emptyings = 0;

void dropPages() { require(madvise(table, kBytes, MADV_DONTNEED) == 0, "the book table is emptied"); }

}  // namespace

BookEntry* bookTable() {
    if (table == nullptr) {
        void* m = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        require(m != MAP_FAILED, "the book table");
        table = static_cast<BookEntry*>(m);
        reached.reserve(kMostPositions);
    }
    return table;
}

void bookPositionReached() {
    if (reached.size() < kMostPositions)
        reached.push_back({hashkey, brett[kSideToMove]});
    else
        tooMany = true;
}

void clearBookTable() {
    bookTable();
    if (tooMany) {
        dropPages();
    } else {
        for (const Reached& r : reached)
            for (int j = 0; j <= kBookProbeSlots; ++j) table[bookSlot(r.key, r.sideToMove, j)] = BookEntry{};
    }
    reached.clear();
    tooMany = false;
    if (++emptyings % kFullCheckEvery == 0) {
        const auto* words = reinterpret_cast<const std::uint64_t*>(table);
        require(std::all_of(words, words + kBytes / sizeof *words, [](std::uint64_t w) { return w == 0; }),
                "the book table is empty again: the compiler wrote only the slots of positions it reached");
        // The check read every page: drop them again.
        dropPages();
    }
}

}  // namespace fuzz
