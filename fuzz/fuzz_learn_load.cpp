// Fuzz target: the loader of the learning file's records. The input is a run
// of records: a chunk of 27 bytes gives two bytes of record number, one
// byte of form and the 24-byte record. Form bit 0 writes the record number's
// low 15 bits into the index key, so that the record sits in the record its
// key chooses (the first thing the loader asks); bit 1 clears the padding.
// Each record is loaded at its number into the emptied table, then the
// position it names is probed at every ply a stored node can have. What the
// probe reports from a learned record must be a result the search can have
// had: the move two different squares of the board or none, a score within
// the engine's range, a mate only as a mate at a distance beyond the ply.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "board/board.h"
#include "fuzz/harness.h"
#include "hash/keys.h"
#include "hash/learnfile.h"
#include "hash/ttable.h"
#include "search/searchstate.h"

namespace {

bool namesTwoSquares(int move) {
    return isOnBoardSquare(move / 100) && isOnBoardSquare(move % 100) && move / 100 != move % 100;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startHarness(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    clearTables();
    std::vector<TTEntry> loaded;
    for (std::size_t at = 0; at + 27 <= size; at += 27) {
        const std::uint64_t number = static_cast<std::uint64_t>(data[at]) << 8 | data[at + 1];
        TTEntry r;
        std::memcpy(&r, data + at + 3, sizeof r);
        if (data[at + 2] & 1) r.key = (r.key & ~(kLearnHalf - 1)) | (number & (kLearnHalf - 1));
        if (data[at + 2] & 2) r.padding = 0;
        const int skipped = loadLearnRecords(&r, number, 1);
        fuzz::require(skipped == 0 || skipped == 1, "one record is loaded or skipped");
        if (skipped == 0 && r.check != 0) loaded.push_back(r);
    }
    for (const TTEntry& r : loaded) {
        hashkey = r.key;
        hashbd = r.check;
        for (int side : {1, -1})
            for (int ply = 1; ply <= kMaxTablePly; ++ply) {
                int alpha = -20000, beta = 20000, score = 0;
                std::uint8_t flags = 0;
                const int hit = probeTable(side, 1, ply, alpha, beta, score, flags);
                fuzz::require(PV == 0 || namesTwoSquares(PV), "a stored move names two squares");
                if (!hit) continue;
                if (beta == kExactProbeBeta) {
                    fuzz::require(std::abs(score) <= kMateValue, "an exact score within the engine's range");
                    if (std::abs(score) > kMateScoreLimit)
                        fuzz::require(kMateValue - std::abs(score) > ply, "a mate lies beyond the node's ply");
                } else {
                    fuzz::require(std::abs(alpha) <= kMateValue + 1 || alpha == -20000, "a lower bound within range");
                    fuzz::require(std::abs(beta) <= kMateValue + 1 || beta == 20000, "an upper bound within range");
                }
            }
    }
    return 0;
}
