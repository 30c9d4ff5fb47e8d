// Time control: the level settings, the move clock, the time per move and
// the decision when to stop thinking. All times are tenths of a second.
#pragma once

#include <cstdint>

// Level settings.
extern int gesamtZeitMinuten;        // minutes of the period (tenths per move with one move per period)
extern int gesamtZeitSekunden;       // seconds added to the period
extern int zeitProZugZuege;          // 0 whole game, 1 fixed time per move, N moves per period
extern std::int64_t zeitProZugInc;   // increment per move in tenths
extern std::int64_t statischZeitProZug;
extern int zeitZugGrenze;            // the search is limited by time at all
extern int tiefeGrenze;              // fixed depth limit, 0 = none
extern std::uint64_t knotenGrenze;   // node limit of a move, 0 = none

// Iterations up to this depth are never cut short by the clock.
constexpr int kUncutDepth = 2;

// Set when time has run out for this move; every time question answers stop then.
extern thread_local constinit int keineZeitMehr;

// The clock: microseconds from a monotonic source. Tests install their own.
using ClockSource = std::int64_t (*)();
void setClockSource(ClockSource source);
std::int64_t monotonicMicroseconds();

// Asked at every clock reading of a ponder search: true when the opponent's
// move has arrived and the ponder search should end. The default looks at
// SIGINT and at waiting input; tests install their own (null: the default).
using PonderInterruptSource = bool (*)();
void setPonderInterruptSource(PonderInterruptSource source);

// Asked at every clock reading of every search (null: never): true when the
// interface wants the search to end now. The UCI dialect reads its input here.
using SearchInputSource = bool (*)();
void setSearchInputSource(SearchInputSource source);

// The "level" command: `moves` per period (0 whole game) in `minutes` and
// `seconds`, `incrementTenths` tenths of a second per move; the period starts
// at move 1. With one move per period the minutes are tenths of a second per
// move, unless `clockTime` (the minutes:seconds form) makes them the clock
// time of a move.
void setLevel(int moves, int minutes, int seconds, std::int64_t incrementTenths, bool clockTime);
// A fixed time per move of `seconds` ("st").
void setFixedSecondsPerMove(int seconds);

// The clock of an interface that gives the time left before each move in
// milliseconds: the increment per move, and the moves until the next control
// (0: the rest of the game) as the moves of a period that starts now.
void setInterfaceClock(std::int64_t leftMs, std::int64_t incrementMs, int movesToGo);
// The interface's clock shows `ms` now, exactly (below zero when it has run
// out): the coming move takes at most a share of it, less a reserve for the
// transmission. setInterfaceClock and setRemainingTime bound it already; this
// is for a clock finer than tenths.
void setClockLeftMilliseconds(std::int64_t ms);
// A fixed time for the coming move in milliseconds (one move per period).
void setFixedMoveMilliseconds(std::int64_t ms);
// The opponent played the move a search without time limit assumed: from now
// on the move's own time applies, counted from now.
void ponderHit();
// The clock in microseconds.
std::int64_t clockMicroseconds();

// Derives the period from the level settings.
void setTimeControl();
// Tenths of a second since the current move began.
std::int64_t elapsedTenths();
// Begins a move.
void startMoveClock();
// A helper thread's start of a search: it stops when the main thread asks
// its helpers to stop, which its checkTime looks at.
void startHelperClockChecks();
// 1 to go on searching, 0 to stop; asked before each move of a node.
int checkTime(int depth, int ply, int moveNumber, int score);
// 1 when another iteration is worth starting.
int timeForNextIteration();
// Books the time of the move just played and computes the next normal time.
void accountMoveTime();
// 1 when time ran out below the root during the last move.
int outOfTimeInTree();
// Makes the remaining time of the period `tenths` (at most about 31 years).
void setRemainingTime(std::int64_t tenths);
// Counts the move about to be searched in its period of N moves from the
// game record's half-move number, as a GUI counts the moves of its clock.
void periodMoveFromGame();

// The period state, for the statistics and for tests.
struct TimePeriod {
    std::int64_t total, used, normal, buffer, extensionCap;
    bool bufferSpread, extensionGiven;
    int extensionDepth;
};
TimePeriod timePeriod();
