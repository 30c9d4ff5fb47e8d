/*
 * Replays moves on a board of its own to get the keys of a position, then uses such keys to find
 * the position's record in the bytes of a binary book. Records are copied out with memcpy, since
 * the bytes of a string need not be aligned for them. A record of zeros stands for an empty slot,
 * both as a search result and in the count.
 */
#include "bookfixture.h"

#include <cstdio>
#include <cstring>

#include "board/board.h"
#include "board/makemove.h"
#include "hash/keys.h"
#include "tests/support/position.h"

BookPosition positionAfterMoves(const std::vector<const char*>& moves) {
    engineReady();
    int board[kBoardWords];
    std::memcpy(board, brett, sizeof board);
    grundstellungAufbauen(board);
    initialMaterialSetzen(board);
    // zugAusfuehren keeps the keys in these globals up to date, so they are saved here and
    // restored before the return.
    const std::uint64_t savedKey = hashkey, savedCheck = hashbd;
    schluesselBerechnen(board, &hashkey, &hashbd);
    for (const char* m : moves) zugAusfuehren(board, mv(m));
    const BookPosition p{hashkey, hashbd, board[kSideToMove]};
    hashkey = savedKey;
    hashbd = savedCheck;
    return p;
}

BookEntry entryIn(const std::string& bytes, const BookPosition& p) {
    for (int j = 0; j <= kBookProbeSlots; ++j) {
        const std::uint64_t at = bookSlot(p.key, p.sideToMove, j) * sizeof(BookEntry);
        if (at + sizeof(BookEntry) > bytes.size()) break;
        BookEntry r;
        std::memcpy(&r, bytes.data() + at, sizeof r);
        if (r.check == p.check) return r;
    }
    return BookEntry{0, 0, 0};
}

long usedEntries(const std::string& bytes) {
    long n = 0;
    for (std::size_t at = 0; at + sizeof(BookEntry) <= bytes.size(); at += sizeof(BookEntry)) {
        BookEntry r;
        std::memcpy(&r, bytes.data() + at, sizeof r);
        if (r.check != 0 || r.key != 0 || r.weight != 0) ++n;
    }
    return n;
}

void writeEntry(const std::string& path, std::uint64_t slot, const BookEntry& record) {
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    // Opening with r+b keeps the records already written; w+b would empty the file, so it is the
    // fallback for a missing one.
    if (f == nullptr) f = std::fopen(path.c_str(), "w+b");
    if (f == nullptr) return;
    std::fseek(f, static_cast<long>(slot * sizeof record), SEEK_SET);
    std::fwrite(&record, sizeof record, 1, f);
    std::fclose(f);
}
