// Fuzz target: the binary book probe on a fuzzed book. The book is a table of
// the binary book's size in memory, read through a stdio stream as the probe
// reads "schach.bin".
//
// Input: byte 0 chooses the position, byte 1 the book's form (even: the full
// size; odd: cut after as many records as bytes 2..3 say, times 64); then
// chunks of 27 bytes: two bytes of place, one of slot, a 24-byte record. A
// place below the number of legal moves puts the record at a slot of the
// position after that move (slot byte bits 0..3, modulo 11, the slot after
// its home slot; bit 4 keeps the record's own index key, bit 5 its own check
// key, else the position's keys are written in); a larger place is the
// record number itself, modulo the table size.
//
// The probe must leave board and keys as they were, name as candidates only
// distinct legal moves (by the reference generator) with a real weight, find
// every position the full-size book holds at its home slot with its keys and
// a weight, and choose a candidate (or none when there is none).
#include <stdio.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "board/board.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "book/probe.h"
#include "fuzz/booktable.h"
#include "fuzz/checks.h"
#include "fuzz/harness.h"
#include "fuzz/positions.h"
#include "hash/keys.h"

namespace {

struct After {
    int move;
    std::uint64_t key, check;
    int side;
};

// The legal moves of brett with the keys and side to move after each.
std::vector<After> positionsAfterMoves() {
    std::vector<After> out;
    const std::uint64_t key = hashkey, check = hashbd;
    alleZuege(brett, 1);
    legaleZuege(brett, 1);
    const std::vector<int> moves(zugStack[1] + 1, zugStack[1] + 1 + zugStack[1][kMoveCount]);
    for (int m : moves) {
        int copy[kBoardWords];
        std::memcpy(copy, brett, sizeof copy);
        zugAusfuehren(copy, m);
        out.push_back({m, hashkey, hashbd, copy[kSideToMove]});
        hashkey = key;
        hashbd = check;
    }
    return out;
}

int fixedRandom() { return 12345; }

// The fuzz positions, set up once (each set-up starts a new game, which
// costs more than the probe).
struct Start {
    int board[kBoardWords];
    std::uint64_t key, check;
    std::vector<After> after;
    std::vector<int> legal;  // by the reference generator
};
std::vector<Start> starts;

void startRestore(int n) {
    std::memcpy(brett, starts[n].board, sizeof brett);
    hashkey = starts[n].key;
    hashbd = starts[n].check;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startHarness(argc, argv);
    fuzz::bookTable();
    for (int n = 0; n < fuzz::kEpdPositionCount; ++n) {
        fuzz::setUpPosition(n);
        Start s;
        std::memcpy(s.board, brett, sizeof s.board);
        s.key = hashkey;
        s.check = hashbd;
        s.after = positionsAfterMoves();
        for (const ref::Move& m : ref::legalMoves(fuzz::referenceOf(brett))) s.legal.push_back(ref::engineCode(m));
        starts.push_back(s);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const int start = data[0] % fuzz::kEpdPositionCount;
    startRestore(start);
    const bool full = data[1] % 2 == 0;
    const std::size_t records = full ? kBookRecords : (static_cast<std::size_t>(data[2]) << 8 | data[3]) * 64;
    const std::vector<After>& after = starts[start].after;

    // Only the records an input writes are emptied again afterwards: the
    // pages the probe reads stay mapped.
    BookEntry* table = fuzz::bookTable();
    static std::vector<std::uint64_t> written;
    for (std::uint64_t n : written) table[n] = BookEntry{};
    written.clear();
    std::vector<int> mustFind;
    for (std::size_t at = 4; at + 27 <= size; at += 27) {
        const std::size_t place = static_cast<std::size_t>(data[at]) << 8 | data[at + 1];
        const int slot = data[at + 2];
        BookEntry r;
        std::memcpy(&r, data + at + 3, sizeof r);
        std::uint64_t number = place % kBookRecords;
        if (place < after.size()) {
            const After& a = after[place];
            if ((slot & 16) == 0) r.key = a.key;
            if ((slot & 32) == 0) r.check = a.check;
            number = bookSlot(a.key, a.side, (slot & 15) % (kBookProbeSlots + 1));
            if ((slot & 63) == 0 && r.check != 0 && r.weight != kBadBookMove) mustFind.push_back(a.move);
        }
        table[number] = r;
        written.push_back(number);
    }

    std::FILE* book = fmemopen(table, records * sizeof(BookEntry), "rb");
    fuzz::require(book != nullptr, "the book opens");
    int before[kBoardWords];
    std::memcpy(before, brett, sizeof before);
    const std::uint64_t key = hashkey, check = hashbd;
    BookCandidate candidates[kMaxMoves];
    const int count = bookCandidates(book, brett, candidates);
    std::fclose(book);
    fuzz::require(std::memcmp(before, brett, sizeof before) == 0 && key == hashkey && check == hashbd,
                  "the probe leaves board and keys as they were");
    fuzz::require(count >= 0 && count <= static_cast<int>(after.size()), "no more candidates than legal moves");
    const std::vector<int>& legal = starts[start].legal;
    for (int i = 0; i < count; ++i) {
        fuzz::require(std::find(legal.begin(), legal.end(), candidates[i].move) != legal.end(),
                      "a book candidate is a legal move");
        fuzz::require(candidates[i].weight != kBadBookMove, "a book candidate has a weight");
        for (int j = 0; j < i; ++j) fuzz::require(candidates[j].move != candidates[i].move, "candidates are distinct");
    }
    if (full)
        for (int m : mustFind) {
            // A record written later at the same slot may have replaced it.
            bool stillThere = false;
            for (const After& a : after)
                if (a.move == m) {
                    const BookEntry& r = table[bookSlot(a.key, a.side, 0)];
                    stillThere = r.key == a.key && r.check == a.check && r.weight != kBadBookMove;
                }
            if (!stillThere) continue;
            bool found = false;
            for (int i = 0; i < count; ++i) found = found || candidates[i].move == m;
            fuzz::require(found, "a position at its home slot is found");
        }
    const int chosen = chooseBookMove(candidates, count, fixedRandom);
    bool among = count == 0 && chosen == 0;
    for (int i = 0; i < count; ++i) among = among || candidates[i].move == chosen;
    fuzz::require(among, "the chosen move is a candidate, none without candidates");
    return 0;
}
