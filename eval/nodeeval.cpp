// Node evaluation: evaluation cache, lazy estimate, bishop rule, draw rule.
#include "eval/nodeeval.h"

#include <cassert>
#include <cstdlib>

#include "board/board.h"
#include "eval/attackmap.h"
#include "eval/evaluate.h"
#include "frontend/options.h"
#include "hash/keys.h"
#include "hash/ttable.h"
#include "search/searchstate.h"

thread_local constinit int maxStell = 75;
thread_local constinit int plyStell[kMaxPly];

namespace {

constexpr std::uint64_t kEvalCacheMask = kEvalCacheEntries - 1;
// The lazy estimate is trusted this far outside the window.
constexpr int kLazyMargin = 200;
constexpr int kMateWindow = 9001;

EvalCacheEntry& cacheEntry(int row) { return etab[row][hashkey & kEvalCacheMask]; }

// Each side has one bishop as its only piece, on squares of different colours.
bool oppositeBishops(const int* board) {
    return board[kWhitePieceMaterial] == 330 && board[kBlackPieceMaterial] == 330 &&
           squareColour[lastWhiteBishop] != squareColour[lastBlackBishop];
}

// The lazy estimate may not be used for this node.
bool needsFullEvaluation(const int* board, int alpha, int beta, int ply, int depth) {
    if (bLazyEval == 0 || depth > nLazyEvalMaxTiefe || ply == 1) return true;
    if (ply >= 2 && bauernDrohung[ply - 1] != 0) return true;
    if (board[kWhitePieceMaterial] == 0 && board[kBlackPieceMaterial] == 0 &&
        (board[kWhiteMaterial] > 0 || board[kBlackMaterial] > 0))
        return true;
    return std::abs(alpha) >= kMateWindow && std::abs(beta) >= kMateWindow;
}

// The side ahead cannot win with a lone knight, a lone bishop or two knights.
bool tooLittleToWin(const int* board, int side, int r) {
    const int ahead = r > 0 ? side : -side;
    const int total = board[ahead > 0 ? kWhiteMaterial : kBlackMaterial];
    const int pieces = board[ahead > 0 ? kWhitePieceMaterial : kBlackPieceMaterial];
    return total == pieces && (pieces == 325 || pieces == 330 || pieces == 650);
}

}  // namespace

int probeEvalCache(int row, int* value) {
    const EvalCacheEntry& e = cacheEntry(row);
    if (e.check != hashbd) return 0;
    *value = e.score;
    ++(row == 1 ? nECacheHitsW : nECacheHitsB);
    return 1;
}

void storeEvalCache(int row, int value) {
    EvalCacheEntry& e = cacheEntry(row);
    e.check = hashbd;
    e.score = static_cast<std::int16_t>(value);
    ++(row == 1 ? nECacheInsW : nECacheInsB);
}

namespace {

// The full evaluation and its store, for a position the cache of `row` has
// just missed.
int evaluateMissed(const int* board, int side, int ply, int row) {
    const int p = positionalScore(board, ply);
    if (std::abs(p) >= maxStell) maxStell = std::abs(p) + 30;
    int r = (p + board[kMaterialBalance]) * side;
    if (oppositeBishops(board)) r /= 2;
    storeEvalCache(row, r);
    return r;
}

}  // namespace

int evaluate(const int* board, int side, int ply) {
    const int row = side > 0 ? 1 : 0;
    int r = 0;
    if (probeEvalCache(row, &r)) return r;
    return evaluateMissed(board, side, ply, row);
}

int evaluateNode(const int* board, int side, int alpha, int beta, int ply, int depth) {
    assert(ply >= 1 && ply < kMaxPly);
    exakteEndspielWertung[ply] = exakteEndspielWertung[ply - 1];
    hung[0] = hung[1] = 0;
    const int row = side > 0 ? 1 : 0;
    int r = 0;
    if (!probeEvalCache(row, &r)) {
        if (needsFullEvaluation(board, alpha, beta, ply, depth)) {
            r = evaluateMissed(board, side, ply, row);
        } else {
            const int e = (board[kMaterialBalance] + plyStell[ply - 1]) * side;
            r = (e <= alpha - kLazyMargin || e >= beta + kLazyMargin) ? e : evaluateMissed(board, side, ply, row);
        }
    }
    plyStell[ply] = r * side - board[kMaterialBalance];
    if (r == 0 || tooLittleToWin(board, side, r)) return 0;
    return r;
}
