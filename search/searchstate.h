// State that the search shares between its nodes and with the evaluation:
// the principal-variation table and the flags that select the first move.
#pragma once

#include <cstdint>

#include "board/movegen.h"

// Per-ply state of the line being searched, indexed by ply 0..50.
extern int schachFlag[kMaxPly];       // the move made at this ply if it gives check, else 0
extern int schlagFlag[kMaxPly];       // order score of that move: non-zero for captures and promotions
extern int promotionsFlag[kMaxPly];   // 1 for a pawn leaving its seventh rank
extern int letztesZielFeld[kMaxPly];  // target square of that move, 0 for a null move
extern int bauernDrohung[kMaxPly];    // 1 when that move put a pawn on its sixth or seventh rank
extern int oneReply[kMaxPly];         // 1 when the node in check has (in effect) one reply
extern int nullMove[kMaxPly];         // 1 while this ply's null move is searched
extern int fullWidth[kMaxPly];        // 1 at full-width nodes
extern int plyMaterial[kMaxPly];      // material balance of the node's board

// Triangular principal-variation table; row 1 is the line of the root.
extern int HVar[kMaxPly][kMaxPly];
// Move suggested by the table (or by internal deepening) for the node.
extern int PV;
// Put PV first when ordering.
extern int PVNachVorne;
// Put the previous iteration's move of this ply first when ordering.
extern int bisherBestenNehmen;
// Score of the latest best root move.
extern int aktuelleWertung;

// Nodes searched in the current computer move: all of them, those within the
// iteration depth, the deeper full-width ones and the deeper quiescence ones.
extern std::uint64_t varianten;
extern std::uint64_t nVarianten, eVarianten, qVarianten;
// The deepest ply a node of the current computer move stood at (the root is ply 1).
extern int maxPlyReached;

// Current iteration depth and the root alpha of the current root search.
extern int aktRechenTiefe;
extern int minAlpha;

// Selective-search scopes: the next node must not try a null move; a
// verification search runs; a fail-low-reduced search runs.
extern int noNullNext;
extern int verifyActive;
extern int failLowActive;

// The extension rules, in the order the statistics show their counters.
enum ExtensionRule : int { kExtCE1, kExtCE3, kExtORE, kExtCNK, kExtCQR, kExtHRC, kExtPPT, kExtMAT, kExtDEE, kExtensionRules };
// How often each extension rule applied during the current computer move.
extern std::uint64_t extensionCount[kExtensionRules];
// Depth and score of the last computer move; the score is time control's reference.
extern int letzteTiefeScore[2];

// Resets the principal-variation bookkeeping, the history tables and the
// history-reduction table for a new game, position or start-up.
void suchTabellenZuruecksetzen();

