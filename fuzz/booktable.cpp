// The book targets' record table.
#include "fuzz/booktable.h"

#include <sys/mman.h>

#include "fuzz/harness.h"

namespace fuzz {

namespace {
constexpr std::size_t kBytes = kBookRecords * sizeof(BookEntry);
BookEntry* table = nullptr;
}  // namespace

BookEntry* bookTable() {
    if (table == nullptr) {
        void* m = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        require(m != MAP_FAILED, "the book table");
        table = static_cast<BookEntry*>(m);
    }
    return table;
}

// Private anonymous pages read as zero again once dropped.
void clearBookTable() { require(madvise(bookTable(), kBytes, MADV_DONTNEED) == 0, "the book table is emptied"); }

}  // namespace fuzz
