// State that the search shares between its nodes and with the evaluation:
// the principal-variation table and the flags that select the first move.
#pragma once

#include <cstdint>

#include "board/movegen.h"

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

// Resets the principal-variation bookkeeping, the history tables and the
// history-reduction table for a new game, position or start-up.
void suchTabellenZuruecksetzen();

// Nodes searched by the current computer move.
extern std::uint64_t varianten;
// Of those nodes: within the iteration depth, beyond it, and in the quiescence search.
extern std::uint64_t nVarianten, eVarianten, qVarianten;

// The extension rules, in the order the statistics show their counters.
enum ExtensionRule : int { kExtCE1, kExtCE3, kExtORE, kExtCNK, kExtCQR, kExtHRC, kExtPPT, kExtMAT, kExtDEE, kExtensionRules };
// How often each extension rule applied during the current computer move.
extern std::uint64_t extensionCount[kExtensionRules];
