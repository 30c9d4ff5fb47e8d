// The game record: one entry per half-move with the position reached, its
// keys, the move played from it, the 50-move counter and the computer's score.
// The search uses the entries beyond the game position as its line stack.
#pragma once

#include "board/board.h"

// Room for games of up to 1948 half-moves and the search lookahead behind the
// last of them; each entry keeps the layout below.
constexpr int kGameRecordEntries = 2000;
constexpr int kGameRecordInts = 134;

// Int indices of a game-record entry.
enum GameRecordInt : int {
    kRepKeyLow = 0,       // repetition key: hashbd, low word first
    kRepKeyHigh = 1,
    kPlayedMove = 2,      // move played from this position, 0 while none
    kSquaresFirst = 3,    // ints 3..122: board words 0..119
    kEntryReserved = 123, // board word 120
    kEntryBlackKing = 124,
    kEntryWhiteKing = 125,
    kEntrySideToMove = 126,
    kEntryUnused = 127,
    kEntryHashbdLow = 128,
    kEntryHashbdHigh = 129,
    kEntryHashkeyLow = 130,
    kEntryHashkeyHigh = 131,
    kHalfMoveClock = 132, // half-moves since the last pawn move or capture
    kMoveScore = 133,     // the computer's score for the move played from here
};

extern thread_local constinit int spielliste[kGameRecordEntries][kGameRecordInts];
// Number of the current half-move; entry spielzugnr - 1 holds the position before it.
extern thread_local constinit int spielzugnr;
// Half-move counter of time control.
extern int zeitzugnr;

// Stores the board and the current keys into entry `index` (ints 2, 132, 133 untouched).
void stellungSpeichern(int index, const int* board);

// Puts the squares, king squares, side to move and keys of entry `index`
// back on `board` and into hashkey and hashbd (derived words untouched).
void stellungLaden(int index, int* board);

// Sets the half-move counter of entry `index` for `move`, from the board before
// the move (inline: the search sets it once per node).
inline void halbzugZaehlerSetzen(int index, const int* board, int move) {
    const int mover = board[moveFrom(move)];
    const bool pawnMove = isPawnCode(mover);
    const bool capture = board[moveTo(move)] != kEmpty;
    spielliste[index][kHalfMoveClock] = (index == 0 || pawnMove || capture) ? 0 : spielliste[index - 1][kHalfMoveClock] + 1;
}

// Clears the move, repetition key, half-move counter and score of every entry.
void spiellisteLoeschen();

// The 64-bit repetition key stored in entry `index`.
unsigned long long wiederholungsSchluessel(int index);

// Stores `key` as the repetition key of entry `index`, low word first (inline:
// the search stores one per node).
inline void wiederholungsSchluesselSetzen(int index, unsigned long long key) {
    spielliste[index][kRepKeyLow] = static_cast<int>(static_cast<unsigned>(key));
    spielliste[index][kRepKeyHigh] = static_cast<int>(static_cast<unsigned>(key >> 32));
}

// Number of the entries n - 4, n - 6, ... down to entry 0 whose repetition key
// equals that of entry n (same side to move), counting up to `limit`; 0 when
// n is below 5.
int wiederholungenZaehlen(int n, int limit);

// True when the half-move counter of entry n - 1 has reached 100: the move
// that led to entry n completed fifty moves without pawn move or capture.
bool fuenfzigZuegeErreicht(int n);

// Plays a game move from entry spielzugnr - 1 (which holds `board`): records
// the move, `score` and the half-move counter there, makes the move and
// stores the new position in entry spielzugnr with no move played yet.
void partieZugAusfuehren(int* board, int move, int score);

// The same for the opponent's move (score 0), with a promotion to `piece`
// (kKnight, kBishop, kRook or kQueen) when the move is one.
void gegnerZugAusfuehren(int* board, int move, int piece);

// True when the game has no room left for another half-move and the search
// lookahead behind it: the front end then refuses further moves.
bool spiellisteVoll();

// The entries a search of the position in entry `first` (spielzugnr - 1)
// writes as its line stack: that entry and one per ply behind it. A search
// that plays no move (a hint, analysis, a ponder search, a search that a line
// of input withdrew) restores them, so that what it tried leaves no trace in
// the game: a taken-back half-move can still be played forward, and a move
// from the current position is one that was played.
class SearchEntries {
public:
    explicit SearchEntries(int first);
    void restore() const;

private:
    static constexpr int kEntries = kMaxPly + 3;
    int first_;
    int count_;
    int saved_[kEntries][kGameRecordInts];
};
