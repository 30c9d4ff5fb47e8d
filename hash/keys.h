// Position keys: the random key table, its generator, and the two 64-bit XOR
// sums hashkey (chooses the slot) and hashbd (confirms it).
#pragma once

#include <cstdint>

#include "board/board.h"

// hashcode[colour 0 Black / 1 White][piece type 0..6][square 0..98][0 hashkey, 1 hashbd]
extern std::uint64_t hashcode[2][7][99][2];
extern thread_local constinit std::uint64_t hashkey;
extern thread_local constinit std::uint64_t hashbd;
// Holds the keys as they stand when it is made and puts them back when it
// goes out of scope: a move made on the keys inside a block is taken back on
// every way out of it. restore() puts them back earlier, to make the move
// again.
class SavedKeys {
public:
    SavedKeys() = default;
    SavedKeys(const SavedKeys&) = delete;
    SavedKeys& operator=(const SavedKeys&) = delete;
    ~SavedKeys() { restore(); }
    void restore() const {
        hashkey = key_;
        hashbd = check_;
    }

private:
    std::uint64_t key_ = hashkey;
    std::uint64_t check_ = hashbd;
};

// Set once hashcode has been filled; it is filled once per process.
extern bool keysMade;

// One step of the additive lagged-Fibonacci generator (lags 24 and 55).
std::uint64_t nextRandom();

// Fills hashcode unless it has been filled already.
void hashcodeErzeugen();

// Computes both keys of `board` from scratch.
void schluesselBerechnen(const int* board, std::uint64_t* key, std::uint64_t* check);

// XORs the key-table entry of piece code c (non-zero) on square s into both keys.
inline void toggleKeys(int c, int s) {
    const std::uint64_t* e = hashcode[c > 0 ? 1 : 0][transFig[c > 0 ? c : -c]][s];
    hashkey ^= e[0];
    hashbd ^= e[1];
}
