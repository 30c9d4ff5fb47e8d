// The learning file "position.lrn".
#include "hash/learnfile.h"

#include <cstring>

#include "hash/keys.h"
#include "hash/ttable.h"

std::FILE* ftable = nullptr;
std::uint64_t nFTableInsW = 0, nFTableInsB = 0, nFTableUnresolvedCollisions = 0;

static_assert(sizeof(TTEntry) * kLearnRecords == kLearnFileBytes, "learning records are table entries");

namespace {

// Writes kLearnRecords empty records from the start of `f`.
void leereSaetzeSchreiben(std::FILE* f) {
    static const TTEntry kLeer[1024] = {};
    std::fseek(f, 0, SEEK_SET);
    for (std::uint64_t i = 0; i < kLearnRecords; i += 1024) std::fwrite(kLeer, sizeof(TTEntry), 1024, f);
}

}  // namespace

bool prepareLearnFile() {
    std::FILE* f = std::fopen("position.lrn", "r+b");
    if (f == nullptr) f = std::fopen("position.lrn", "w+b");
    if (f == nullptr) return false;
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    if (size < static_cast<long>(kLearnFileBytes) || size > static_cast<long>(kLearnFileMaxBytes))
        leereSaetzeSchreiben(f);
    std::fclose(f);
    return true;
}

void loadLearnFile() {
    if (ftable == nullptr) return;
    std::fseek(ftable, 0, SEEK_SET);
    for (std::uint64_t i = 0; i < kLearnRecords; ++i) {
        TTEntry r;
        if (std::fread(&r, sizeof r, 1, ftable) != 1) break;
        r.flags |= kTTLearned;
        ttable[(r.key & (ttblszHalbe - 1)) + (i >= kLearnHalf ? ttblszHalbe : 0)] = r;
    }
}

void storeLearnFile(int side, int score, int depth, int ply, int alpha, int beta, int move, std::uint8_t flags) {
    if (ftable == nullptr) return;
    const long offset = static_cast<long>(lernSatzNummer(hashkey, side) * sizeof(TTEntry));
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
