// The search threads: one main thread and searchThreads() - 1 helpers that
// search the same root at the same time and meet in the transposition table.
//
// What a thread owns (thread-local; each thread has its own instance, and the
// main thread's is the program's state that the rest of the program reads):
//   board/board.h        brett                    the board at the root
//   hash/keys.h          hashkey, hashbd          the position's keys
//   board/gamerecord.h   spielliste, spielzugnr   the game record and the line below the root
//   board/movegen.h      zugStack                 the move lists per ply
//   board/exchange.h     attackersA, attackersB   the exchange evaluator's attacker lists
//   search/searchstate.h the per-ply flags, HVar, PV, the first-move flags,
//                        aktuelleWertung, aktRechenTiefe, minAlpha, the
//                        selective-search scopes, the node counters
//                        (varianten, ...), extensionCount
//   search/ordering.h    killerZug, killerWertung, history, historyReductionTable,
//                        the ordering counters; ordering.cpp: pending, moveRole
//   search/nodemoves.h   moverKingState
//   eval/attackmap.h     atak, kingAttack
//   eval/evaluate.h      exakteEndspielWertung, hung, the bishop squares, the
//                        root piece counts, the phases, evalGroups
//   eval/kingsafety.h    the king-shelter weights of the current phase
//   eval/pawns.h         the passed-pawn sums and ranks; pawns.cpp: pawnCache, passerFiles
//   eval/nodeeval.h      maxStell, plyStell
//   hash/ttable.h        etab (each thread has its own evaluation cache) and
//                        the table counters of the statistics
//   timectl/timecontrol.h keineZeitMehr (the search's "stop now"); timecontrol.cpp:
//                        the count of calls between clock readings
//
// What all threads share: the transposition table (hash/ttable.h, read and
// written concurrently, see there), the option variables, the constant
// tables of the board and the keys, the stop request below, and the root
// state that the main thread hands over when a search starts.
//
// Only the main thread reads input, writes output, owns the clock, the time
// control, the book and the learning file, and decides which move is played.
// Helpers never print; they search until the main thread stops them.
#pragma once

#include "search/searchstate.h"

// Most threads one search uses.
constexpr int kMaxSearchThreads = 512;

// The number of search threads in use (1 .. kMaxSearchThreads, default 1).
int searchThreads();

// Sets the number of search threads, clamped to 1 .. kMaxSearchThreads;
// creates or ends helpers. Only between searches. Returns the number in use,
// which is smaller than asked when the system gives no more threads.
int setSearchThreads(int n);

// isMainSearchThread(), searchNodes() and helperStopRequested(), which the
// clock asks too, are declared in search/searchstate.h.

// A helper's search of the root it copied: search/computermove.h's
// helperDeepening. Passed in, so that the pool does not depend on the search
// that uses it.
using HelperDeepening = void (*)(int id);

// Starts the helpers on the main thread's current root; the pool is first
// brought to the setting nThreads (chess.ini "THREADS", UCI "Threads",
// XBoard "cores"), which then holds the number the system gave. Each copies the
// board, keys, game record, principal variation and ordering tables and
// runs `deepening` with its number.
// Returns once every helper has taken its copy. Nothing happens with one thread or under strength limiting.
void startHelperSearch(HelperDeepening deepening);

// Asks the helpers to stop and waits until all of them have.
void stopHelperSearch();
