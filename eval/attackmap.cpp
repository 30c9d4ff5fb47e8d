// The attack pass, the trapped-piece test and the distance tables.
#include "eval/attackmap.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "board/board.h"
#include "board/lowlevel.h"
#include "board/squaresets.h"
#include "eval/piecelist.h"

alignas(64) thread_local constinit int atak[kAttackMapWords];
thread_local constinit KingAttack kingAttack{};

int SZAbstand[kDistanceTableSize];
int minSZAbstand[kDistanceTableSize];
int maxSZAbstand[kDistanceTableSize];

namespace {

// Victim values by the target's code + 10, as White sees them: own pieces
// and off-board squares give 0, index 10 is the empty square, indices 1..9
// the enemy's codes -9..-1. Black's copies below are the mirror image.
struct VictimTable {
    std::int8_t v[21];
    // The value of a target holding `code`, seen by the table's side.
    int of(int code) const { return (v + 10)[static_cast<std::ptrdiff_t>(code)]; }
};
constexpr VictimTable victims(int empty, int pawn, int knight, int bishop, int rook, int king, int queen) {
    VictimTable t{};
    t.v[10] = static_cast<std::int8_t>(empty);
    t.v[10 - kPawn] = t.v[10 - kPawnUnmoved] = static_cast<std::int8_t>(pawn);
    t.v[10 - kKnight] = static_cast<std::int8_t>(knight);
    t.v[10 - kBishop] = static_cast<std::int8_t>(bishop);
    t.v[10 - kRook] = t.v[10 - kRookUnmoved] = static_cast<std::int8_t>(rook);
    t.v[10 - kKing] = t.v[10 - kKingUnmoved] = static_cast<std::int8_t>(king);
    t.v[10 - kQueen] = static_cast<std::int8_t>(queen);
    return t;
}
// All victim tables side by side, so that a pass touches three cache lines
// for them rather than one or two per table.
struct AllVictimTables {
    VictimTable pawn, knight, bishop, bishopXray, rook, rookXray, king;
};
alignas(64) constexpr AllVictimTables kVictims{
    victims(1, 1, 3, 3, 6, 15, 10),  // pawn
    victims(4, 1, 1, 1, 3, 15, 7),   // knight
    victims(0, 1, 1, 1, 3, 15, 7),   // bishop; its empty squares are counted apart
    victims(0, 1, 1, 1, 3, 3, 7),    // bishop, the piece behind an enemy
    victims(2, 1, 1, 1, 1, 15, 5),   // rook
    victims(0, 1, 1, 1, 1, 3, 5),    // moved rook, the piece behind an enemy
    victims(1, 1, 1, 1, 1, 0, 1),    // king
};
// The tables as Black sees them, indexed by code + 10 like White's, so that
// a look-up needs no multiplication by the colour.
constexpr VictimTable mirrored(const VictimTable& t) {
    VictimTable m{};
    for (int i = 0; i <= 20; ++i) m.v[i] = t.v[20 - i];
    return m;
}
constexpr AllVictimTables mirrored(const AllVictimTables& t) {
    return {mirrored(t.pawn), mirrored(t.knight),   mirrored(t.bishop), mirrored(t.bishopXray),
            mirrored(t.rook), mirrored(t.rookXray), mirrored(t.king)};
}
alignas(64) constexpr AllVictimTables kBlackVictims = mirrored(kVictims);

// King-centre values, [1] for a king whose opponent is low on material and
// [0] (all zero) otherwise, so that the king's loop needs no test.
using KingCentreTable = std::array<std::array<std::int8_t, 120>, 2>;
constexpr KingCentreTable makeKingCentreTable() {
    KingCentreTable t{};
    for (int f = 4; f <= 7; ++f)
        for (int r = 3; r <= 6; ++r) t[1][f * 10 + r] = 3;
    t[1][54] = t[1][55] = t[1][64] = t[1][65] = 5;
    return t;
}
constexpr KingCentreTable kKingCentre = makeKingCentreTable();

// Squares within one king step of each other (a king's zone).
constexpr bool withinKingStep(int a, int b) {
    const int df = a / 10 - b / 10, dr = a % 10 - b % 10;
    return df >= -1 && df <= 1 && dr >= -1 && dr <= 1;
}

// [k][s]: s is an on-board square within one king step of square k (so a
// ray's stop at the border never counts as a zone hit).
struct KingZoneTable {
    bool t[120][120];
};
constexpr KingZoneTable makeKingZoneTable() {
    KingZoneTable z{};
    for (int k = 0; k < 120; ++k)
        for (int s = 0; s < 120; ++s) z.t[k][s] = isOnBoardSquare(s) && withinKingStep(s, k);
    return z;
}
constexpr KingZoneTable kKingZone = makeKingZoneTable();

// [k][s]: a knight on s has a target on the board within one king step of
// square k (the zone of a king on k).
struct KnightZoneTable {
    bool t[120][120];
};
constexpr KnightZoneTable makeKnightZoneTable() {
    KnightZoneTable z{};
    for (int k = 21; k <= 98; ++k)
        for (int s = 21; s <= 98; ++s)
            for (int j = 1; j <= 8; ++j)
                if (isOnBoardSquare(s + springer[j]) && withinKingStep(s + springer[j], k)) z.t[k][s] = true;
    return z;
}
constexpr KnightZoneTable kKnightReachesZone = makeKnightZoneTable();

// [side][k][s]: how many of the two capture squares of a pawn on s (side 1
// White, 0 Black) lie within one king step of square k, off-board capture
// squares included.
struct PawnZoneTable {
    std::uint8_t t[2][120][120];
};
constexpr PawnZoneTable makePawnZoneTable() {
    PawnZoneTable z{};
    for (int side = 0; side < 2; ++side)
        for (int k = 21; k <= 98; ++k)
            for (int s = 21; s <= 98; ++s)
                for (const int t : {side == 1 ? s + 11 : s - 11, side == 1 ? s - 9 : s + 9})
                    z.t[side][k][s] = static_cast<std::uint8_t>(z.t[side][k][s] + (withinKingStep(t, k) ? 1 : 0));
    return z;
}
constexpr PawnZoneTable kPawnZoneHits = makePawnZoneTable();

// Zone-hit weights of the piece kinds.
constexpr int kKnightZoneWeight = 1;
constexpr int kBishopZoneWeight = 1;
constexpr int kRookZoneWeight = 2;
constexpr int kQueenZoneWeight = 4;

// The attack pass of one side, colour kWhite or kBlack: marks that colour's
// section of atak, counts into its kingAttack fields and sums its score.
class SidePass {
public:
    SidePass(const int* board, int colour)
        : board_(board),
          colour_(colour),
          mapBase_(colour > 0 ? kWhiteAttackBase : kBlackAttackBase),
          seen_(colour > 0 ? kVictims : kBlackVictims),
          zone_(kKingZone.t[board[colour > 0 ? kBlackKingSquare : kWhiteKingSquare]]),
          knightZone_(kKnightReachesZone.t[board[colour > 0 ? kBlackKingSquare : kWhiteKingSquare]]),
          pawnZone_(kPawnZoneHits.t[colour > 0 ? 1 : 0][board[colour > 0 ? kBlackKingSquare : kWhiteKingSquare]]),
          zoneCount_(colour > 0 ? kingAttack.whiteCount : kingAttack.blackCount),
          zoneWeight_(colour > 0 ? kingAttack.whiteWeight : kingAttack.blackWeight) {}

    // Pawns: their two capture squares.
    int pawns(std::uint64_t set) const {
        int e = 0, zone = 0;
        for (const std::ptrdiff_t s : SquaresOf(set)) {
            for (const std::ptrdiff_t t : {s + colour_ * 11, s - colour_ * 9}) {
                mark(t, kPawnAttack);
                e += seen_.pawn.of(board_[t]);
            }
            zone += pawnZone_[s];
        }
        zoneCount_ += zone;
        return e;
    }

    // Knights: their eight targets.
    int knights(std::uint64_t set) const {
        int e = 0;
        for (const std::ptrdiff_t s : SquaresOf(set)) {
            for (int k = 1; k <= 8; ++k) {
                const std::ptrdiff_t t = s + springer[k];
                mark(t, kKnightAttack);
                e += seen_.knight.of(board_[t]);
            }
            zoneHit(knightZone_[s], kKnightZoneWeight);
        }
        return e;
    }

    // Bishops: four rays with x-ray values, the empty-square term, and the
    // count by square colour.
    int bishops(std::uint64_t set, int* light, int* dark) const {
        int e = 0, lightCount = 0, count = 0;
        for (; set != 0; set &= set - 1) {
            const int i = std::countr_zero(set);
            const int s = squaresets::kSquareOfBit[i];
            // Light squares have an odd file index plus rank index (a1 = 0).
            lightCount += ((i >> 3) ^ i) & 1;
            ++count;
            Ray ray;
            for (int k = 1; k <= 4; ++k)
                e += walk<true>(ray, s, laeufer[k], kBishopAttack, seen_.bishop, seen_.bishopXray);
            e += 5 * ray.empty;
            e -= 3 * std::max(0, 3 - ray.empty);
            zoneHit(ray.zone, kBishopZoneWeight);
        }
        *light += lightCount;
        *dark += count - lightCount;
        return e;
    }

    // Only a rook that has moved (code 5) looks past an enemy piece.
    template <bool kMoved>
    int rooks(std::uint64_t set) const {
        int e = 0;
        for (const int s : SquaresOf(set)) {
            Ray ray;
            for (int k = 1; k <= 4; ++k) e += walk<kMoved>(ray, s, turm[k], kRookAttack, seen_.rook, seen_.rookXray);
            e += seen_.rook.of(kEmpty) * ray.empty;
            zoneHit(ray.zone, kRookZoneWeight);
        }
        return e;
    }

    // Queens: eight rays, one point per on-board square visited.
    int queens(std::uint64_t set) const {
        int e = 0;
        for (const int s : SquaresOf(set)) {
            Ray ray;
            for (int k = 1; k <= 8; ++k) sweep(ray, s, koenig[k], kQueenAttack);
            zoneHit(ray.zone, kQueenZoneWeight);
            e += ray.empty + ray.stops;  // every on-board square visited
        }
        return e;
    }

    // Kings: their eight neighbours, with the centre values when `active`.
    int kings(std::uint64_t set, int active) const {
        const std::int8_t* centre = kKingCentre[active != 0].data();
        int e = 0;
        for (const std::ptrdiff_t s : SquaresOf(set))
            for (int k = 1; k <= 8; ++k) {
                const std::ptrdiff_t t = s + koenig[k];
                mark(t, kKingAttack);
                e += seen_.king.of(board_[t]);
                e += centre[t];
            }
        return e;
    }

private:
    // What the rays of one slider have seen so far.
    struct Ray {
        int empty = 0;  // empty squares visited
        int stops = 0;  // rays stopped by a piece rather than the edge
        bool zone = false;
    };

    // Records one attack on `square` by a piece of kind `flag`.
    void mark(std::ptrdiff_t square, int flag) const { atak[mapBase_ + square] = (atak[mapBase_ + square] + 1) | flag; }
    // The square is within one king step of the enemy king.
    bool inZone(std::ptrdiff_t square) const { return zone_[square]; }
    // Counts a piece of zone weight `weight` when it reaches the enemy
    // king's zone (`hit`), without a branch: whether it does is hard to predict.
    void zoneHit(bool hit, int weight) const {
        zoneCount_ += hit;
        zoneWeight_ += weight & -static_cast<int>(hit);
    }
    // True when `code` is a piece of the opponent (the border code is positive).
    bool isEnemy(int code) const {
        return colour_ > 0 ? code < 0 : static_cast<unsigned>(code - 1) < static_cast<unsigned>(kQueen);
    }

    // One ray from s along `step`: marks every visited square and returns
    // the stopping square (a piece or the border).
    std::ptrdiff_t sweep(Ray& ray, std::ptrdiff_t s, int step, int flag) const {
        std::ptrdiff_t t = s + step;
        int code;
        for (;; t += step) {
            mark(t, flag);
            code = board_[t];
            if (code != kEmpty) break;
            ray.zone |= inZone(t);
            ++ray.empty;
        }
        // Without a branch for the border, whose outcome is hard to predict:
        // an off-board stop is no zone square.
        ray.zone |= inZone(t);
        ray.stops += code != kOffBoard;
        return t;
    }

    // sweep, returning the victim value of the stopping square (an off-board
    // stop has value 0), with kXray the x-ray value of the next piece beyond
    // an enemy added.
    template <bool kXray>
    int walk(Ray& ray, int s, int step, int flag, const VictimTable& table, const VictimTable& xray) const {
        const std::ptrdiff_t t = sweep(ray, s, step, flag);
        const int code = board_[t];
        int v = table.of(code);
        if constexpr (kXray) {
            if (isEnemy(code)) {
                std::ptrdiff_t u = t + step;
                while (board_[u] == kEmpty) u += step;
                v += xray.of(board_[u]);
            }
        }
        return v;
    }

    const int* board_;
    int colour_;
    std::ptrdiff_t mapBase_;  // the colour's section of atak
    const AllVictimTables& seen_;  // the victim tables as the colour sees them
    const bool* zone_;  // by square: within one king step of the enemy king
    const bool* knightZone_;  // by square: a knight there reaches the enemy king's zone
    const std::uint8_t* pawnZone_;  // by square: a pawn's capture squares in that zone
    int& zoneCount_;  // the colour's king-attack counters
    int& zoneWeight_;
};

// The whole attack pass of `colour` over its piece lists.
int sideAttacks(const int* board, const EvalPieces& p, int colour, int kingActive, int* light, int* dark) {
    const SidePass pass(board, colour);
    const int c = colour;
    return pass.pawns(p.pawnSet(c)) + pass.knights(p.of(c * kKnight)) + pass.bishops(p.of(c * kBishop), light, dark) +
           pass.rooks<true>(p.of(c * kRook)) + pass.rooks<false>(p.of(c * kRookUnmoved)) +
           pass.queens(p.of(c * kQueen)) + pass.kings(p.of(c * kKing) | p.of(c * kKingUnmoved), kingActive);
}

// An escape square for a piece worth `value`: the enemy does not attack it,
// or what stands there is worth at least as much as the piece.
bool safeTarget(const int* board, int enemyColour, int t, int value) {
    return attackWord(enemyColour, t) == 0 || absPieceValue(board[t]) >= value;
}

bool pawnTrapped(const int* board, int s, int colour) {
    const int enemy = -colour;
    if (isPieceOf(board[colour > 0 ? s - 9 : s + 9], enemy) || isPieceOf(board[colour > 0 ? s + 11 : s - 11], enemy))
        return false;
    const int one = s + colour;
    const int two = s + 2 * colour;
    if (board[one] != kEmpty) return true;
    const int enemyOne = attackWord(enemy, one) & kAttackWordMask;
    if (enemyOne <= (attackWord(colour, one) & kAttackWordMask)) return false;
    return !(board[s] == colour * kPawnUnmoved && enemyOne < kPawnAttack && board[two] == kEmpty &&
             (attackWord(enemy, two) & kAttackWordMask) <= (attackWord(colour, two) & kAttackWordMask));
}

bool knightTrapped(const int* board, int s, int colour) {
    const int value = absPieceValue(board[s]);
    for (int k = 1; k <= 8; ++k) {
        const int t = s + springer[k];
        if (board[t] == kOffBoard || board[t] * colour > 0) continue;
        if (safeTarget(board, -colour, t, value)) return false;
    }
    return true;
}

bool sliderTrapped(const int* board, int s, int colour, const int* steps, int count) {
    const int value = absPieceValue(board[s]);
    for (int k = 1; k <= count; ++k)
        for (int t = s + steps[k];; t += steps[k]) {
            if (board[t] == kOffBoard || board[t] * colour > 0) break;
            if (safeTarget(board, -colour, t, value)) return false;
            if (board[t] != kEmpty) break;
        }
    return true;
}

// The squares a slider on bit i reaches along ray r (numbered as in
// squaresets::kRaySteps) with the pieces on `occupied` in the way: every
// square up to and including the first piece, or up to the border.
template <int r>
std::uint64_t rayReach(std::uint64_t occupied, int i) {
    const std::uint64_t ray = squaresets::kRays[r][i];
    const std::uint64_t blockers = occupied & ray;
    if constexpr (squaresets::rayAscends(r)) {
        // All bits up to the lowest blocker; all of the ray without one.
        return ray & (((blockers & (0 - blockers)) << 1) - 1);
    } else {
        // All bits from the highest blocker up; bit 0 stands in for none.
        return ray & ~((std::uint64_t{1} << (63 - std::countl_zero(blockers | 1))) - 1);
    }
}

// The same along each of the rays `rays`.
template <int... rays>
std::uint64_t sliderReach(std::uint64_t occupied, int i) {
    return (rayReach<rays>(occupied, i) | ...);
}

// The trapped tests of the pieces of `colour` on `set` from square sets, counting
// the trapped ones. A piece escapes to a square it reaches that holds no own
// piece and that the enemy does not attack or where the enemy's piece is
// worth at least as much; that is the walk of isTrapped without the walk,
// whose loop exits are hard to predict. Pawns keep the square test.
int trappedCountOf(const int* board, const EvalPieces& p, int colour, std::uint64_t enemyAttacked, std::uint64_t set) {
    int count = 0;
    const std::uint64_t pawns = p.pawnSet(colour);
    for (const int s : SquaresOf(set & pawns)) count += pawnTrapped(board, s, colour);
    // Hanging pawns are the common case: the sets below only for pieces.
    set &= ~pawns;
    if (set == 0) return count;
    std::uint64_t own = 0;
    for (int kind = kPawn; kind <= kQueen; ++kind) own |= p.of(colour * kind);
    const std::uint64_t kingsQueens = p.of(-colour * kKing) | p.of(-colour * kKingUnmoved) | p.of(-colour * kQueen);
    const std::uint64_t rooksUp = kingsQueens | p.of(-colour * kRook) | p.of(-colour * kRookUnmoved);
    const std::uint64_t bishopsUp = rooksUp | p.of(-colour * kBishop);
    const std::uint64_t knightsUp = bishopsUp | p.of(-colour * kKnight);
    const std::uint64_t occupied = own | knightsUp | p.pawnSet(-colour);
    const std::uint64_t unattacked = ~own & ~enemyAttacked;
    // Straight rays 0..3, diagonal rays 4..7.
    const auto straight = [&](int i) { return sliderReach<0, 1, 2, 3>(occupied, i); };
    const auto diagonal = [&](int i) { return sliderReach<4, 5, 6, 7>(occupied, i); };
    for (std::uint64_t k = set & p.of(colour * kKnight); k != 0; k &= k - 1)
        count += (squaresets::kKnightReach[std::countr_zero(k)] & (unattacked | knightsUp)) == 0;
    for (std::uint64_t b = set & p.of(colour * kBishop); b != 0; b &= b - 1)
        count += (diagonal(std::countr_zero(b)) & (unattacked | bishopsUp)) == 0;
    for (std::uint64_t r = set & (p.of(colour * kRook) | p.of(colour * kRookUnmoved)); r != 0; r &= r - 1)
        count += (straight(std::countr_zero(r)) & (unattacked | rooksUp)) == 0;
    for (std::uint64_t q = set & p.of(colour * kQueen); q != 0; q &= q - 1) {
        const int i = std::countr_zero(q);
        count += ((straight(i) | diagonal(i)) & (unattacked | kingsQueens)) == 0;
    }
    return count;
}

// Zeroes both sides' sections of atak.
void clearAttackMaps() {
    static_assert(kBlackAttackBase % 4 == 0);
    lowlevel::clearWords<kAttackMapWords - kBlackAttackBase>(atak + kBlackAttackBase);
}

}  // namespace

int buildAttackMaps(const int* board, const EvalPieces& pieces, int blackKingActive, int whiteKingActive,
                    BishopColours* bishops) {
    *bishops = BishopColours{};
    clearAttackMaps();
    return sideAttacks(board, pieces, kWhite, whiteKingActive, &bishops->whiteLight, &bishops->whiteDark) -
           sideAttacks(board, pieces, kBlack, blackKingActive, &bishops->blackLight, &bishops->blackDark);
}

int buildAttackMaps(const int* board, int blackKingActive, int whiteKingActive, int* whiteLight, int* whiteDark,
                    int* blackLight, int* blackDark) {
    EvalPieces pieces;
    collectPieces(board, pieces);
    BishopColours bishops;
    const int e = buildAttackMaps(board, pieces, blackKingActive, whiteKingActive, &bishops);
    *whiteLight = bishops.whiteLight;
    *whiteDark = bishops.whiteDark;
    *blackLight = bishops.blackLight;
    *blackDark = bishops.blackDark;
    return e;
}

int isTrapped(const int* board, int square) {
    assert(isOnBoardSquare(square));
    const int code = board[square];
    if (code == kEmpty || code == kOffBoard) return 1;
    const int colour = code > 0 ? kWhite : kBlack;
    switch (code * colour) {
        case kPawn:
        case kPawnUnmoved: return pawnTrapped(board, square, colour);
        case kKnight: return knightTrapped(board, square, colour);
        case kBishop: return sliderTrapped(board, square, colour, laeufer, 4);
        case kRook:
        case kRookUnmoved: return sliderTrapped(board, square, colour, turm, 4);
        case kQueen: return sliderTrapped(board, square, colour, koenig, 8);
        default: return 1;
    }
}

int trappedCount(const int* board, const EvalPieces& pieces, int colour, std::uint64_t enemyAttacked,
                 std::uint64_t set) {
    const int count = trappedCountOf(board, pieces, colour > 0 ? kWhite : kBlack, enemyAttacked, set);
#ifndef NDEBUG
    int walked = 0;
    for (const int s : SquaresOf(set)) walked += isTrapped(board, s);
    assert(count == walked);
#endif
    return count;
}

void abstandsTabellenFuellen() {
    for (int a = 0; a < 120; ++a)
        for (int b = 0; b < 120; ++b) {
            const int df = std::abs(a / 10 - b / 10);
            const int dr = std::abs(a % 10 - b % 10);
            SZAbstand[a * 120 + b] = df + dr;
            minSZAbstand[a * 120 + b] = std::min(df, dr);
            maxSZAbstand[a * 120 + b] = std::max(df, dr);
        }
}
