// The learning file "position.lrn".
#include "hash/learnfile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "board/board.h"
#include "hash/keys.h"
#include "hash/ttable.h"

std::FILE* ftable = nullptr;
std::uint64_t nFTableInsW = 0, nFTableInsB = 0, nFTableUnresolvedCollisions = 0;

static_assert(sizeof(TTEntry) * kLearnRecords == kLearnFileBytes, "learning records are table entries");

namespace {

// Writes kLearnRecords empty records from the start of `f`.
void writeEmptyRecords(std::FILE* f) {
    static const TTEntry kEmptyRecords[1024] = {};
    std::fseek(f, 0, SEEK_SET);
    for (std::uint64_t i = 0; i < kLearnRecords; i += 1024) std::fwrite(kEmptyRecords, sizeof(TTEntry), 1024, f);
}

}  // namespace

bool prepareLearnFile() {
    std::FILE* f = std::fopen("position.lrn", "r+b");
    if (f == nullptr) f = std::fopen("position.lrn", "w+b");
    if (f == nullptr) return false;
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    if (size < static_cast<long>(kLearnFileBytes) || size > static_cast<long>(kLearnFileMaxBytes))
        writeEmptyRecords(f);
    std::fclose(f);
    return true;
}

namespace {

// Flag bits a record may carry: one bound kind, the search's two hint bits
// and the learned mark.
constexpr std::uint8_t kBoundBits = kTTExact | kTTLowerBound | kTTUpperBound;
constexpr std::uint8_t kRecordFlagBits = kBoundBits | kHintBits | kTTLearned;

// True when the move code names two different squares of the board.
bool namesTwoSquares(int move) {
    const int from = move / 100, to = move % 100;
    return move >= 2100 && move <= 9898 && isOnBoardSquare(from) && isOnBoardSquare(to) && from != to;
}

// True when a score can be a search result of a record with flags `bound`.
// Beyond the mate limit a score is 10000 minus a distance in plies, which
// the ply tables bound. An exact mate is kept as its distance from the
// stored node, which has a move: a side to move that mates needs an odd
// number of plies, one that is mated an even number, at least two.
bool isPossibleScore(int score, std::uint8_t bound) {
    const int magnitude = std::abs(score);
    if (magnitude <= kMateScoreLimit) return true;
    const int distance = kMateValue - magnitude;
    if (distance < 1 || distance > kMaxTablePly) return false;
    if (bound != kTTExact) return true;
    return score > 0 ? distance % 2 == 1 : distance % 2 == 0;
}

// True when record number `number` holds what the search stores: it sits in
// the record its key and side choose, carries exactly one bound kind and no
// unknown flag, a depth the iterations can reach, a move and a score the
// search can produce. The file may have been edited or damaged; a record
// that fails is not loaded, since a false mate score would make the program
// claim a win it does not have.
bool isPlausibleRecord(const TTEntry& r, std::uint64_t number) {
    if ((r.key & (kLearnHalf - 1)) != (number & (kLearnHalf - 1))) return false;
    const std::uint8_t bound = r.flags & kBoundBits;
    if (bound != kTTExact && bound != kTTLowerBound && bound != kTTUpperBound) return false;
    if ((r.flags & ~kRecordFlagBits) != 0) return false;
    if (r.depth < 1 || r.depth > kMaxTablePly) return false;
    return namesTwoSquares(r.move) && isPossibleScore(r.score, bound);
}

bool isEmptyRecord(const TTEntry& r) {
    static const TTEntry kEmptyRecords{};
    return std::memcmp(&r, &kEmptyRecords, sizeof r) == 0;
}

}  // namespace

int loadLearnRecords(const TTEntry* records, std::uint64_t first, std::uint64_t count) {
    int skipped = 0;
    for (std::uint64_t k = 0; k < count; ++k) {
        const std::uint64_t i = first + k;
        TTEntry r = records[k];
        // An empty record is copied like the others: it lands in slot 0 of
        // its half, where no position's check word matches it.
        if (!isEmptyRecord(r) && !isPlausibleRecord(r, i)) {
            ++skipped;
            continue;
        }
        r.flags |= kTTLearned;
        storeTableEntry(ttable[(r.key & (ttblszHalbe - 1)) + (i >= kLearnHalf ? ttblszHalbe : 0)], r);
    }
    return skipped;
}

int loadLearnFile() {
    if (ftable == nullptr) return 0;
    int skipped = 0;
    std::fseek(ftable, 0, SEEK_SET);
    // Read in blocks; a record cut off by the end of the file is not loaded.
    static TTEntry block[1024];
    for (std::uint64_t i = 0; i < kLearnRecords;) {
        const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(1024, kLearnRecords - i));
        const std::size_t got = std::fread(block, sizeof(TTEntry), wanted, ftable);
        skipped += loadLearnRecords(block, i, got);
        if (got < wanted) break;
        i += got;
    }
    return skipped;
}

void storeLearnFile(int side, int score, int depth, int ply, int alpha, int beta, int move, std::uint8_t flags) {
    if (ftable == nullptr) return;
    const long offset = static_cast<long>(learnRecordNumber(hashkey, side) * sizeof(TTEntry));
    TTEntry r{};
    std::fseek(ftable, offset, SEEK_SET);
    if (std::fread(&r, sizeof r, 1, ftable) != 1) r = TTEntry{};
    if (depth < r.depth && r.check == hashbd) {
        ++nFTableUnresolvedCollisions;
        return;
    }
    eintragFuellen(&r, score, depth, ply, alpha, beta, move, flags);
    std::fseek(ftable, offset, SEEK_SET);
    std::fwrite(&r, sizeof r, 1, ftable);
    // Flushed at once: a record survives even if the program is killed.
    std::fflush(ftable);
    ++(side == 1 ? nFTableInsW : nFTableInsB);
}
