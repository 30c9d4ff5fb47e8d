// Null move, razoring, extended futility, history pruning and the per-move
// reductions of the alpha-beta node.
#include "search/pruning.h"

#include <algorithm>
#include <cstring>

#include "board/board.h"
#include "board/gamerecord.h"
#include "board/scores.h"
#include "eval/nodeeval.h"
#include "frontend/options.h"
#include "hash/keys.h"
#include "hash/ttable.h"
#include "search/childprefetch.h"
#include "search/nodemoves.h"
#include "search/ordering.h"
#include "search/quiesce.h"
#include "search/searchstate.h"
#include "timectl/timecontrol.h"

namespace {

constexpr int kMinimumNullMoveMaterial = 700;
// quietMoveReduction treats a move as a candidate only below this value and then writes the value
// back, so one use takes the move out of the rule. clearHistory starts every move at 100, outside
// it.
constexpr int kHistoryCandidate = 50;

int sidePieceMaterial(const int* board, int side) {
    return side > 0 ? board[kWhitePieceMaterial] : board[kBlackPieceMaterial];
}

// The test on nullMove[ply - 1] keeps two passes from following each other, and ply >= 2 keeps
// that index and the game record index of recordNullMove in range.
bool nullMoveAllowed(const NodeContext& node, const NodeDepth& d) {
    return bNullMove && !noNullNext && node.staticValue > node.beta - 150 && !node.inCheck && node.ply >= 2 &&
           node.beta > -kInfinity && d.depth <= nNullMaxTiefe && d.horizon >= node.ply && nullMove[node.ply - 1] == 0 &&
           !(hashing && (node.hint & kNullMoveFailedHint)) &&
           sidePieceMaterial(node.board, node.side) > kMinimumNullMoveMaterial;
}

// The key change of passing: the type-0 entries of squares 1 and 2 of the side to move.
void toggleNullMoveKeys(int side) {
    const int colour = side > 0 ? 1 : 0;
    for (int square : {1, 2}) {
        hashkey ^= hashcode[colour][0][square][0];
        hashbd ^= hashcode[colour][0][square][1];
    }
}

// Records the null move in the game record and the per-ply arrays.
void recordNullMove(int ply) {
    // This mark makes nullMoveAllowed refuse a pass at ply + 1. The zeros below replace what an
    // earlier move left at this ply, which quietLine and the recapture bonus at ply + 1 would
    // otherwise read.
    nullMove[ply] = 1;
    schachFlag[ply] = schlagFlag[ply] = promotionsFlag[ply] = letztesZielFeld[ply] = bauernDrohung[ply] = 0;
    // With spielzugnr 10 and ply 3 the pass goes into entry 11, its clock continues from entry 10,
    // and entry 12 is cleared for the reply.
    const int n = spielzugnr + ply - 2;
    spielliste[n][kPlayedMove] = 0;
    spielliste[n][kHalfMoveClock] = spielliste[n - 1][kHalfMoveClock] + 1;
    spielliste[n + 1][kPlayedMove] = 0;
}

// Margin of the fail-low reduction by remaining depth.
int failLowMargin(int depth) {
    if (depth <= 4) return 500;
    if (depth <= 6) return 700;
    if (depth <= 8) return 900;
    return 1500;
}

// Passes at the node and searches the reply with the null window at beta;
// returns the score from the node's view. The keys are the node's again on
// return; the record and the per-ply arrays keep the null move.
int searchNullMove(const NodeContext& node, const NodeDepth& d, NodeSearch search) {
    const int ply = node.ply;
    // Has to stand before toggleNullMoveKeys, so that it holds the node's keys and not those after
    // the pass.
    const SavedKeys keys;
    int copy[kBoardWords];
    std::memcpy(copy, node.board, sizeof copy);
    copy[kSideToMove] = -copy[kSideToMove];
    recordNullMove(ply);
    toggleNullMoveKeys(node.side);
    noteNullMoveKingSafe(ply);
    // Must follow toggleNullMoveKeys, because the position entered for repetitions is the one
    // after the pass.
    wiederholungsSchluesselSetzen(spielzugnr + ply - 1, hashbd);

    const int R = nullMoveReduction(d.depth);
    prefetchChildNode(-node.side, hashing && d.depth - R >= 2);
    // At depth 4 with R = 3 one ply is left and quiescence answers; at depth 5 the reply is
    // searched with depth 1. The prefetch above uses the same limit.
    if (d.depth - R < 2)
        return -quiesce(copy, -node.side, ply + 1, d.horizon, -node.beta, 1 - node.beta, d.credit, node.kind);
    return -search(copy, -node.side, ply + 1, d.depth - R - 1, d.horizon - R, -node.beta, 1 - node.beta, d.credit,
                   node.kind);
}

// Index ply stands for the move being tried at the node and ply - 1 for the move that led to it,
// so the flags of both must be entered before the call.
bool quietLine(int ply) {
    return bauernDrohung[ply] == 0 && bauernDrohung[ply - 1] == 0 && promotionsFlag[ply] == 0 &&
           promotionsFlag[ply - 1] == 0;
}

}  // namespace

// The bound depth - 1 leaves at least one ply: depth 3 with nNullR = 3 gives 2. The outer max
// turns the -1 of depth 0 into 0.
int nullMoveReduction(int depth) { return std::max(0, std::min({3, nNullR, depth - 1})); }

// A true first member ends the node with the given score. Otherwise the node goes on, possibly
// with changed depths, hint and first move.
NullMoveResult nullMoveStep(NodeContext& node, NodeDepth& d, NodeSearch search) {
    if (!nullMoveAllowed(node, d)) {
        noNullNext = 0;
        return {false, 0};
    }
    const int ply = node.ply;
    const int savedBest = bisherBestenNehmen, savedPV = PV, savedPVFirst = PVNachVorne;
    const int v = searchNullMove(node, d, search);

    int result = v;
    if (v >= node.beta && bUseNullMoveVerification && !verifyActive && d.depth > nNullMoveVerificationReduction) {
        // noNullNext makes nullMoveAllowed refuse the pass when the same ply is searched again,
        // while verifyActive keeps null moves deeper in that search from being verified in turn.
        verifyActive = noNullNext = 1;
        // Cleared so that a nonzero entry after the search can only come from the verification.
        HVar[ply][ply] = 0;
        const int V = nNullMoveVerificationReduction;
        const int w =
            search(node.board, node.side, ply, d.depth - V, d.horizon - V, node.alpha, node.beta, d.credit, kPvNode);
        if (w > node.alpha && HVar[ply][ply] != 0) {
            PV = HVar[ply][ply];
            PVNachVorne = 1;
            node.hint = 0;
            node.verificationMove = true;
        } else {
            PVNachVorne = 0;
            node.hint = kNoMoveHint;
        }
        noNullNext = verifyActive = 0;
        node.verificationRan = true;
        // The verified score now decides the cutoff: with beta 100, v = 120 and w = 80 the node is
        // searched on, though nullMoveExtensions still receives v.
        result = w;
    }

    if (result >= node.beta) {
        if (!node.verificationMove) HVar[ply][ply] = 0;
        if (hashing && result != 0 && !keineZeitMehr)
            storeTable(node.side > 0 ? 1 : 0, result, d.depth, ply, node.alphaEntry, node.beta, HVar[ply][ply],
                       static_cast<std::uint8_t>(node.hint));
        return {true, result};
    }

    nullMoveExtensions(d, node.calledDepth, ply, v, node.staticValue, node.beta, node.notExtended, node.hint);
    // Left at 1, this would forbid the null move after every real move of the node.
    nullMove[ply] = 0;
    bisherBestenNehmen = savedBest;
    if (!node.verificationMove) {
        PV = savedPV;
        PVNachVorne = savedPVFirst;
    }
    return {false, 0};
}

void razoringStep(const NodeContext& node, NodeDepth& d) {
    bool razor = false;
    if (bQXKentAlRazor && !node.notExtended && !node.inCheck && d.depth == 2 && node.staticValue < node.alpha - 130) {
        razor = true;
    } else if (!node.inCheck && d.depth == 2 && bKentAlRazor && node.notExtended) {
        // The side is flipped on the node's own board, so it must be flipped back before anything
        // else reads it.
        node.board[kSideToMove] = -node.board[kSideToMove];
        const int w = evaluateNode(node.board, -node.side, -node.beta - 131, 131 - node.alpha, node.ply + 1, d.depth);
        node.board[kSideToMove] = -node.board[kSideToMove];
        // With alpha 100 the upper bound passed is 31: w = 31 gives 99 and razors, w = 30 gives
        // 100 and does not.
        razor = 130 - w < node.alpha;
    }
    if (!razor) return;
    if (d.horizon >= node.ply) --d.horizon;
    d.depth = 1;
}

int futilityStep(const NodeContext& node, NodeDepth& d, bool& futile) {
    int base = -kInfinity;
    futile = false;
    if (!bExtFutPrune1 && !bExtFutPrune2 && !bExtFutPrune3) return base;
    const int ply = node.ply;
    const int sv = node.staticValue;
    if (node.notExtended && bExtFutPrune3 && sv + 1100 <= node.alpha && d.horizon >= ply && d.depth == 3 &&
        sidePieceMaterial(node.board, node.side) > kMinimumNullMoveMaterial) {
        // The node then falls into the depth 2 test below: with alpha 2000 and sv 900 it becomes
        // futile with base 1500, provided the lowered horizon still reaches ply.
        --d.horizon;
        d.depth = 2;
    }
    if (node.notExtended && bExtFutPrune2 && d.horizon >= ply && d.depth == 2 && sv + 600 <= node.alpha) {
        base = std::max(sv + 600, -kInfinity);
        futile = true;
    }
    if (!node.inCheck && bExtFutPrune1 && d.horizon >= ply && d.depth == 1 && sv + 300 <= node.alpha) {
        base = std::max(sv + 300, base);
        futile = true;
    }
    return base;
}

MoveReduction quietMoveReduction(const NodeContext& node, int depth, int i, int move) {
    MoveReduction r{false, 0, false, false};
    const int ply = node.ply;
    bool historyRule = false;
    if (i >= 2 && node.staticValue <= node.alpha + 25 && quietLine(ply)) {
        int& h = historyReductionTable[node.side > 0 ? 1 : 0][move];
        if (h < kHistoryCandidate) {
            if (depth == 1 && bUseHistoryPruning && i >= 8) {
                h = kHistoryCandidate;
                ++nHistoryPruningCount;
                r.prune = true;
                return r;
            }
            if (depth >= 2 && bUseHistoryReduction) {
                r.reduction = (i >= 6 && depth >= 3 && nHistoryReduction >= 2) ? 2 : 1;
                h = kHistoryCandidate;
                ++nHistoryReductionCount;
                r.historyReduced = true;
                historyRule = true;
            }
        }
    }
    // A history reduction is not raised by the move-count rules: move 9 at depth 3 with
    // nHistoryReduction 1 keeps its 1 instead of getting 2.
    if (!historyRule) {
        if (i >= 8 && depth >= 3) {
            r.reduction = 2;
        } else if (i >= 5 && depth >= 2) {
            r.reduction = 1;
        } else if (bUseFailHighReduction && node.notExtended && i >= 2 && node.staticValue >= node.beta && depth >= 2 &&
                   quietLine(ply)) {
            r.reduction = 1;
            ++nFailHighReductionCount;
        }
    }
    // From depth 3 on, moves with i >= 5 already carry a reduction, so this reaches only earlier
    // ones. At depth 3 the static value must lie more than 500 below alpha.
    if (r.reduction == 0 && depth >= 3 && node.kind != kPvNode && bUseFailLowReduction && !failLowActive &&
        node.staticValue + failLowMargin(depth) < node.alpha) {
        r.reduction = 1;
        r.failLowReduced = true;
    }
    return r;
}
