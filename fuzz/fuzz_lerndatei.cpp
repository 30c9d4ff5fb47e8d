// Fuzz target: the learning file "position.lrn". The program starts a
// position with learning on: it checks the file's size, loads the whole file
// into the transposition table and searches, probing the learned entries
// and writing its own.
//
// Input: byte 0 chooses the position, byte 1 the file's form, the rest are
// 24-byte records.
//  - form 0 (and every form not below): a file of the right size, all empty
//    except the records of the input. The last two bytes of a record (its
//    padding) choose where it goes: a number below the count of positions
//    near the root (the root, the positions after each of its moves and
//    after each reply) gives the record that position's check and index
//    keys and puts it at that position's record number, so that the search
//    finds its move, bounds, depth and score; a larger number is the record
//    number itself, keys as given.
//  - form 1: the same with 1 to 23 bytes more behind the records, which the
//    program keeps.
//  - form 2: the rest of the input is the whole file; as it has a wrong size,
//    the program empties it.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "board/board.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "frontend/options.h"
#include "frontend/setup.h"
#include "fuzz/harness.h"
#include "fuzz/positions.h"
#include "hash/keys.h"
#include "hash/learnfile.h"
#include "hash/ttable.h"
#include "search/computermove.h"

namespace {

struct PositionKey {
    std::uint64_t key, check;
    int side;
};

// The keys of brett, of the positions after its moves and after the replies.
std::vector<PositionKey> nearbyPositions() {
    std::vector<PositionKey> out;
    const std::uint64_t key = hashkey, check = hashbd;
    out.push_back({key, check, brett[kSideToMove]});
    alleZuege(brett, 1);
    legaleZuege(brett, 1);
    std::vector<int> moveList(zugStack[1] + 1, zugStack[1] + 1 + zugStack[1][kMoveCount]);
    for (int m : moveList) {
        int kind[kBoardWords];
        std::memcpy(kind, brett, sizeof kind);
        zugAusfuehren(kind, m);
        out.push_back({hashkey, hashbd, kind[kSideToMove]});
        const std::uint64_t k1 = hashkey, c1 = hashbd;
        alleZuege(kind, 2);
        for (int i = 1; i <= zugStack[2][kMoveCount]; ++i) {
            int grandchild[kBoardWords];
            std::memcpy(grandchild, kind, sizeof grandchild);
            zugAusfuehren(grandchild, zugStack[2][i]);
            out.push_back({hashkey, hashbd, grandchild[kSideToMove]});
            hashkey = k1;
            hashbd = c1;
        }
        hashkey = key;
        hashbd = check;
    }
    alleZuege(brett, 1);
    return out;
}

void writeLearnFile(const std::uint8_t* data, std::size_t size, const std::vector<PositionKey>& nearPositions, std::size_t extra) {
    const int fd = open("position.lrn", O_RDWR | O_CREAT | O_TRUNC, 0600);
    fuzz::require(fd >= 0, "the learning file can be written");
    fuzz::require(ftruncate(fd, static_cast<off_t>(kLearnFileBytes + extra)) == 0, "the learning file's size");
    for (std::size_t at = 0; at + sizeof(TTEntry) <= size; at += sizeof(TTEntry)) {
        TTEntry r;
        std::memcpy(&r, data + at, sizeof r);
        std::uint64_t recordNumber = r.padding;
        if (r.padding < nearPositions.size()) {
            const PositionKey& s = nearPositions[r.padding];
            r.check = s.check;
            r.key = s.key;
            recordNumber = learnRecordNumber(s.key, s.side);
        }
        pwrite(fd, &r, sizeof r, static_cast<off_t>(recordNumber * sizeof r));
    }
    if (extra > 0) {
        const std::uint8_t trailing[23] = {0x5a, 0xa5, 1, 2, 3};
        pwrite(fd, trailing, extra, static_cast<off_t>(kLearnFileBytes));
    }
    close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startHarness(argc, argv, 0.5);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    fuzz::reset();
    fuzz::setUpPosition(data[0] % fuzz::kEpdPositionCount);
    const int form = data[1] % 3;
    if (form == 2) {
        fuzz::writeFile("position.lrn", data + 2, size - 2);
    } else {
        writeLearnFile(data + 2, size - 2, nearbyPositions(), form == 1 ? 1 + data[1] % 23 : 0);
    }

    // As the start-up with POS_LEARN 1: prepare, open, count from 0; then
    // the position is set up again, which loads the file into the table.
    bPosLearn = 1;
    fuzz::require(prepareLearnFile(), "the learning file can be prepared");
    nFTableHitsB = nFTableHitsW = nFTableInsB = nFTableInsW = nFTableUnresolvedCollisions = 0;
    ftable = std::fopen("position.lrn", "r+b");
    fuzz::require(ftable != nullptr, "the learning file opens");
    fuzz::setUpPosition(data[0] % fuzz::kEpdPositionCount);
    const int status = fuzz::catchEnd([] { computerZug(); });
    fuzz::require(status == -1, "the computer's move returns");
    fuzz::require(isValidPosition(brett), "the board holds a playable position");
    std::fseek(ftable, 0, SEEK_END);
    const long fileSize = std::ftell(ftable);
    fuzz::require(fileSize >= static_cast<long>(kLearnFileBytes) && fileSize <= static_cast<long>(kLearnFileMaxBytes),
                  "the learning file keeps its size");
    return 0;
}
