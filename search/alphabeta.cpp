// The alpha-beta node: a fail-soft principal-variation search on board
// copies, step by step in a fixed order.
#include "search/alphabeta.h"

#include "board/attacks.h"
#include "board/board.h"
#include "board/gamerecord.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "board/scores.h"
#include "eval/nodeeval.h"
#include "frontend/options.h"
#include "frontend/report.h"
#include "hash/keys.h"
#include "hash/learnfile.h"
#include "hash/ttable.h"
#include "search/extensions.h"
#include "search/nodemoves.h"
#include "search/ordering.h"
#include "search/pruning.h"
#include "search/quiesce.h"
#include "search/rootmoves.h"
#include "search/searchstate.h"
#include "search/strength.h"
#include "timectl/timecontrol.h"

namespace {

// Static value before the evaluation ran, from the side to move's view.
constexpr int kNoStaticValue = -11000;

constexpr int kLearnPhaseMoves = 20;
constexpr int kLearnMinimumDepth = 5;

// Counts a full-width node.
void countNode(int ply) {
    countVariant();
    if (ply > maxPlyReached) maxPlyReached = ply;
    if (ply <= aktRechenTiefe)
        ++nVarianten;
    else
        ++eVarianten;
}

// Draw by the 50-move rule or by repetition: one earlier occurrence inside the
// tree, two at the first two plies.
bool drawByGameRecord(int ply) {
    // With spielzugnr 1 the root has n = 0, and a node at ply 3 has n = 2.
    const int n = spielzugnr + ply - 2;
    if (fuenfzigZuegeErreicht(n)) return true;
    const int count = wiederholungenZaehlen(n, 2);
    return ply >= 3 ? count >= 1 : count >= 2;
}

// Reports a new best root move; a helper only keeps the score.
void reportRootMove(int v, int alpha, int beta) {
    if (!isMainSearchThread()) {
        aktuelleWertung = v;
        return;
    }
    keepLegalRootLine(brett);
    if (!bXBoard) showFailMark(v < alpha ? "-" : v < beta ? " " : "+");
    aktuelleWertung = v;
    if (!bXBoard) {
        showPrincipalVariation();
        showScore(aktuelleWertung);
    }
    if (bAnalysisToFile) writeAnalysisLine(pAnalysisFileOut, aktRechenTiefe, aktuelleWertung);
    if (bLogFile) writeAnalysisLine(pLogFile, aktRechenTiefe, aktuelleWertung);
    if (bXBoard) denkZeile(aktRechenTiefe, aktuelleWertung);
}

}  // namespace

int rootSearch(int* board, int side, int depth, int rootAlpha, int rootBeta, int kind) {
    // Kept apart because alpha rises during the root's move loop, while the test after the first
    // root move needs the original bound.
    minAlpha = rootAlpha;
    return alphaBeta(board, side, 1, depth, aktRechenTiefe, rootAlpha, rootBeta, 0, kind);
}

int alphaBeta(int* board, int side, int ply, int depth, int horizon, int alpha, int beta, int credit, int kind) {
    // 1. Depth exhausted.
    if (depth < 1 || (bReduceStrength && ply > eloMaxtiefeFullwidth))
        return quiesce(board, side, ply, horizon, alpha, beta, credit, kind);

    // 2. Per-ply reset.
    if (ply == 1) {
        schachFlag[0] = schlagFlag[0] = promotionsFlag[0] = letztesZielFeld[0] = 0;
        bauernDrohung[0] = oneReply[0] = nullMove[0] = 0;
    }
    nullMove[ply] = 0;
    oneReply[ply] = 0;
    plyMaterial[ply] = board[kMaterialBalance];

    // 3. Draw by the game record (unless the fiftieth move mated). A move that
    // left its own king capturable draws nothing: step 6 refuses it.
    if (drawByGameRecord(ply) && !moverKingCapturable(board, ply)) {
        countNode(ply);
        clearLine(ply);
        return gameRecordDrawScore(board, ply, ply == 1 ? imSchach(board) != 0 : schachFlag[ply - 1] != 0);
    }

    // 4. and 5. First-move flags and killer counters.
    if (ply > aktRechenTiefe || HVar[ply][ply] == 0) bisherBestenNehmen = 0;
    killerZaehlerZuruecksetzen(ply);

    // 6. The previous move left the king capturable.
    if (moverKingCapturable(board, ply)) {
        countNode(ply);
        clearLine(ply);
        return kMateValue + 1 - ply;
    }

    // 7. Check and pawn threat.
    NodeContext node{.board = board,
                     .side = side,
                     .ply = ply,
                     .calledDepth = depth,
                     .calledHorizon = horizon,
                     .alphaEntry = alpha,
                     .alpha = alpha,
                     .beta = beta,
                     .kind = kind,
                     .inCheck = ply == 1 ? imSchach(board) != 0 : schachFlag[ply - 1] != 0,
                     .notExtended = true,
                     .staticValue = kNoStaticValue,
                     .hint = 0,
                     .verificationRan = false,
                     .verificationMove = false};
    const int pawnThreat = ply == 1 ? 0 : bauernDrohung[ply - 1];

    // 8. Extensions on entry.
    NodeDepth d{depth, horizon, credit};
    creditConvert(d, nodeExtension(board, ply, horizon, node.inCheck, pawnThreat));
    node.notExtended = d.depth == depth;

    // 9. Count the node.
    countNode(ply);
    fullWidth[ply] = 1;
    PVNachVorne = 0;

    // 10. Transposition table.
    if (ply >= 2 && hashing) {
        int a = alpha, b = beta, sv = kNoStaticValue;
        std::uint8_t flags = 0;
        probeTable(side > 0 ? 1 : 0, d.depth, ply, a, b, sv, flags);
        node.hint = flags & kHintBits;
        if (PV != 0) PVNachVorne = 1;
        if (b == kExactProbeBeta) {
            setTableLine(ply, PV);
            return sv;
        }
        if (a >= b) {
            setTableLine(ply, PV);
            return a != alpha ? a : b;
        }
    }

    // 11. Static evaluation; the deepest ply searches no further.
    node.staticValue = evaluateNode(board, side, alpha, beta, ply, d.depth);
    if (ply >= kMaxPly - 1) {
        clearLine(ply);
        return node.staticValue;
    }

    // 12. Null move.
    const NullMoveResult null = nullMoveStep(node, d, alphaBeta);
    if (null.cutoff) return null.score;

    // 13. Internal iterative deepening.
    if (depth >= 2 && ply >= 2 && !node.verificationRan && bInternalIterativeDeepening && !bisherBestenNehmen &&
        !PVNachVorne && !(hashing && (node.hint & kNoMoveHint))) {
        clearLine(ply);
        const int v = alphaBeta(board, side, ply, depth - 2, horizon - 2, alpha, beta, d.credit, kind);
        if (v > alpha && HVar[ply][ply] != 0) {
            PV = HVar[ply][ply];
            PVNachVorne = 1;
        } else {
            PVNachVorne = 0;
            node.hint |= kNoMoveHint;
        }
    }

    // 14. Move list. A window below every score fails high at once.
    if (beta <= -kInfinity) {
        clearLine(ply);
        return node.staticValue;
    }
    int* list = zugStack[ply];
    alleZuege(board, ply);
    // Most nodes end before the history-ordered part of their list: it is
    // ordered when the loop reaches it. The root and a node in check filter
    // the ordered list, and order it whole.
    int ordered;
    if (ply == 1 || node.inCheck) {
        zuegeOrdnen(board, d.depth, ply);
        legaleZuege(board, ply);
        if (ply == 1 && rootFilterActive()) filterRootMoves(list);
        ordered = list[kMoveCount];
    } else {
        ordered = zuegeVorordnen(board, d.depth, ply);
    }
    const int c = list[kMoveCount];
    if (node.inCheck && c == 0) {
        clearLine(ply);
        return ply - kMateValue;
    }
    if (node.inCheck && (c == 1 || (c == 2 && list[kMoveOrder + 1] == 0 && list[kMoveOrder + 2] == 0)))
        oneReply[ply] = 1;
    if (!node.inCheck && c == 0) {
        clearLine(ply);
        return 0;
    }

    // 15. and 16. Razoring and futility.
    razoringStep(node, d);
    bool futile = false;
    int best = futilityStep(node, d, futile);

    // 17. The move loop.
    const OwnKing ownKing = ply == 1 || node.inCheck ? OwnKing::kListLegal : OwnKing::kNotInCheck;
    int copy[kBoardWords];
    BoardCopy copyKind = BoardCopy::kFresh;
    int bestMove = 0;
    int bestDepth = 0;
    bool sawIllegal = false, hasLegal = false, prunedAny = false;
    int endIndex = c + 1;
    for (int i = 1; best < beta && i <= c; ++i) {
        if (!checkTime(aktRechenTiefe, ply, i, aktuelleWertung)) {
            endIndex = i;
            break;
        }
        if (i > ordered) {
            restZuegeOrdnen(ply);
            ordered = c;
        }
        const int m = list[i];
        const int orderScore = list[kMoveOrder + i];
        if (ply == 1 && !bXBoard && isMainSearchThread()) {
            showRootMoveNumber(i);
            showRootMove(m);
        }
        if (ply == 1 && isMainSearchThread()) rootMoveStarted(i, m);
        int v;
        int searchedDepth = d.depth;
        {
            // The move's keys are taken back when this block ends, however it ends.
            const SavedKeys keys;
            // Futility skip: a move that gives no check counts with the best
            // score so far. Such a move is not made on the copy unless the king
            // moves: its keys and flags are set as for a made move.
            const bool futilityCandidate = futile && best + absPieceValue(board[zielFeldAr[m]]) <= alpha;
            bool givesCheck = false;
            if (!futilityCandidate || !makeQuietNodeMoveWithoutCopy(board, ply, m, orderScore, ownKing)) {
                givesCheck = makeNodeMove(board, copy, ply, m, orderScore, ownKing, copyKind, hashing && d.depth >= 2);
                copyKind = BoardCopy::kPrimed;
            }
            recordNodeMove(board, ply, m);

            if (futilityCandidate && !givesCheck) {
                v = best;
            } else {
                const MoveReduction mr = moveReduction(node, d.depth, i, m, orderScore, givesCheck);
                if (mr.prune) {
                    prunedAny = true;
                    continue;
                }
                const int r = mr.reduction;
                if (mr.failLowReduced) failLowActive = 1;
                const int alphaBefore = alpha;
                bool fullWindowRan = false;
                int nullWindowScore = 0;
                // Redoes the move on a fresh copy for a re-search.
                auto redo = [&]() {
                    keys.restore();
                    copyNodeBoard(board, copy, BoardCopy::kPrimed);
                    zugAusfuehren(copy, m);
                };
                if (i == 1) {
                    if (d.depth >= 2) {
                        v = -alphaBeta(copy, -side, ply + 1, d.depth - 1 - r, d.horizon - r, -beta, -alpha, d.credit,
                                       kind);
                        searchedDepth = d.depth - r;
                    } else {
                        v = -quiesce(copy, -side, ply + 1, d.horizon, -beta, -alpha, d.credit, kind);
                        searchedDepth = d.depth;
                    }
                } else {
                    searchedDepth = d.depth - r;
                    if (d.depth - 1 - r < 1) {
                        v = -quiesce(copy, -side, ply + 1, d.horizon - r, -alpha - 1, -alpha, d.credit,
                                     kNullWindowNode);
                    } else {
                        v = -alphaBeta(copy, -side, ply + 1, d.depth - 1 - r, d.horizon - r, -alpha - 1, -alpha,
                                       d.credit, kNullWindowNode);
                        if (r >= 1 && v > alpha) {
                            redo();
                            v = -alphaBeta(copy, -side, ply + 1, d.depth - 1, d.horizon, -alpha - 1, -alpha, d.credit,
                                           kNullWindowNode);
                            searchedDepth = d.depth;
                        }
                    }
                    nullWindowScore = v;
                    if (alpha < v && v < beta) {
                        if (ply == 1 && !bXBoard && isMainSearchThread()) showFailMark("P");
                        redo();
                        if (d.depth >= 2)
                            v = -alphaBeta(copy, -side, ply + 1, d.depth - 1, d.horizon, -beta, -alpha, d.credit,
                                           kPvNode);
                        else
                            v = -quiesce(copy, -side, ply + 1, d.horizon, -beta, -alpha, d.credit, kPvNode);
                        if (ply == 1 && !bXBoard && isMainSearchThread()) showFailMark(" ");
                        searchedDepth = d.depth;
                        fullWindowRan = true;
                    }
                }
                if (mr.failLowReduced) failLowActive = 0;
                historySuccess(side, m, i, i == 1 ? v : nullWindowScore, alphaBefore, beta, fullWindowRan, v,
                               mr.historyReduced);
            }
        }

        // An illegal move shows as the child's capturable-king score.
        if (!node.inCheck && v == ply - kMateValue) {
            v = -kInfinity;
            sawIllegal = true;
        } else {
            hasLegal = true;
        }

        if (v > best && !keineZeitMehr) {
            if (v > alpha) alpha = node.alpha = v;
            bestMove = m;
            setLine(ply, m);
            best = v;
            bestDepth = searchedDepth;
            if (ply == 1) reportRootMove(v, alpha, beta);
        }
        if (ply == 1 && i == 1 && best <= minAlpha) return minAlpha - 1;
        if (!keineZeitMehr) list[kMoveValues + i] = v;
        if (best >= beta) endIndex = i + 1;
    }

    // 18. After the loop.
    if (sawIllegal && !hasLegal) {
        clearLine(ply);
        return 0;
    }
    if (keineZeitMehr) {
        if (ply > 1) return beta;
        for (int j = endIndex - 1; j <= c; ++j)
            if (j >= 1) list[kMoveValues + j] = -kInfinity;
    } else if (bestMove != 0) {
        historyEintragen(board[kSideToMove], bestMove);
        if (best == alpha) killerEintragen(ply, bestMove);
        if (hashing && (bestDepth == d.depth || bHashReduced) && (!prunedAny || bHashPruned) && d.horizon >= ply &&
            best != 0) {
            const std::uint8_t hint = static_cast<std::uint8_t>(node.hint);
            storeTable(side > 0 ? 1 : 0, best, d.depth, ply, node.alphaEntry, beta, bestMove, hint);
            if (spielzugnr <= kLearnPhaseMoves && depth >= kLearnMinimumDepth && bPosLearn && ftable != nullptr &&
                isMainSearchThread())
                storeLearnFile(side > 0 ? 1 : 0, best, d.depth < depth ? d.depth : depth, ply, node.alphaEntry, beta,
                               bestMove, hint);
        }
    }
    if (bestMove == 0) {
        if (ply > 1)
            clearLine(ply);
        else
            HVar[1][1] = list[1];
    }
    return (bestMove == 0 && futile) ? node.staticValue : best;
}
