// The attack pass, the trapped-piece test and the distance tables.
#include "eval/attackmap.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>

#include "board/board.h"

int atak[kAttackMapWords];
KingAttack kingAttack;

int SZAbstand[kDistanceTableSize];
int minSZAbstand[kDistanceTableSize];
int maxSZAbstand[kDistanceTableSize];

namespace {

// Victim values by the target's code relative to the attacker's colour
// (code × colour + 10): own pieces and off-board squares give 0, index 10 is
// the empty square, indices 1..9 the enemy's codes 9..1.
struct VictimTable {
    int v[21];
};
constexpr VictimTable victims(int empty, int pawn, int knight, int bishop, int rook, int king, int queen) {
    VictimTable t{};
    t.v[10] = empty;
    t.v[10 - kPawn] = t.v[10 - kPawnUnmoved] = pawn;
    t.v[10 - kKnight] = knight;
    t.v[10 - kBishop] = bishop;
    t.v[10 - kRook] = t.v[10 - kRookUnmoved] = rook;
    t.v[10 - kKing] = t.v[10 - kKingUnmoved] = king;
    t.v[10 - kQueen] = queen;
    return t;
}
constexpr VictimTable kPawnVictims = victims(1, 1, 3, 3, 6, 15, 10);
constexpr VictimTable kKnightVictims = victims(4, 1, 1, 1, 3, 15, 7);
constexpr VictimTable kBishopVictims = victims(0, 1, 1, 1, 3, 15, 7);  // empty squares are counted
constexpr VictimTable kBishopXray = victims(0, 1, 1, 1, 3, 3, 7);
constexpr VictimTable kRookVictims = victims(2, 1, 1, 1, 1, 15, 5);
constexpr VictimTable kRookXray = victims(0, 1, 1, 1, 1, 3, 5);
constexpr VictimTable kKingVictims = victims(1, 1, 1, 1, 1, 0, 1);

constexpr int victim(const VictimTable& t, int code, int colour) { return t.v[code * colour + 10]; }

// King-centre values for a king whose opponent is low on material.
constexpr std::array<int, 120> makeKingCentreTable() {
    std::array<int, 120> t{};
    for (int f = 4; f <= 7; ++f)
        for (int r = 3; r <= 6; ++r) t[f * 10 + r] = 3;
    t[54] = t[55] = t[64] = t[65] = 5;
    return t;
}
constexpr std::array<int, 120> kKingCentre = makeKingCentreTable();

// Zone-hit weights of the piece kinds.
constexpr int kKnightZoneWeight = 1;
constexpr int kBishopZoneWeight = 1;
constexpr int kRookZoneWeight = 2;
constexpr int kQueenZoneWeight = 4;

// State of one attack pass.
struct Pass {
    const int* board;
    int* map;        // the attacker's section of atak
    int colour;      // the attacker's colour
    int enemyKing;   // square of the enemy king
    int* zoneCount;  // the attacker's kingAttack fields
    int* zoneWeight;

    void mark(int square, int flag) const { map[square] = (map[square] + 1) | flag; }
    bool inZone(int square) const { return chebyshev(square, enemyKing) <= 1; }
    bool isEnemy(int code) const { return code != kOffBoard && code * colour < 0; }
    void zoneHit(int weight) const {
        ++*zoneCount;
        *zoneWeight += weight;
    }
};

int pawnAttacks(const Pass& p, int s) {
    const int targets[2] = {p.colour > 0 ? s + 11 : s - 11, p.colour > 0 ? s - 9 : s + 9};
    int e = 0;
    for (int t : targets) {
        p.mark(t, kPawnAttack);
        e += victim(kPawnVictims, p.board[t], p.colour);
        if (p.inZone(t)) ++*p.zoneCount;  // also for an off-board capture square
    }
    return e;
}

int knightAttacks(const Pass& p, int s) {
    int e = 0;
    bool zone = false;
    for (int k = 1; k <= 8; ++k) {
        const int t = s + springer[k];
        p.mark(t, kKnightAttack);
        e += victim(kKnightVictims, p.board[t], p.colour);
        zone = zone || (p.board[t] != kOffBoard && p.inZone(t));
    }
    if (zone) p.zoneHit(kKnightZoneWeight);
    return e;
}

// Value of the first piece beyond `square` along `step` (0 off the board).
int xrayValue(const Pass& p, int square, int step, const VictimTable& table) {
    int t = square + step;
    while (p.board[t] == kEmpty) t += step;
    return p.board[t] == kOffBoard ? 0 : victim(table, p.board[t], p.colour);
}

// One ray of a slider: marks every visited square, returns the victim value
// of the stopping square (with the x-ray value when `xray` is given), counts
// the empty squares and notes a visit to the enemy king's zone.
int walkRay(const Pass& p, int s, int step, int flag, const VictimTable& table, const VictimTable* xray,
            int* empty, int* onBoard, bool* zone) {
    int t = s + step;
    for (;; t += step) {
        p.mark(t, flag);
        const int code = p.board[t];
        if (code == kOffBoard) return 0;
        ++*onBoard;
        *zone = *zone || p.inZone(t);
        if (code != kEmpty) break;
        ++*empty;
    }
    int v = victim(table, p.board[t], p.colour);
    if (xray != nullptr && p.isEnemy(p.board[t])) v += xrayValue(p, t, step, *xray);
    return v;
}

int bishopAttacks(const Pass& p, int s) {
    int e = 0, empty = 0, onBoard = 0;
    bool zone = false;
    for (int k = 1; k <= 4; ++k)
        e += walkRay(p, s, laeufer[k], kBishopAttack, kBishopVictims, &kBishopXray, &empty, &onBoard, &zone);
    e += 5 * empty;
    if (empty < 3) e -= 3 * (3 - empty);
    if (zone) p.zoneHit(kBishopZoneWeight);
    return e;
}

int rookAttacks(const Pass& p, int s, int code) {
    const VictimTable* xray = code * p.colour == kRook ? &kRookXray : nullptr;
    int e = 0, empty = 0, onBoard = 0;
    bool zone = false;
    for (int k = 1; k <= 4; ++k) e += walkRay(p, s, turm[k], kRookAttack, kRookVictims, xray, &empty, &onBoard, &zone);
    e += victim(kRookVictims, kEmpty, p.colour) * empty;
    if (zone) p.zoneHit(kRookZoneWeight);
    return e;
}

int queenAttacks(const Pass& p, int s) {
    constexpr VictimTable kNone{};
    int empty = 0, onBoard = 0;
    bool zone = false;
    for (int k = 1; k <= 8; ++k) walkRay(p, s, koenig[k], kQueenAttack, kNone, nullptr, &empty, &onBoard, &zone);
    if (zone) p.zoneHit(kQueenZoneWeight);
    return onBoard;
}

int kingAttacks(const Pass& p, int s, int active) {
    int e = 0;
    for (int k = 1; k <= 8; ++k) {
        const int t = s + koenig[k];
        p.mark(t, kKingAttack);
        e += victim(kKingVictims, p.board[t], p.colour);
        if (active) e += kKingCentre[t];
    }
    return e;
}

int pieceAttacks(const Pass& p, int s, int code, int kingActive) {
    switch (code * p.colour) {
        case kPawn:
        case kPawnUnmoved: return pawnAttacks(p, s);
        case kKnight: return knightAttacks(p, s);
        case kBishop: return bishopAttacks(p, s);
        case kRook:
        case kRookUnmoved: return rookAttacks(p, s, code);
        case kQueen: return queenAttacks(p, s);
        case kKing:
        case kKingUnmoved: return kingAttacks(p, s, kingActive);
        default: return 0;
    }
}

// An escape square for a piece worth `value`: the enemy does not attack it,
// or what stands there is worth at least as much as the piece.
bool safeTarget(const int* board, int enemyColour, int t, int value) {
    return attackWord(enemyColour, t) == 0 || absPieceValue(board[t]) >= value;
}

bool pawnTrapped(const int* board, int s, int colour) {
    const int enemy = -colour;
    const auto isEnemy = [&](int t) { return board[t] != kOffBoard && board[t] * enemy > 0; };
    if (isEnemy(colour > 0 ? s - 9 : s + 9) || isEnemy(colour > 0 ? s + 11 : s - 11)) return false;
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

}  // namespace

int buildAttackMaps(const int* board, int blackKingActive, int whiteKingActive, int* whiteLight, int* whiteDark,
                    int* blackLight, int* blackDark) {
    *whiteLight = *whiteDark = *blackLight = *blackDark = 0;
    std::memset(atak + kBlackAttackBase, 0, (kAttackMapWords - kBlackAttackBase) * sizeof(int));
    const Pass white{board, atak + kWhiteAttackBase, kWhite, board[kBlackKingSquare], &kingAttack.whiteCount,
                     &kingAttack.whiteWeight};
    const Pass black{board, atak + kBlackAttackBase, kBlack, board[kWhiteKingSquare], &kingAttack.blackCount,
                     &kingAttack.blackWeight};
    int e = 0;
    for (int s = 21; s <= 98; ++s) {
        const int code = board[s];
        if (code == kEmpty || code == kOffBoard) continue;
        if (code == kBishop) ++*(squareColour[s] ? whiteLight : whiteDark);
        if (code == -kBishop) ++*(squareColour[s] ? blackLight : blackDark);
        if (code > 0)
            e += pieceAttacks(white, s, code, whiteKingActive);
        else
            e -= pieceAttacks(black, s, code, blackKingActive);
    }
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
