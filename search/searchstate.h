// State that the search shares between its nodes and with the evaluation:
// the principal-variation table and the flags that select the first move.
// Each search thread has its own instance of all of it (search/threads.h).
#pragma once

#include <atomic>
#include <cstdint>

#include "board/movegen.h"

// Per-ply state of the line being searched, indexed by ply 0..50.
extern thread_local constinit int schachFlag[kMaxPly];       // the move made at this ply if it gives check, else 0
extern thread_local constinit int schlagFlag[kMaxPly];       // order score of that move: non-zero for captures, promotions
extern thread_local constinit int promotionsFlag[kMaxPly];   // 1 for a pawn leaving its seventh rank
extern thread_local constinit int letztesZielFeld[kMaxPly];  // target square of that move, 0 for a null move
extern thread_local constinit int bauernDrohung[kMaxPly];    // 1 when that move put a pawn on its sixth or seventh rank
extern thread_local constinit int oneReply[kMaxPly];         // 1 when the node in check has (in effect) one reply
extern thread_local constinit int nullMove[kMaxPly];         // 1 while this ply's null move is searched
extern thread_local constinit int fullWidth[kMaxPly];        // 1 at full-width nodes
extern thread_local constinit int plyMaterial[kMaxPly];      // material balance of the node's board

// Triangular principal-variation table; row 1 is the line of the root.
extern thread_local constinit int HVar[kMaxPly][kMaxPly];
// Move suggested by the table (or by internal deepening) for the node.
extern thread_local constinit int PV;
// Put PV first when ordering.
extern thread_local constinit int PVNachVorne;
// Put the previous iteration's move of this ply first when ordering.
extern thread_local constinit int bisherBestenNehmen;
// Score of the latest best root move.
extern thread_local constinit int aktuelleWertung;

// Nodes searched in the current computer move: all of them, those within the
// iteration depth, the deeper full-width ones and the deeper quiescence ones.
extern thread_local constinit std::uint64_t varianten;
// Counts a node in varianten. Only the owning thread writes its counter; the
// main thread reads the helpers' while they search, so the store is atomic
// (a plain store on the processor, no read-modify-write).
inline void countVariant() {
    std::atomic_ref<std::uint64_t>(varianten).store(varianten + 1, std::memory_order_relaxed);
}
extern thread_local constinit std::uint64_t nVarianten, eVarianten, qVarianten;
// The deepest ply a node of the current computer move stood at (the root is ply 1).
extern thread_local constinit int maxPlyReached;

// Current iteration depth and the root alpha of the current root search.
extern thread_local constinit int aktRechenTiefe;
extern thread_local constinit int minAlpha;

// Selective-search scopes: the next node must not try a null move; a
// verification search runs; a fail-low-reduced search runs.
extern thread_local constinit int noNullNext;
extern thread_local constinit int verifyActive;
extern thread_local constinit int failLowActive;

// The extension rules, in the order the statistics show their counters.
enum ExtensionRule : int { kExtCE1, kExtCE3, kExtORE, kExtCNK, kExtCQR, kExtHRC, kExtPPT, kExtMAT, kExtDEE, kExtensionRules };
// How often each extension rule applied during the current computer move.
extern thread_local constinit std::uint64_t extensionCount[kExtensionRules];
// Depth and score of the last computer move; the score is time control's reference.
extern int letzteTiefeScore[2];

// The search threads (search/threads.h) as the clock and the output see them.
// Set on helper threads only.
extern thread_local constinit bool searchHelper;
// True on the thread that runs the program (and the main search).
inline bool isMainSearchThread() { return !searchHelper; }
// Nodes searched in the current search by all threads together.
std::uint64_t searchNodes();
// Asked by a helper's clock check: true when the main thread has asked the
// helpers to stop.
bool helperStopRequested();
