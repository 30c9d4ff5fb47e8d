// Game record storage and the per-move bookkeeping shared by the command
// loop, the computer's move and the search.
#include "board/gamerecord.h"

#include <cassert>
#include <cstdint>
#include <cstring>

#include "board/board.h"
#include "board/makemove.h"
#include "hash/keys.h"

// Stores the game as an array of entries and moves positions between it, the board and the global
// keys hashkey and hashbd. A game move is written into entry spielzugnr - 1, made on the board,
// and the result saved in entry spielzugnr; spielzugnr itself is not advanced here. The record and
// spielzugnr exist once per thread, while zeitzugnr is shared.
thread_local constinit int spielliste[kGameRecordEntries][kGameRecordInts];
thread_local constinit int spielzugnr = 0;
int zeitzugnr = 0;

namespace {

// Writes a 64-bit key into two ints of an entry, low word first.
void storeKey(int* entry, int lowIndex, std::uint64_t key) {
    entry[lowIndex] = static_cast<int>(static_cast<std::uint32_t>(key));
    entry[lowIndex + 1] = static_cast<int>(static_cast<std::uint32_t>(key >> 32));
}

std::uint64_t loadKey(const int* entry, int lowIndex) {
    // The unsigned casts stop sign extension: a low word stored as -1 would otherwise widen to all
    // ones and swamp the high word.
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(entry[lowIndex])) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(entry[lowIndex + 1])) << 32);
}

}  // namespace

void stellungSpeichern(int index, const int* board) {
    int* e = spielliste[index];
    for (int i = 0; i < kSquareWords; ++i) e[kSquaresFirst + i] = board[i];
    e[kEntryReserved] = board[kReservedWord];
    e[kEntryBlackKing] = board[kBlackKingSquare];
    e[kEntryWhiteKing] = board[kWhiteKingSquare];
    e[kEntrySideToMove] = board[kSideToMove];
    storeKey(e, kEntryHashbdLow, hashbd);
    // hashbd is stored twice because wiederholungsSchluesselSetzen can replace this copy alone,
    // while stellungLaden reads the other one.
    storeKey(e, kRepKeyLow, hashbd);
    storeKey(e, kEntryHashkeyLow, hashkey);
}

void stellungLaden(int index, int* board) {
    const int* e = spielliste[index];
    for (int i = 0; i < kSquareWords; ++i) board[i] = e[kSquaresFirst + i];
    board[kReservedWord] = e[kEntryReserved];
    board[kBlackKingSquare] = e[kEntryBlackKing];
    board[kWhiteKingSquare] = e[kEntryWhiteKing];
    board[kSideToMove] = e[kEntrySideToMove];
    hashbd = loadKey(e, kEntryHashbdLow);
    hashkey = loadKey(e, kEntryHashkeyLow);
}

void spiellisteLoeschen() {
    // Squares and the hashkey and hashbd copies stay stale until stellungSpeichern refills the
    // entry.
    for (auto& e : spielliste) {
        e[kRepKeyLow] = 0;
        e[kRepKeyHigh] = 0;
        e[kPlayedMove] = 0;
        e[kHalfMoveClock] = 0;
        e[kMoveScore] = 0;
    }
}

unsigned long long wiederholungsSchluessel(int index) { return loadKey(spielliste[index], kRepKeyLow); }

int wiederholungenZaehlen(int n, int limit) {
    if (n < 5) return 0;
    const unsigned long long key = wiederholungsSchluessel(n);
    int matches = 0;
    // Steps of two keep the same side to move. For n = 9 the entries 5, 3 and 1 are compared,
    // fewer once limit is reached.
    for (int k = n - 4; k >= 0 && matches < limit; k -= 2)
        if (wiederholungsSchluessel(k) == key) ++matches;
    return matches;
}

bool fuenfzigZuegeErreicht(int n) { return n >= 1 && spielliste[n - 1][kHalfMoveClock] >= 100; }

namespace {

void playGameMove(int* board, int move, int score, int piece) {
    const int n = spielzugnr;
    spielliste[n - 1][kPlayedMove] = move;
    spielliste[n - 1][kMoveScore] = score;
    // Must come before the move is made, since it reads the mover and the target square from the
    // old board.
    halbzugZaehlerSetzen(n - 1, board, move);
    // The move maker already promotes to a queen, so only other choices need the exchange
    // afterwards.
    if (piece == kQueen)
        zugAusfuehren(board, move);
    else
        makeUnderpromotion(board, move, piece);
    stellungSpeichern(n, board);
    // The entry may still hold a move from an earlier search line.
    spielliste[n][kPlayedMove] = 0;
}

}  // namespace

void partieZugAusfuehren(int* board, int move, int score) { playGameMove(board, move, score, kQueen); }

void gegnerZugAusfuehren(int* board, int move, int piece) { playGameMove(board, move, 0, piece); }

bool spiellisteVoll() { return spielzugnr + kMaxPly >= kGameRecordEntries; }

// The count is cut at the end of the record: with first at 1998 only two entries are saved.
SearchEntries::SearchEntries(int first)
    : first_(first), count_(first + kEntries <= kGameRecordEntries ? kEntries : kGameRecordEntries - first) {
    assert(first >= 0 && first < kGameRecordEntries);
    std::memcpy(saved_, spielliste[first_], count_ * sizeof spielliste[0]);
}

// Has to run on the thread that built the object, as spielliste is a different array in every
// other thread.
void SearchEntries::restore() const { std::memcpy(spielliste[first_], saved_, count_ * sizeof spielliste[0]); }
