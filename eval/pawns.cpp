// Pawn terms: centre pawns at home, isolated, doubled and weak pawns,
// candidate passers, advance, and the passed-pawn sums.
#include "eval/pawns.h"

#include <algorithm>
#include <cassert>

#include "eval/attackmap.h"
#include "eval/evalboard.h"
#include "eval/phase.h"
#include "eval/piecelist.h"

thread_local constinit int whitePassedSum = 0;
thread_local constinit int blackPassedSum = 0;
thread_local constinit int whitePassedRank[10];
thread_local constinit int blackPassedRank[10];

namespace {

// By file digit 2..9 (a..h).
constexpr int kIsolated[10] = {0, 0, -12, -16, -20, -24, -24, -20, -16, -12};
// By the number of enemy attacks, 4 standing for four or more.
constexpr int kWeak[5] = {-6, -10, -15, -21, -28};
// By relative rank.
constexpr int kPasserNearOwnKing[9] = {0, 0, 0, 0, 0, 8, 20, 40, 0};
constexpr int kBlockedPasser[9] = {0, 0, -4, -6, -8, -12, -18, -24, 0};

constexpr int kConnectedPassers = 120;

// The phase-dependent multiplier of the passer and candidate terms.
int phaseScale(int enemyPhase) { return enemyPhase < 3 ? 1 : enemyPhase / 3; }

int centrePawnAtHome(const int* board, int s, int colour) {
    if (s != relativeSquare(colour, 5, 2) && s != relativeSquare(colour, 6, 2)) return 0;
    return board[s + colour] != kEmpty ? -10 : -5;
}

int isolatedOrDoubled(const int* board, int f, int colour) {
    // Both neighbour files tested without a branch between them.
    if ((static_cast<int>(pawnCount(board, colour, f - 1) == 0) & static_cast<int>(pawnCount(board, colour, f + 1) == 0)) != 0)
        return kIsolated[f];
    return pawnCount(board, colour, f) >= 2 ? -8 : 0;
}

// Neither the pawn nor the square in front of it is covered by an own pawn.
// Only pawns set the pawn flag, so this depends on the pawns alone.
bool weakCandidate(int s, int colour) {
    return (static_cast<int>((attackWord(colour, s) & kAttackWordMask) < kPawnAttack) &
            static_cast<int>((attackWord(colour, s + colour) & kAttackWordMask) < kPawnAttack)) != 0;
}

// The part of the weak-pawn term that depends on the pawns alone.
int weakOnFile(const int* board, int f, int colour) { return pawnCount(board, -colour, f) == 0 ? -4 : 0; }

// The part of the weak-pawn term that depends on the other pieces.
int weakUnderAttack(const int* board, int s, int colour) {
    // Written without branches: whether the square in front is taken is
    // hard to predict.
    return kWeak[std::min(attackWord(-colour, s) & kAttackCountMask, 4)] - 4 * (board[s + colour] != kEmpty);
}

int weakPawn(const int* board, int s, int f, int colour) {
    if (!weakCandidate(s, colour)) return 0;
    return weakUnderAttack(board, s, colour) + weakOnFile(board, f, colour);
}

// No enemy pawn in front on the file or on a neighbouring file beyond the
// pawn's rank, relative rank at least 3, and not the rear of a doubled pair.
bool isPassed(const int* board, int s, int f, int colour) {
    if (relativeRank(colour, s) < 3) return false;
    if (pawnCount(board, colour, f) >= 2 && rearPawn(board, colour, f) == s) return false;
    if (colour > 0)
        return rearPawn(board, kBlack, f) <= s && rearPawn(board, kBlack, f + 1) <= s + 10 &&
               rearPawn(board, kBlack, f - 1) <= s - 10;
    return rearPawn(board, kWhite, f) >= s && rearPawn(board, kWhite, f + 1) >= s + 10 &&
           rearPawn(board, kWhite, f - 1) >= s - 10;
}

// Files (bit f for file digit f) with a passed pawn noted since the last
// clearPassedPawns: [0] Black, [1] White.
thread_local unsigned passerFiles[2];

void notePassedRank(int f, int rank, int colour) {
    passerFiles[colour > 0 ? 1 : 0] |= 1u << f;
    if (colour > 0)
        whitePassedRank[f] = std::max(whitePassedRank[f], rank);
    else if (blackPassedRank[f] == 0 || rank < blackPassedRank[f])
        blackPassedRank[f] = rank;
}

// Own pawns on the files from..to.
int pawnsOnFiles(const int* board, int colour, int from, int to) {
    int n = 0;
    for (int f = from; f <= to; ++f) n += pawnCount(board, colour, f);
    return n;
}

// The pawn is its side's outermost on a wing (see the file rules below).
bool isOutermost(const int* board, int f, int colour) {
    const auto none = [&](int c, int file) { return pawnCount(board, c, file) == 0; };
    switch (f) {
        case 2: case 9: return true;
        case 3: return none(colour, 2);
        case 8: return none(colour, 9);
        case 4: return none(colour, 2) && none(colour, 3) && none(-colour, 2);
        case 7: return none(colour, 9) && none(colour, 8) && none(-colour, 9);
        default: return false;
    }
}

int outsidePasser(const int* board, int f, int colour, int enemyPhase) {
    if (!isOutermost(board, f, colour)) return 0;
    const bool queenSide = f <= 4;
    if (pawnsOnFiles(board, colour, queenSide ? 7 : 2, queenSide ? 9 : 4) == 0) return 0;
    return (pieceMaterial(board, -colour) == 0 ? 4 : 2) * enemyPhase;
}

// A rook behind the passer helps, a rook in front of it stands in its way.
int rookAndPasser(const int* board, int s, int colour) {
    if (!(attackWord(colour, s) & kRookAttack)) return 0;
    int v = 0;
    if (isRookOf(firstPieceAlong(board, s, -colour), colour)) v += 8;
    if (isRookOf(firstPieceAlong(board, s, colour), colour)) v -= 16;
    return v;
}

// The passed-pawn terms of one passer, from its owner's view.
int passedPawn(const int* board, int s, int f, int colour, const BishopColours& bishops) {
    const int rank = relativeRank(colour, s);
    const int enemyPhase = colour > 0 ? phaseBlack : phaseWhite;
    notePassedRank(f, rankOf(s), colour);
    int v = rank * phaseScale(enemyPhase) * 7;
    // Rule of the square: the enemy king catches the pawn.
    int d = chebyshev(enemyKing(board, colour), relativeSquare(colour, f, 8));
    if (board[kSideToMove] == -colour) --d;
    if (d <= 8 - rank) v /= 2;
    // Only the enemy has a bishop for the pawn's squares.
    const bool light = squareColour[s] == 1;
    const int ownBishops = colour > 0 ? (light ? bishops.whiteLight : bishops.whiteDark)
                                      : (light ? bishops.blackLight : bishops.blackDark);
    const int enemyBishops = colour > 0 ? (light ? bishops.blackLight : bishops.blackDark)
                                        : (light ? bishops.whiteLight : bishops.whiteDark);
    if (enemyBishops > 0 && ownBishops == 0) v /= 2;
    const int k = chebyshev(ownKing(board, colour), s);
    if (k != 0) v += kPasserNearOwnKing[rank] / k;
    const int front = board[s + colour];
    if (isPieceOf(front, -colour) && !isPawnOf(front, -colour))
        v += kBlockedPasser[rank];
    v += rookAndPasser(board, s, colour);
    v += outsidePasser(board, f, colour, enemyPhase);
    return v;
}

// A pawn on a file without enemy pawns that its neighbours can help through:
// 4 x its relative rank, before the phase scale (0 when not a candidate).
int candidateBase(const int* board, int s, int f, int colour) {
    if (pawnCount(board, -colour, f) != 0) return 0;
    const int enemyLeft = pawnCount(board, -colour, f - 1) > 0;
    const int enemyRight = pawnCount(board, -colour, f + 1) > 0;
    if (!enemyLeft && !enemyRight) return 0;
    const int ownLeft = pawnCount(board, colour, f - 1) > 0;
    const int ownRight = pawnCount(board, colour, f + 1) > 0;
    if (ownLeft + ownRight - enemyLeft - enemyRight < 0) return 0;
    const int rank = relativeRank(colour, s);
    const auto supports = [&](int file) {
        if (pawnCount(board, colour, file) == 0) return false;
        const int behind = rank - relativeRank(colour, rearPawn(board, colour, file));
        return behind >= 0 && behind <= 2;
    };
    if (!supports(f - 1) && !supports(f + 1)) return 0;
    return 4 * rank;
}

int candidatePasser(const int* board, int s, int f, int colour) {
    return candidateBase(board, s, f, colour) * phaseScale(colour > 0 ? phaseBlack : phaseWhite);
}

// The passed-pawn terms of a passer, added to its side's sum.
void addPassedPawn(const int* board, int s, int colour, const BishopColours& bishops) {
    const int p = passedPawn(board, s, fileDigitOf(s), colour, bishops);
    if (colour > 0)
        whitePassedSum += p;
    else
        blackPassedSum -= p;
}

// The pawn cache: a fixed table in the program image, so nothing is
// allocated for it; a zeroed slot holds the placement without pawns, whose
// terms are all 0.
thread_local PawnCacheEntry pawnCache[kPawnCacheEntries];

// colour's pawn squares of an entry.
std::uint64_t pawnSet(const PawnCacheEntry& e, int colour) { return colour > 0 ? e.white : e.black; }

// Adds the pawn-only terms of colour's pawns to `e`.
void addPawnOnlyTerms(const int* board, PawnCacheEntry& e, int colour) {
    for (const int s : SquaresOf(pawnSet(e, colour))) {
        const int f = fileDigitOf(s);
        int v = isolatedOrDoubled(board, f, colour) + relativeRank(colour, s);
        if (weakCandidate(s, colour)) {
            e.weak |= squaresets::bitOf(s);
            v += weakOnFile(board, f, colour);
        }
        if (isPassed(board, s, f, colour)) e.passers |= squaresets::bitOf(s);
        e.candidate[colour > 0 ? 1 : 0] = static_cast<std::int16_t>(e.candidate[colour > 0 ? 1 : 0] +
                                                                     candidateBase(board, s, f, colour));
        e.structure += v * colour;
    }
}

// The terms of colour's pawns that read other pieces, from White's view;
// the passed-pawn terms go to the sums.
int pieceDependentTerms(const int* board, const PawnCacheEntry& e, int colour, const BishopColours& bishops) {
    const std::uint64_t own = pawnSet(e, colour);
    int v = 0;
    for (const int f : {5, 6}) {
        const int s = relativeSquare(colour, f, 2);
        if (own & squaresets::bitOf(s)) v += centrePawnAtHome(board, s, colour);
    }
    for (const int s : SquaresOf(e.weak & own)) v += weakUnderAttack(board, s, colour);
    v += e.candidate[colour > 0 ? 1 : 0] * phaseScale(colour > 0 ? phaseBlack : phaseWhite);
    for (const int s : SquaresOf(e.passers & own)) {
        notePassedRank(fileDigitOf(s), rankOf(s), colour);
        addPassedPawn(board, s, colour, bishops);
    }
    return v * colour;
}

}  // namespace

void clearPassedPawns() {
    whitePassedSum = blackPassedSum = 0;
    passerFiles[0] = passerFiles[1] = 0;
    std::fill(std::begin(whitePassedRank), std::end(whitePassedRank), 0);
    std::fill(std::begin(blackPassedRank), std::end(blackPassedRank), 0);
}

int pawnTerms(const int* board, int s, const BishopColours& bishops) {
    const int colour = board[s] > 0 ? kWhite : kBlack;
    const int f = fileDigitOf(s);
    int v = centrePawnAtHome(board, s, colour);
    v += isolatedOrDoubled(board, f, colour);
    v += weakPawn(board, s, f, colour);
    if (isPassed(board, s, f, colour)) addPassedPawn(board, s, colour, bishops);
    v += candidatePasser(board, s, f, colour);
    v += relativeRank(colour, s);
    return v * colour;
}

std::uint64_t pawnCacheIndex(std::uint64_t white, std::uint64_t black) {
    return ((white * 0x9e3779b97f4a7c15ULL) ^ (black * 0xc2b2ae3d27d4eb4fULL)) >> (64 - kPawnCacheBits);
}

PawnCacheEntry pawnOnlyTerms(const int* board, std::uint64_t white, std::uint64_t black) {
    PawnCacheEntry e{};
    e.white = white;
    e.black = black;
    addPawnOnlyTerms(board, e, kWhite);
    addPawnOnlyTerms(board, e, kBlack);
    return e;
}

void prefetchPawnCache(std::uint64_t white, std::uint64_t black) {
    const PawnCacheEntry* e = &pawnCache[pawnCacheIndex(white, black)];
    // An entry may straddle two cache lines.
    __builtin_prefetch(e);
    __builtin_prefetch(reinterpret_cast<const char*>(e + 1) - 1);
}

const PawnCacheEntry& probePawnCache(const int* board, std::uint64_t white, std::uint64_t black) {
    PawnCacheEntry& e = pawnCache[pawnCacheIndex(white, black)];
    if (e.white != white || e.black != black) e = pawnOnlyTerms(board, white, black);
    // A hit must hold exactly what a fresh computation gives.
    assert(e == pawnOnlyTerms(board, white, black));
    return e;
}

void clearPawnCache() { std::fill(std::begin(pawnCache), std::end(pawnCache), PawnCacheEntry{}); }

int pawnTermsFrom(const int* board, const PawnCacheEntry& e, const BishopColours& bishops) {
    return e.structure + pieceDependentTerms(board, e, kWhite, bishops) +
           pieceDependentTerms(board, e, kBlack, bishops);
}

int passedPawnClosing() {
    // A pair needs passers on two neighbouring files; most evaluations have
    // none and skip the scan.
    if ((passerFiles[1] & (passerFiles[1] >> 1)) != 0)
        for (int f = 2; f <= 8; ++f)
            if (whitePassedRank[f] >= 6 && whitePassedRank[f + 1] >= 6) whitePassedSum += kConnectedPassers;
    if ((passerFiles[0] & (passerFiles[0] >> 1)) != 0)
        for (int f = 2; f <= 8; ++f)
            if (blackPassedRank[f] != 0 && blackPassedRank[f] <= 3 && blackPassedRank[f + 1] != 0 &&
                blackPassedRank[f + 1] <= 3)
                blackPassedSum -= kConnectedPassers;
    return whitePassedSum + blackPassedSum;
}
