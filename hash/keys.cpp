// Key table generation and keys from scratch. The generator, its start values
// and the fill order are fixed: the book and learning files store these keys.
#include "hash/keys.h"

#include <cstdlib>

// Builds a table of pseudo-random numbers once per process and XORs its entries into a pair of
// 64-bit sums for a board. hashcodeErzeugen draws eight numbers per entry from nextRandom, whose
// state carries over between calls, so one extra or reordered draw changes every later key.
// schluesselBerechnen needs the table filled first.
std::uint64_t hashcode[2][7][99][2];
thread_local constinit std::uint64_t hashkey = 0;
thread_local constinit std::uint64_t hashbd = 0;
bool keysMade = false;

namespace {

constexpr std::uint64_t kGeneratorStart[55] = {
    1410651636, 3012776752, 3497475623, 2892145026, 1571949714, 3253082284, 3489895018, 387949491,  2597396737,
    1981903553, 3160251843, 129444464,  1851443344, 4156445905, 224604922,  1455067070, 3953493484, 1460937157,
    2528362617, 317430674,  3229354360, 117491133,  832845075,  1961600170, 1321557429, 747750121,  545747446,
    810476036,  503334515,  4088144633, 2824216555, 3738252341, 3493754131, 3672533954, 29494241,   1180928407,
    4213624418, 33062851,   3221315737, 1145213552, 2957984897, 4078668503, 2262661702, 65478801,   2527208841,
    1960622036, 315685891,  1196037864, 804614524,  1421733266, 2017105031, 3882325900, 810735053,  384606609,
    2393861397};

std::uint64_t generatorState[55];
int genJ = 0;
int genK = 0;
bool generatorStarted = false;

std::uint64_t low32(std::uint64_t x) { return x & 0xffffffffULL; }

}  // namespace

std::uint64_t nextRandom() {
    if (!generatorStarted) {
        for (int i = 0; i < 55; ++i) generatorState[i] = kGeneratorStart[i];
        genJ = 23;
        genK = 54;
        generatorStarted = true;
    }
    // The sum is not masked, so values grow past 32 bits; their low 32 bits are unaffected by
    // that.
    generatorState[genK] += generatorState[genJ];
    const std::uint64_t r = generatorState[genK];
    // Both indices step down and wrap from 0 to 54, staying 31 apart modulo 55: after 54 and 23
    // come 53 and 22.
    genJ = genJ == 0 ? 54 : genJ - 1;
    genK = genK == 0 ? 54 : genK - 1;
    return r;
}

void hashcodeErzeugen() {
    // A second fill would continue the generator and produce different keys.
    if (keysMade) return;
    keysMade = true;
    std::srand(1);
    for (int colour = 0; colour < 2; ++colour)
        for (int type = 0; type < 7; ++type)
            for (int sq = 0; sq < 99; ++sq) {
                std::uint64_t r[9];
                for (int i = 1; i <= 8; ++i) r[i] = nextRandom();
                // The parts overlap and carries count, so XOR or OR would give other keys. The
                // shifts by 32 and 48 drop high bits without a mask.
                hashcode[colour][type][sq][0] = low32(r[1]) + (low32(r[2]) << 16) + (r[5] << 32) + (r[6] << 48);
                hashcode[colour][type][sq][1] = low32(r[3]) + (low32(r[4]) << 16) + (r[7] << 32) + (r[8] << 48);
            }
}

// Only pieces and their squares enter the sums; the side to move does not. An empty board gives 0
// for both.
void schluesselBerechnen(const int* board, std::uint64_t* key, std::uint64_t* check) {
    std::uint64_t k = 0, b = 0;
    for (int s = 21; s <= 98; ++s) {
        const int c = board[s];
        // Codes outside the piece range are skipped before they can index transFig.
        if (c == kEmpty || c < -kQueen || c > kQueen) continue;
        // Must pick the same entry as toggleKeys, or updated keys would differ from these.
        const std::uint64_t* e = hashcode[c > 0 ? 1 : 0][transFig[std::abs(c)]][s];
        k ^= e[0];
        b ^= e[1];
    }
    *key = k;
    *check = b;
}
