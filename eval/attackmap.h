// The attack pass of the evaluation (attack map, king-zone attacks, bishop
// colours, mobility-and-threat score), the trapped-piece test that reads the
// map, the square-distance tables and the square colours.
#pragma once

#include <array>
#include <cstdint>

// ---------------------------------------------------------------- attack map

// Words 120 + s hold Black's attacks on square s, words 240 + s White's;
// words 0..119 are unused.
constexpr int kAttackMapWords = 360;
constexpr int kBlackAttackBase = 120;
constexpr int kWhiteAttackBase = 240;
alignas(64) extern thread_local constinit int atak[kAttackMapWords];

// An attack word: the number of attacks in bits 0..3 and one flag per kind of
// attacker, the cheaper the kind the higher the flag.
constexpr int kAttackCountMask = 0xf;
constexpr int kAttackWordMask = 0xfff;
constexpr int kPawnAttack = 0x400;
constexpr int kKnightAttack = 0x200;
constexpr int kBishopAttack = 0x100;
constexpr int kRookAttack = 0x80;
constexpr int kQueenAttack = 0x40;
constexpr int kKingAttack = 0x20;

// colour's attack word on `square` (colour 1 White, -1 Black).
inline int attackWord(int colour, int square) {
    return atak[(colour > 0 ? kWhiteAttackBase : kBlackAttackBase) + square];
}

// Attacks into the zone around each king (the king's square and its
// neighbours): the number of attacks and the weighted sum of the pieces.
struct KingAttack {
    int whiteCount;   // White's attacks on the Black king's zone
    int whiteWeight;
    int blackCount;   // Black's attacks on the White king's zone
    int blackWeight;
};
extern thread_local constinit KingAttack kingAttack;

// Bishop counts by square colour, filled by the attack pass.
struct BishopColours {
    int whiteLight, whiteDark, blackLight, blackDark;
};

// Clears and fills atak and kingAttack for `board` and counts the bishops by
// square colour into the four out-parameters. A set blackKingActive or
// whiteKingActive adds the king-centre term for that side's king. Returns the
// mobility-and-threat score, White minus Black.
int buildAttackMaps(const int* board, int blackKingActive, int whiteKingActive, int* whiteLight, int* whiteDark,
                    int* blackLight, int* blackDark);

struct EvalPieces;
// The same pass over pieces already gathered from `board` by collectPieces;
// the bishop counts go to *bishops.
int buildAttackMaps(const int* board, const EvalPieces& pieces, int blackKingActive, int whiteKingActive,
                    BishopColours* bishops);

// 1 when the pawn, knight, bishop, rook or queen on `square` has no safe move
// (no capture or step to a square the enemy does not hold); 1 also for kings
// and empty squares. Valid right after buildAttackMaps on the same position.
int isTrapped(const int* board, int square);

// The number of isTrapped squares among `set`, colour's pawns, knights,
// bishops, rooks and queens (no king, no empty square), where
// `enemyAttacked` holds the squares the enemy's attack word is not 0 on:
// the same answers from the square sets of `pieces`. Valid right after
// buildAttackMaps on the same position.
int trappedCount(const int* board, const EvalPieces& pieces, int colour, std::uint64_t enemyAttacked,
                 std::uint64_t set);

// ---------------------------------------------------------------- distances

// Read as [120][120] with index a * 120 + b for square indices a and b.
constexpr int kDistanceTableSize = 120 * 120;
extern int SZAbstand[kDistanceTableSize];     // files plus ranks (Manhattan)
extern int minSZAbstand[kDistanceTableSize];  // the smaller of the two
extern int maxSZAbstand[kDistanceTableSize];  // the larger: king moves (Chebyshev)

inline int manhattan(int a, int b) { return SZAbstand[a * 120 + b]; }
inline int minDistance(int a, int b) { return minSZAbstand[a * 120 + b]; }
inline int chebyshev(int a, int b) { return maxSZAbstand[a * 120 + b]; }

// Fills the three distance tables for all 120 x 120 pairs of indices.
void abstandsTabellenFuellen();

// 1 for a light square (file digit plus rank even), 0 for dark and off-board.
constexpr std::array<int, 120> makeSquareColourTable() {
    std::array<int, 120> t{};
    for (int s = 0; s < 120; ++s)
        t[s] = (s / 10 >= 2 && s / 10 <= 9 && s % 10 >= 1 && s % 10 <= 8 && (s / 10 + s % 10) % 2 == 0) ? 1 : 0;
    return t;
}
inline constexpr std::array<int, 120> squareColour = makeSquareColourTable();
