// The static evaluation: recognisers, attack pass, one visit of every piece
// with its terms, then the passed pawns, the hanging-piece penalty and the
// trade term. Piece terms are computed from the owner's view with relative
// ranks, and turned to White's view by the owner's colour.
#include "eval/evaluate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>

#include "board/attacks.h"
#include "board/lowlevel.h"
#include "eval/attackmap.h"
#include "eval/endgame.h"
#include "eval/evalboard.h"
#include "eval/kingsafety.h"
#include "eval/pawns.h"
#include "eval/piecelist.h"

thread_local constinit int exakteEndspielWertung[kMaxPly];
thread_local constinit int hung[2];
thread_local constinit int lastWhiteBishop = 0;
thread_local constinit int lastBlackBishop = 0;
thread_local constinit int rootWhitePieces = 0, rootBlackPieces = 0, rootWhitePawns = 0, rootBlackPawns = 0;
thread_local constinit int phaseWhite = 0, phaseBlack = 0;
thread_local constinit int evalGroups[kEvalGroupCount];
const char* const kEvalGroupNames[kEvalGroupCount] = {
    "attack", "knights", "bishops", "rooks", "queens", "pawns", "passed", "king", "hanging", "trade", "recogniser",
};

namespace {

using squaresets::bitOf;
using squaresets::kSquareOfBit;

constexpr int kAllPieces = 3310;
constexpr int kFewPieces = 660;
constexpr int kLowMaterial = 1500;

// By Chebyshev distance to the enemy king.
constexpr int kKnightNearKing[8] = {0, 0, 8, 6, 4, 0, 0, 0};
// By minSZAbstand to the enemy king.
constexpr int kRookLine[8] = {0, -2, -3, -5, -6, -8, -9, -11};
constexpr int kQueenLine[8] = {0, -1, -2, -3, -4, -5, -6, -7};

// Outpost values for White by square; Black reads the square mirrored.
constexpr std::array<int, 120> makeOutpostTable() {
    std::array<int, 120> t{};
    t[54] = t[64] = 2;
    t[45] = 3, t[55] = 5, t[65] = 5, t[75] = 3;
    t[46] = 4, t[56] = 6, t[66] = 6, t[76] = 4;
    t[57] = t[67] = 1;
    return t;
}
constexpr std::array<int, 120> kOutpost = makeOutpostTable();

// The same values by square-set index (White's view; Black reads index ^ 7,
// the square mirrored across the middle rank).
constexpr std::array<std::int8_t, 64> makeOutpostByIndex() {
    std::array<std::int8_t, 64> t{};
    for (int i = 0; i < 64; ++i) t[i] = static_cast<std::int8_t>(kOutpost[kSquareOfBit[i]]);
    return t;
}
constexpr std::array<std::int8_t, 64> kOutpostByIndex = makeOutpostByIndex();

// Square sets by index: the a- and h-files, the light squares, and ranks 1 and 8.
constexpr std::uint64_t kRimFiles = 0xff000000000000ffULL;
constexpr std::uint64_t makeLightSquares() {
    std::uint64_t set = 0;
    for (int i = 0; i < 64; ++i)
        if (squareColour[kSquareOfBit[i]] == 1) set |= std::uint64_t{1} << i;
    return set;
}
constexpr std::uint64_t kLightSquares = makeLightSquares();
constexpr std::uint64_t kRank1 = 0x0101010101010101ULL;
constexpr std::uint64_t kRank8 = 0x8080808080808080ULL;

// 1 when index i is in `set`, else 0.
constexpr int has(std::uint64_t set, int i) { return static_cast<int>((set >> i) & 1); }

constexpr int kBishopPair = 50;
constexpr int kTrappedBishop = -150;
constexpr int kHangingPiece = -8;
constexpr int kTwoHanging = -12;

// Limits of the enemy attack word above which a defended piece hangs.
constexpr int kPawnHangLimit = 0x401;
constexpr int kMinorHangLimit = 0x101;
constexpr int kRookHangLimit = 0x81;
constexpr int kQueenHangLimit = 0x41;

constexpr int sideIndex(int colour) { return colour > 0 ? 1 : 0; }

bool isRookOrQueen(int code, int colour) { return isRookOf(code, colour) || code == colour * kQueen; }

// Rook or queen partners along the rank (first piece met on each side).
int rankPartners(const int* board, int s, int perPartner, int colour) {
    int v = 0;
    if (isRookOrQueen(firstPieceAlong(board, s, -10), colour)) v += perPartner;
    if (isRookOrQueen(firstPieceAlong(board, s, 10), colour)) v += perPartner;
    return v;
}

// What the colour's knight and bishop terms read from the pawns, once per side.
// A piece stands on an outpost square when no enemy pawn on a neighbouring
// file is beyond it (one that could advance to chase it away); a pawn that
// defends it adds to the outpost value.
struct MinorSupport {
    std::uint64_t outpost;   // squares no enemy pawn can chase a piece from
    std::uint64_t defended;  // squares an own pawn defends
};

// Every square below (towards rank 1) a member of `set` on its file.
constexpr std::uint64_t squaresBelow(std::uint64_t set) {
    std::uint64_t x = (set >> 1) & ~kRank8;
    x |= (x >> 1) & 0x7f7f7f7f7f7f7f7fULL;
    x |= (x >> 2) & 0x3f3f3f3f3f3f3f3fULL;
    x |= (x >> 4) & 0x0f0f0f0f0f0f0f0fULL;
    return x;
}
// Every square above (towards rank 8) a member of `set` on its file.
constexpr std::uint64_t squaresAbove(std::uint64_t set) {
    std::uint64_t x = (set << 1) & ~kRank1;
    x |= (x << 1) & 0xfefefefefefefefeULL;
    x |= (x << 2) & 0xfcfcfcfcfcfcfcfcULL;
    x |= (x << 4) & 0xf0f0f0f0f0f0f0f0ULL;
    return x;
}
// The same squares on the neighbouring files.
constexpr std::uint64_t besideFiles(std::uint64_t set) { return (set << 8) | (set >> 8); }

MinorSupport minorSupport(const EvalPieces& p, int colour) {
    const std::uint64_t enemy = p.pawnSet(-colour);
    const std::uint64_t own = p.pawnSet(colour);
    if (colour > 0)
        return {~besideFiles(squaresBelow(enemy)), ((own & ~kRank8) << 9) | ((own & ~kRank8) >> 7)};
    else
        return {~besideFiles(squaresAbove(enemy)), ((own & ~kRank1) << 7) | ((own & ~kRank1) >> 9)};
}

// The outpost value of the colour's knight or bishop on index i: twice the square's
// value, plus 2 when a pawn defends it; 0 when it can be chased away.
int outpost(int i, const MinorSupport& support, int colour) {
    const int value = 2 * kOutpostByIndex[colour > 0 ? i : i ^ 7] + 2 * has(support.defended, i);
    return has(support.outpost, i) * value;
}

// The home squares of the colour's minor pieces while the side keeps its pieces
// (undeveloped there costs 9), else none.
std::uint64_t undevelopedSquares(int homeFileA, int homeFileB, int colour) {
    const int phase = colour > 0 ? phaseWhite : phaseBlack;
    if (phase >= 4) return 0;
    return bitOf(relativeSquare(colour, homeFileA, 1)) | bitOf(relativeSquare(colour, homeFileB, 1));
}

// Distances to the enemy king: its rows of the distance tables, read once
// per side and indexed by square.
struct EnemyKingRows {
    const int* kingSteps;
    const int* smaller;
};
EnemyKingRows enemyKingRows(const int* board, int colour) {
    const int k = enemyKing(board, colour);
    return {maxSZAbstand + k * 120, minSZAbstand + k * 120};
}

int knightTerms(int i, const EnemyKingRows& king, const MinorSupport& support, std::uint64_t home, int colour) {
    int v = kKnightNearKing[king.kingSteps[kSquareOfBit[i]]];
    v -= 9 * has(home, i);
    v += outpost(i, support, colour);
    v -= 9 * has(kRimFiles, i);
    return v;
}

// The squares on which the colour's bishop earns the fianchetto bonus: with the king
// on its first rank, a dark-squared bishop (seen from White; the rank mirror
// turns the colours for Black) for a queen-side king and a light one for a
// king-side king, unless the pawn in front of that wing's knight is still at
// home.
std::uint64_t fianchettoSquares(const int* board, int colour) {
    const int king = ownKing(board, colour);
    if (relativeRank(colour, king) != 1) return 0;
    const int kingFile = fileDigitOf(king);
    const int guard = relativeSquare(colour, 3 + 5 * (kingFile > 5), 2);
    if (board[guard] == colour * kPawnUnmoved) return 0;
    const bool light = (kingFile > 5) == (colour > 0);
    return light ? kLightSquares : ~kLightSquares;
}

// A bishop on a7/h7 (a2/h2 for Black) shut in by a pawn on b6/g6.
int trappedBishop(const int* board, int s, int colour) {
    const int f = fileDigitOf(s);
    if ((f != 2 && f != 9) || relativeRank(colour, s) != 7) return 0;
    const int pf = f == 2 ? 3 : 8;
    const int seventh = relativeSquare(colour, pf, 7);
    const int sixth = relativeSquare(colour, pf, 6);
    const bool shutIn = board[seventh] == -colour * kPawnUnmoved || board[sixth] == -colour * kPawn;
    return shutIn && feldAngegriffen(board, sixth, -colour) ? kTrappedBishop : 0;
}

// What the colour's bishop terms read once per side.
struct BishopContext {
    MinorSupport support;
    std::uint64_t home;        // undeveloped squares
    std::uint64_t fianchetto;  // squares that earn the fianchetto bonus
    std::uint64_t shutIn;      // a7 and h7 (a2 and h2 for Black)
};

// `index` counts the side's bishops met before this one in square order.
int bishopTerms(const int* board, int i, int index, const BishopContext& c, int colour) {
    int v = -9 * has(c.home, i);
    v += outpost(i, c.support, colour);
    if (index == 1) v += kBishopPair;
    v += has(c.fianchetto, i) * (colour > 0 ? wFianchettoLaeuferBonus : sFianchettoLaeuferBonus);
    if (has(c.shutIn, i)) v += trappedBishop(board, kSquareOfBit[i], colour);
    return v;
}

int rookFile(const int* board, int f, int colour) {
    return (pawnCount(board, colour, f) == 0) * (8 - 3 * (pawnCount(board, -colour, f) != 0));
}

int rookTerms(const int* board, int s, const EnemyKingRows& king, int colour) {
    const int enemyK = enemyKing(board, colour);
    int v = 0;
    if (board[s] * colour == kRook) {
        if (relativeRank(colour, s) == 7) {
            v += 5;
            if (relativeRank(colour, enemyK) == 8) v += rankPartners(board, s, 25, colour);
        }
        v += rookFile(board, fileDigitOf(s), colour);
    }
    v += kRookLine[king.smaller[s]];
    return v;
}

// The second rook met in square order earns 10 for each own rook it meets
// first along its file.
int secondRookTerms(const int* board, int s, int colour) {
    return 10 * isRookOf(firstPieceAlong(board, s, 1), colour) + 10 * isRookOf(firstPieceAlong(board, s, -1), colour);
}

// Minor pieces of `colour` still on their home squares.
int minorsAtHome(const int* board, int colour) {
    int n = 0;
    for (int f : {3, 8})
        if (board[relativeSquare(colour, f, 1)] == colour * kKnight) ++n;
    for (int f : {4, 7})
        if (board[relativeSquare(colour, f, 1)] == colour * kBishop) ++n;
    return n;
}

int queenTerms(const int* board, int s, const EnemyKingRows& king, int colour) {
    const int enemyK = enemyKing(board, colour);
    const int phase = colour > 0 ? phaseWhite : phaseBlack;
    int v = 0;
    if (phase < 3 && relativeRank(colour, s) >= 3 && minorsAtHome(board, colour) >= 2) v -= 10 * (3 - phase);
    v += kQueenLine[king.smaller[s]];
    if (relativeRank(colour, s) == 7 && relativeRank(colour, enemyK) == 8) v += rankPartners(board, s, 20, colour);
    return v;
}

// Hang limits by the owner's piece code (1..9); kings are never tested.
constexpr std::array<int, 10> makeHangLimits() {
    std::array<int, 10> t{};
    t[kPawn] = t[kPawnUnmoved] = kPawnHangLimit;
    t[kKnight] = t[kBishop] = kMinorHangLimit;
    t[kRook] = t[kRookUnmoved] = kRookHangLimit;
    t[kQueen] = kQueenHangLimit;
    return t;
}
constexpr std::array<int, 10> kHangLimit = makeHangLimits();

// The squares on which the colour's attack word is not 0, as a square set. Two
// files per step: their 16 words narrowed to bytes (the words are small and
// positive, so saturation keeps 0 and non-0 apart).
std::uint64_t attackedSquares(int colour) {
    using lowlevel::Bytes16;
    const int* map = atak + (colour > 0 ? kWhiteAttackBase : kBlackAttackBase);
    std::uint64_t set = 0;
    for (int q = 0; q < 4; ++q) {
        const Bytes16 none = Bytes16::fromTwoFiles(map + squareOf(2 + 2 * q, 1)) == Bytes16::zero();
        set |= (~none.topBits() & 0xffff) << (16 * q);
    }
    return set;
}

// The hanging tests of the colour's pieces on `set` (no kings), from White's
// view: a piece hangs when the enemy attacks it and it is either undefended
// or attacked by a cheaper kind than its hang limit allows. Every hanging
// piece adds one to hung, a hanging piece that is also trapped one more.
// Only the pieces the enemy attacks are visited, usually few; the test runs
// without branches (its outcome is hard to predict), and only the hanging
// pieces get the trapped test.
int hangingOf(const int* board, const EvalPieces& p, std::uint64_t set, int colour) {
    std::uint64_t hangs = 0;
    int count = 0;
    const std::uint64_t enemyAttacked = attackedSquares(-colour);
    for (set &= enemyAttacked; set != 0; set &= set - 1) {
        const int i = std::countr_zero(set);
        const int s = kSquareOfBit[i];
        const int enemy = attackWord(-colour, s) & kAttackWordMask;
        const int own = attackWord(colour, s) & kAttackWordMask;
        const int limit = kHangLimit[board[s] * colour];
        assert(enemy != 0);
        const bool hanging = (enemy > limit) | (own == 0);
        count += hanging;
        hangs |= std::uint64_t{hanging} << i;
    }
    const int v = kHangingPiece * colour * count;
    if (hangs != 0) count += trappedCount(board, p, colour, enemyAttacked, hangs);
    hung[sideIndex(colour)] += count;
    return v;
}

int hangingPenalty() {
    int v = 0;
    if (hung[0] >= 2) v -= kTwoHanging;
    if (hung[1] >= 2) v += kTwoHanging;
    return v;
}

// colour's knights, bishops, rooks and queens, and its pawns.
int piecesOf(const EvalPieces& p, int colour) {
    return std::popcount(p.of(colour * kKnight) | p.of(colour * kBishop) | p.of(colour * kRook) |
                         p.of(colour * kRookUnmoved) | p.of(colour * kQueen));
}
int pawnsOf(const EvalPieces& p, int colour) { return std::popcount(p.pawnSet(colour)); }

// Favours trading pieces, not pawns, for the side ahead in material. The
// counts are taken only where the term needs them.
int tradeTerm(const int* board, int ply, const EvalPieces& p) {
    if (ply < 2) {
        rootWhitePieces = piecesOf(p, kWhite);
        rootBlackPieces = piecesOf(p, kBlack);
        rootWhitePawns = pawnsOf(p, kWhite);
        rootBlackPawns = pawnsOf(p, kBlack);
        return 0;
    }
    const int balance = board[kMaterialBalance];
    if (balance >= 100) {
        const int blackPieces = piecesOf(p, kBlack);
        if (blackPieces < rootBlackPieces)
            return 3 * (rootBlackPieces - blackPieces) - 9 * (rootWhitePawns - pawnsOf(p, kWhite));
    }
    if (balance <= -100) {
        const int whitePieces = piecesOf(p, kWhite);
        if (whitePieces < rootWhitePieces)
            return -3 * (rootWhitePieces - whitePieces) + 9 * (rootBlackPawns - pawnsOf(p, kBlack));
    }
    return 0;
}

// The terms of one evaluation, group by group, before they are summed.
using Groups = std::array<int, kEvalGroupCount>;

// The terms of the colour's knights, bishops, rooks, queens and king, each in its
// group, and the hanging tests of all its pieces but the king. Bishops and
// rooks (moved or not) are met in square order: the second one's terms
// differ, and the last bishop's square is recorded.
void sideTerms(const int* board, const EvalPieces& p, Groups& g, int colour) {
    const EnemyKingRows king = enemyKingRows(board, colour);
    const std::uint64_t knights = p.of(colour * kKnight);
    const std::uint64_t bishops = p.of(colour * kBishop);
    if ((knights | bishops) != 0) {
        const MinorSupport support = minorSupport(p, colour);
        const std::uint64_t knightHome = undevelopedSquares(3, 8, colour);
        for (std::uint64_t set = knights; set != 0; set &= set - 1)
            g[kGroupKnights] += colour * knightTerms(std::countr_zero(set), king, support, knightHome, colour);
        const BishopContext context{support, undevelopedSquares(4, 7, colour), fianchettoSquares(board, colour),
                                    bitOf(relativeSquare(colour, 2, 7)) | bitOf(relativeSquare(colour, 9, 7))};
        int index = 0;
        for (std::uint64_t set = bishops; set != 0; set &= set - 1)
            g[kGroupBishops] += colour * bishopTerms(board, std::countr_zero(set), index++, context, colour);
    }
    if (bishops != 0) (colour > 0 ? lastWhiteBishop : lastBlackBishop) = kSquareOfBit[63 - std::countl_zero(bishops)];
    const std::uint64_t rooks = p.of(colour * kRook) | p.of(colour * kRookUnmoved);
    for (const int s : SquaresOf(rooks)) g[kGroupRooks] += colour * rookTerms(board, s, king, colour);
    if (const std::uint64_t later = rooks & (rooks - 1); later != 0)
        g[kGroupRooks] += colour * secondRookTerms(board, kSquareOfBit[std::countr_zero(later)], colour);
    for (const int s : SquaresOf(p.of(colour * kQueen))) g[kGroupQueens] += colour * queenTerms(board, s, king, colour);
    g[kGroupKing] += colour > 0 ? whiteKingTerms(board, phaseWhite, phaseBlack)
                                : blackKingTerms(board, phaseWhite, phaseBlack);
    const std::uint64_t tested = p.pawnSet(colour) | knights | bishops | rooks | p.of(colour * kQueen);
    g[kGroupHanging] += hangingOf(board, p, tested, colour);
}

// The evaluation; with kFillGroups it also leaves the groups in evalGroups
// for the developer tool, the search's instantiation does not.
template <bool kFillGroups>
int evaluateWith(const int* board, int ply) {
    assert(ply >= 0 && ply < kMaxPly);
    assert(board[kWhiteKingSquare] != 0 && board[kBlackKingSquare] != 0);
    exakteEndspielWertung[ply] = 0;
    clearPassedPawns();
    int recognised = 0;
    if (recogniseEndgame(board, ply, &recognised)) {
        if constexpr (kFillGroups) {
            std::fill(std::begin(evalGroups), std::end(evalGroups), 0);
            evalGroups[kGroupRecogniser] = recognised;
        }
        return recognised;
    }

    phaseWhite = phaseIndex(board[kWhitePieceMaterial]);
    phaseBlack = phaseIndex(board[kBlackPieceMaterial]);
    setKingWeights(phaseWhite, phaseBlack);
    kingAttack = KingAttack{};
    EvalPieces pieces;
    collectPieces(board, pieces);
    prefetchPawnCache(pieces.pawnSet(kWhite), pieces.pawnSet(kBlack));
    BishopColours bishops;
    Groups g{};
    g[kGroupAttack] = buildAttackMaps(board, pieces, board[kWhiteMaterial] < kLowMaterial,
                                      board[kBlackMaterial] < kLowMaterial, &bishops);
    hung[0] = hung[1] = 0;
    g[kGroupPawns] = pawnTermsFrom(board, probePawnCache(board, pieces.pawnSet(kWhite), pieces.pawnSet(kBlack)), bishops);
    sideTerms(board, pieces, g, kWhite);
    sideTerms(board, pieces, g, kBlack);

    g[kGroupPassed] = passedPawnClosing();
    g[kGroupHanging] += hangingPenalty();
    g[kGroupTrade] = tradeTerm(board, ply, pieces);
    if constexpr (kFillGroups) std::copy(g.begin(), g.end(), evalGroups);
    int sum = 0;
    for (const int v : g) sum += v;
    return sum;
}

}  // namespace

int phaseIndex(int pieceMaterial) {
    if (pieceMaterial == kAllPieces) return 0;
    if (pieceMaterial < kFewPieces) return 10;
    return (kAllPieces - pieceMaterial) / 250;
}

int evaluatePosition(const int* board, int ply) { return evaluateWith<true>(board, ply); }

int positionalScore(const int* board, int ply) { return evaluateWith<false>(board, ply); }
