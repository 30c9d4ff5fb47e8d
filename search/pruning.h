// Selective rules of the alpha-beta node: null move with its verification,
// razoring, extended futility, and the per-move pruning and reductions.
#pragma once

#include <cstdint>

#include "search/extensions.h"
#include "search/nodekinds.h"
#include "search/ordering.h"

// What a node knows when it reaches its selective steps.
struct NodeContext {
    int* board;
    int side;
    int ply;
    int calledDepth;      // depth and horizon the node was called with,
    int calledHorizon;    // before its extensions
    int alphaEntry;       // alpha on entry; `alpha` rises with the best score
    int alpha;
    int beta;
    int kind;             // kPvNode or kNullWindowNode
    bool inCheck;
    bool notExtended;     // no extension has deepened the node yet
    int staticValue;
    int hint;             // hint bits 8 (no move from internal deepening) and 16 (null move failed)
    bool verificationRan;   // the null move's verification search ran
    bool verificationMove;  // and found the move that PV holds
};

// Result of the null-move step.
struct NullMoveResult {
    bool cutoff;
    int score;
};

// Plies the null move takes off: at most 3, at most nNullR, at most depth - 1.
int nullMoveReduction(int depth);

// The node search that the null move's reply and its verification run on:
// the alpha-beta search itself, handed in by the node that calls the step,
// so that the selective rules do not depend on the search that uses them.
using NodeSearch = int (*)(int* board, int side, int ply, int depth, int horizon, int alpha, int beta, int credit,
                           int kind);

// The null move: tries it when its conditions hold; on a cutoff returns the
// score to return from the node, otherwise may extend the node and set hints.
NullMoveResult nullMoveStep(NodeContext& node, NodeDepth& d, NodeSearch search);

// Both razoring variants: may lower the horizon and set depth 1.
void razoringStep(const NodeContext& node, NodeDepth& d);

// Extended futility at depths 3, 2 and 1: may lower depth 3 to 2 and return
// a futility base (the best score the node starts from); `futile` tells
// whether a base was set.
int futilityStep(const NodeContext& node, NodeDepth& d, bool& futile);

// Decision for one move of the move loop. Four bytes, so that it travels in
// one register: the move loop reads it right after it is made, and a
// decision assembled from narrower stores would have to wait for them.
struct MoveReduction {
    bool prune;                // history pruning: skip the move entirely
    std::uint8_t reduction;    // 0, 1 or 2 plies
    bool historyReduced;
    bool failLowReduced;
};
static_assert(sizeof(MoveReduction) == 4);

// The rules of moveReduction for a quiet move (no check given, node not in
// check, order score 0).
MoveReduction quietMoveReduction(const NodeContext& node, int depth, int i, int move);

// Chooses pruning and reduction for move i (code `move`, order score
// `orderScore`, `givesCheck`) at a node of depth `depth`. Every rule leaves
// checks, captures, promotions and the moves of a node in check alone.
inline MoveReduction moveReduction(const NodeContext& node, int depth, int i, int move, int orderScore,
                                   bool givesCheck) {
    if (givesCheck || node.inCheck || orderScore != 0) return {false, 0, false, false};
    return quietMoveReduction(node, depth, i, move);
}

// Updates the success counter of `move` after its searches.
inline void historySuccess(int side, int move, int i, int score, int alpha, int beta, bool fullWindowRan,
                           int fullWindowScore, bool historyReduced) {
    int& h = historyReductionTable[side > 0 ? 1 : 0][move];
    if (i == 1) {
        h += score > alpha ? 5 : -1;
        return;
    }
    if (alpha < score && score < beta && fullWindowRan) {
        h += fullWindowScore > alpha ? 5 : -1;
        if (historyReduced) ++nHistoryResearches;
        return;
    }
    h -= 1;
}
