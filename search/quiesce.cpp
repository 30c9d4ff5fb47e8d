// The quiescence search: captures and promotions with a stand-pat score,
// all evasions for a side in check right after a full-width node.
#include "search/quiesce.h"

#include <algorithm>

#include "board/board.h"
#include "board/gamerecord.h"
#include "board/movegen.h"
#include "board/scores.h"
#include "eval/nodeeval.h"
#include "frontend/options.h"
#include "hash/keys.h"
#include "search/nodemoves.h"
#include "search/ordering.h"
#include "search/searchstate.h"
#include "search/strength.h"
#include "timectl/timecontrol.h"

namespace {

constexpr int kQuiescePruningMargin = 300;

void countNode(int ply) {
    countVariant();
    if (ply > maxPlyReached) maxPlyReached = ply;
    if (ply <= aktRechenTiefe)
        ++nVarianten;
    else
        ++qVarianten;
}

// In quiescence a repetition needs two earlier occurrences at any ply.
bool drawByGameRecord(int ply) {
    const int n = spielzugnr + ply - 2;
    return fuenfzigZuegeErreicht(n) || wiederholungenZaehlen(n, 2) >= 2;
}

// Every earlier node of this side since the horizon was full width and in check.
bool unbrokenCheckSequence(int ply, int horizon) {
    for (int j = ply - 2; j > horizon && j >= 1; j -= 2)
        if (fullWidth[j] != 1 || schachFlag[j - 1] == 0) return false;
    return true;
}

// Selects the capture with the highest order score among i..count into place i.
void selectBestCapture(int* list, int i) {
    const int n = list[kMoveCount];
    int best = i;
    for (int j = i + 1; j <= n; ++j)
        if (list[kMoveOrder + j] > list[kMoveOrder + best]) best = j;
    if (best == i) return;
    std::swap(list[i], list[best]);
    std::swap(list[kMoveOrder + i], list[kMoveOrder + best]);
}

bool isPromotion(const int* board, int move) {
    const int F = startFeldAr[move];
    return (board[F] == kPawn && feldZeileAr[F] == 7) || (board[F] == -kPawn && feldZeileAr[F] == 2);
}

}  // namespace

int quiesce(int* board, int side, int ply, int horizon, int alpha, int beta, int credit, int kind) {
    // 1. Draw test after a full-width parent (unless the fiftieth move mated);
    // a move that left its own king capturable is refused below instead.
    if (fullWidth[ply - 1] == 1 && drawByGameRecord(ply) && !moverKingCapturable(board, ply)) {
        countNode(ply);
        clearLine(ply);
        return gameRecordDrawScore(board, ply, schachFlag[ply - 1] != 0);
    }

    // 2. Node entry.
    plyMaterial[ply] = board[kMaterialBalance];
    if (ply > aktRechenTiefe || HVar[ply][ply] == 0) bisherBestenNehmen = 0;
    killerZaehlerZuruecksetzen(ply);

    // 3. and 4. Static value; a capturable king or a mate score ends the node.
    const int staticValue =
        moverKingCapturable(board, ply) ? kMateValue + 1 - ply : evaluateNode(board, side, alpha, beta, ply, 0);
    if (staticValue > kMateScoreLimit) {
        countNode(ply);
        clearLine(ply);
        return staticValue;
    }

    // 5. Evasions after a full-width node or in an unbroken check sequence.
    fullWidth[ply] = 0;
    const bool inCheck = schachFlag[ply - 1] != 0;
    bool evasion = false;
    if (bUseCE3 && inCheck && unbrokenCheckSequence(ply, horizon)) {
        fullWidth[ply] = 1;
        ++extensionCount[kExtCE3];
        evasion = true;
    }
    if (inCheck && fullWidth[ply - 1] == 1) {
        fullWidth[ply] = 1;
        ++extensionCount[kExtCE3];
        evasion = true;
    }

    // 6. Count the node.
    countNode(ply);
    PVNachVorne = 0;

    // 7. Stand pat.
    if (ply >= kMaxPly - 1 || (staticValue >= beta && !evasion) || (bReduceStrength && ply > eloMaxtiefeQuiesce)) {
        clearLine(ply);
        return staticValue;
    }

    // 8. Window and start score.
    int raisedAlpha = evasion ? alpha : std::max(alpha, staticValue);
    int best = evasion ? -kInfinity : staticValue;
    int bestMove = 0;

    // 9. Move list.
    int* list = zugStack[ply];
    if (best < beta) {
        if (evasion) {
            alleZuege(board, ply);
            zuegeOrdnen(board, 0, ply);
            legaleZuege(board, ply);
            if (list[kMoveCount] == 0) {
                clearLine(ply);
                return ply - kMateValue;
            }
        } else {
            schlagzuege(board, ply, bStaticExchangeEvaluator);
        }

        // 10. Move loop. The check flag of a node at the root is not set
        // by a parent, so its own king counts as unknown there.
        const OwnKing ownKing = evasion                   ? OwnKing::kListLegal
                                : ply >= 2 && !inCheck ? OwnKing::kNotInCheck
                                                        : OwnKing::kUnknown;
        int copy[kBoardWords];
        BoardCopy copyKind = BoardCopy::kFresh;
        for (int i = 1; i <= list[kMoveCount]; ++i) {
            if (!checkTime(aktRechenTiefe, ply, i, aktuelleWertung)) break;
            if (!evasion) {
                selectBestCapture(list, i);
                if (bQuiescePruning && !inCheck && best <= raisedAlpha - kQuiescePruningMargin &&
                    list[kMoveOrder + i] + best < raisedAlpha) {
                    if (bestMove != 0)
                        setLine(ply, bestMove);
                    else
                        clearLine(ply);
                    return best;
                }
            }
            const int m = list[i];
            const int F = startFeldAr[m], T = zielFeldAr[m];
            if (bForwardPruning && ply > aktRechenTiefe + 1 && schachFlag[ply - 2] == 0 &&
                staticValue + absPieceValue(board[T]) + absPieceValue(board[F]) < raisedAlpha && !isPromotion(board, m))
                break;
            const std::uint64_t key = hashkey, check = hashbd;
            makeNodeMove(board, copy, ply, m, list[kMoveOrder + i], ownKing, copyKind);
            copyKind = BoardCopy::kPrimed;
            if (isKingCode(board[T])) return beta;
            recordNodeMove(board, ply, m);
            const int v = -quiesce(copy, -side, ply + 1, horizon, -beta, -raisedAlpha, credit, kind);
            hashkey = key;
            hashbd = check;
            if (v > best && !keineZeitMehr) {
                bestMove = m;
                setLine(ply, m);
                raisedAlpha = std::max(raisedAlpha, v);
                best = v;
            }
            if (!keineZeitMehr) list[kMoveValues + i] = v;
            if (best >= beta) break;
        }
    }

    // 11. After the loop.
    if (ply > 1 && keineZeitMehr) return beta;
    if (bestMove != 0 && best == raisedAlpha) killerEintragen(ply, bestMove);
    if (ply > 1 && bestMove == 0) clearLine(ply);
    return best;
}
