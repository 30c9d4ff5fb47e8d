// The static evaluation: the positional score of a position from White's
// view, material excluded. Not re-entrant: its results are globals.
#pragma once

#include "eval/phase.h"

// Hanging pieces of the last evaluation: [0] Black, [1] White. A hanging
// piece that is also trapped counts twice.
extern thread_local constinit int hung[2];
// Squares of the last White and Black bishop met by the evaluation; they
// keep their old values when a side has no bishop.
extern thread_local constinit int lastWhiteBishop;
extern thread_local constinit int lastBlackBishop;
// Pieces (knights, bishops, rooks, queens) and pawns of each side in the
// last evaluation made at ply 0 or 1, for the trade term.
extern thread_local constinit int rootWhitePieces, rootBlackPieces, rootWhitePawns, rootBlackPawns;

// Term groups of the evaluation. Every term belongs to exactly one group and
// the groups of the last evaluation add up to its score.
enum EvalGroup : int {
    kGroupAttack,      // the attack pass: mobility and threats
    kGroupKnights,
    kGroupBishops,
    kGroupRooks,
    kGroupQueens,
    kGroupPawns,       // per-pawn terms other than the passed-pawn sums
    kGroupPassed,      // passed-pawn sums with the pair terms
    kGroupKing,
    kGroupHanging,     // -8/+8 per hanging piece and the pair penalty
    kGroupTrade,
    kGroupRecogniser,  // the whole score when an endgame recogniser answers
    kEvalGroupCount,
};
extern thread_local constinit int evalGroups[kEvalGroupCount];
// Names of the groups as the developer tool prints them.
extern const char* const kEvalGroupNames[kEvalGroupCount];

// Positional score of `board` from White's view (material excluded). `ply`
// (0..50) indexes exakteEndspielWertung. Needs both kings on the board.
// Overwrites atak, kingAttack, hung, exakteEndspielWertung[ply], evalGroups,
// the last-bishop squares and, at plies 0 and 1, the root counters.
int evaluatePosition(const int* board, int ply);

// The same score with the same effects, except that evalGroups is left as it
// was: the search's evaluation, which needs no term breakdown.
int positionalScore(const int* board, int ply);
