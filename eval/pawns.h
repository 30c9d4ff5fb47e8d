// Pawn terms of the evaluation: structure per pawn, and the passed-pawn sums
// that the evaluation adds after its walk.
#pragma once

#include <cstdint>

#include "eval/attackmap.h"

// Passed-pawn terms: White's added to whitePassedSum, Black's subtracted
// from blackPassedSum.
extern thread_local constinit int whitePassedSum;
extern thread_local constinit int blackPassedSum;
// By file digit (2..9 = a..h): the highest rank of a White passed pawn and
// the lowest rank of a Black passed pawn on the file, 0 when none.
extern thread_local constinit int whitePassedRank[10];
extern thread_local constinit int blackPassedRank[10];

// Clears the passed-pawn sums and file records before an evaluation.
void clearPassedPawns();

// Terms of the pawn on `square` from White's view, after the attack pass;
// the passed-pawn terms go to the sums instead. The evaluation takes the
// same terms for all pawns at once through the pawn cache below.
int pawnTerms(const int* board, int square, const BishopColours& bishops);

// ---------------------------------------------------------------- pawn cache

// What the pawn terms of a position owe to its pawns alone, keyed by the
// exact pawn placement (one square set per side), so a hit is never wrong.
// The terms that read other pieces (the attack counts of the weak-pawn
// term, occupied squares in front, kings, bishops, rooks, the phase scale
// and everything about passed pawns but which pawns are passed) are
// computed per evaluation from the sets kept here.
struct PawnCacheEntry {
    std::uint64_t white;         // White's pawn squares (bits as squaresets::bitOf)
    std::uint64_t black;         // Black's pawn squares
    std::uint64_t passers;       // passed pawns of both sides
    std::uint64_t weak;          // pawns that no own pawn covers, nor the square in front
    std::int32_t structure;      // isolated, doubled, advance and the weak pawns' file terms, White's view
    std::int16_t candidate[2];   // 4 x relative rank summed over candidate passers: [0] Black, [1] White

    bool operator==(const PawnCacheEntry&) const = default;
};

constexpr int kPawnCacheBits = 13;
constexpr int kPawnCacheEntries = 1 << kPawnCacheBits;

// Slot of a pawn placement in the cache.
std::uint64_t pawnCacheIndex(std::uint64_t white, std::uint64_t black);

// The pawn-only terms of `board` computed afresh; `white` and `black` are
// its pawn squares. Needs the attack pass of this position (pawn flags).
PawnCacheEntry pawnOnlyTerms(const int* board, std::uint64_t white, std::uint64_t black);

// Starts loading the cache's slot for these pawn squares, so that the probe
// made after the attack pass finds it in the cache.
void prefetchPawnCache(std::uint64_t white, std::uint64_t black);

// The cache's entry for the pawns of `board`, computed and stored on a miss.
const PawnCacheEntry& probePawnCache(const int* board, std::uint64_t white, std::uint64_t black);

// Empties the pawn cache (every slot then holds the pawnless placement).
void clearPawnCache();

// The pawn terms of all pawns of `board` from White's view, as the sum of
// pawnTerms over them, with the passed-pawn terms added to the sums. Needs
// the attack pass of this position and clearPassedPawns.
int pawnTermsFrom(const int* board, const PawnCacheEntry& e, const BishopColours& bishops);

// Adds the pair terms of connected far-advanced passers to the sums and
// returns whitePassedSum + blackPassedSum.
int passedPawnClosing();
