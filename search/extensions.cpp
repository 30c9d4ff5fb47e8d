// Extension rules and the credit that carries fractions of a ply.
#include "search/extensions.h"

#include "board/board.h"
#include "board/scores.h"
#include "eval/attackmap.h"
#include "frontend/options.h"
#include "search/searchstate.h"

namespace {

constexpr int kFullPly = 100;

// Two captures in a row on one square extend the node when they raised the
// material balance, counted from White's side, by at least this much.
constexpr int kRecaptureGain = 6;
// A capture that lands at most this far from the king of the side to move.
constexpr int kNearKingDistance = 2;
// A material change of at least a rook's worth: a queen or a rook captured.
constexpr int kQueenOrRookCaptured = 500;
// The threat after a null move counts at a depth of at most kThreatDepth,
// when the static value exceeds the null-move score by more than kThreatMargin.
constexpr int kThreatDepth = 3;
constexpr int kThreatMargin = 200;

// The null move gives the opponent two moves in a row: a null-move score of
// this side mated that many plies on means the opponent mates at once, a
// threat the node is extended for.
constexpr int kNullMoveMatePlies = 2;

// Counts an application of `rule` and returns its amount at `ply`.
int apply(ExtensionRule rule, int amount, int ply) {
    ++extensionCount[rule];
    return extensionAmount(amount, ply);
}

}  // namespace

// At most one ply is added per call and the remainder stays in the credit: 60 plus 75 gives 135,
// so depth and horizon rise by one and 35 is left.
bool creditConvert(NodeDepth& d, int amount) {
    d.credit += amount;
    if (d.credit < kFullPly) return false;
    d.credit -= kFullPly;
    ++d.depth;
    ++d.horizon;
    return true;
}

// With iteration depth 6, ply 12 still gets the full amount, while ply 13 turns 75 into 37 by
// integer division.
int extensionAmount(int amount, int ply) { return ply > 2 * aktRechenTiefe ? amount / 2 : amount; }

int nodeExtension(const int* board, int ply, int horizon, bool inCheck, int pawnThreat) {
    const bool inside = ply <= horizon;
    if (inside && bUseCE1 && inCheck) return apply(kExtCE1, nCE1ext, ply);
    if (ply >= 3 && bUseHRC && schlagFlag[ply - 1] != 0 && schlagFlag[ply - 2] != 0 &&
        letztesZielFeld[ply - 1] == letztesZielFeld[ply - 2] &&
        plyMaterial[ply] - plyMaterial[ply - 2] >= kRecaptureGain)
        return apply(kExtHRC, nHRCext, ply);
    if (inside && pawnThreat && bUsePPT) return apply(kExtPPT, nPPText, ply);
    if (inside && ply >= 2 && bUseORE && oneReply[ply - 1] == 1) return apply(kExtORE, nOREext, ply);
    if (inside && bUseCNK && schlagFlag[ply - 1] != 0) {
        const int king = board[kSideToMove] > 0 ? board[kWhiteKingSquare] : board[kBlackKingSquare];
        if (SZAbstand[letztesZielFeld[ply - 1] * 120 + king] <= kNearKingDistance)
            return apply(kExtCNK, nCNKext, ply);
    }
    if (inside && ply >= 2 && bUseCQR && promotionsFlag[ply - 1] == 0) {
        const int change = plyMaterial[ply - 1] - plyMaterial[ply];
        if (change >= kQueenOrRookCaptured || change <= -kQueenOrRookCaptured)
            return apply(kExtCQR, nCQRext, ply);
    }
    return 0;
}

void nullMoveExtensions(NodeDepth& d, int calledDepth, int ply, int v, int staticValue, int beta, bool& notExtended,
                        int& hint) {
    if (v == ply + kNullMoveMatePlies - kMateValue && notExtended) {
        if (bUseMAT) {
            if (creditConvert(d, apply(kExtMAT, nMAText, ply))) notExtended = false;
        }
    } else {
        hint |= kNullMoveFailedHint;
    }
    if (d.horizon > ply && d.depth <= kThreatDepth && bUseDEE && notExtended && staticValue >= beta &&
        staticValue - kThreatMargin > v) {
        if (creditConvert(d, apply(kExtDEE, nDEEext, ply))) {
            d.depth = calledDepth + 1;
            notExtended = false;
        }
    }
}
