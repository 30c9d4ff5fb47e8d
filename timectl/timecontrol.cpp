// Time control: how long the computer may think, decided from the level
// settings, the clock and the stability of the root score.
#include "timectl/timecontrol.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "board/gamerecord.h"
#include "frontend/options.h"
#include "frontend/report.h"
#include "search/searchstate.h"
#include "timectl/interrupt.h"

int gesamtZeitMinuten = 2;
int gesamtZeitSekunden = 0;
int zeitProZugZuege = 0;
std::int64_t zeitProZugInc = 0;
std::int64_t statischZeitProZug = 0;
int zeitZugGrenze = 1;
int tiefeGrenze = 0;
std::uint64_t knotenGrenze = 0;
thread_local constinit int keineZeitMehr = 0;

namespace {

constexpr std::int64_t kTicksPerTenth = 100000;
constexpr std::int64_t kTicksPerSecond = 1000000;
constexpr int kCallsPerClockReading = 100;
// The least a move is given on a short clock: enough for the first iterations.
constexpr std::int64_t kShortestMoveTicks = 1000;
constexpr std::int64_t kTicksPerMillisecond = 1000;
// Kept back from every clock for the way of the move to the interface and of
// its move to us (pipes, a GUI's event loop, an adapter in between): the
// GUI's clock runs from its move to our answer, ours only from reading its
// move to writing ours.
constexpr std::int64_t kTransmissionReserveTicks = 50 * kTicksPerMillisecond;
// A fixed time per move keeps back a twentieth of itself, at least the
// transmission reserve and at most half the time.
constexpr std::int64_t kFixedTimeMarginDivisor = 20;

ClockSource clockSource = monotonicMicroseconds;
PonderInterruptSource ponderInterruptSource = ponderShouldStop;
SearchInputSource searchInputSource = nullptr;

std::int64_t tstart = 0;
thread_local int zeitAufrufZaehler = 0;

std::int64_t timeTotal = 0;
std::int64_t timeUsed = 0;
std::int64_t timeNormal = 0;
std::int64_t timeBuffer = 0;
std::int64_t extensionCap = 0;
std::int64_t lastStatusTime = 0;
bool bufferSpread = false;
// Microseconds a move may take when the tenth the normal time is counted in
// is too coarse (0 otherwise): a game without increment with less than four
// seconds left gets a fortieth of what is left.
std::int64_t moveLimitTicks = 0;
// Microseconds the coming move may take at most on the clock at hand (0: no
// clock known), whatever the normal time, the buffer or an extension say.
std::int64_t clockCeilingTicks = 0;
bool extensionGiven = false;
// The normal time of a period of N moves is the low-clock floor: no extension.
bool lowClock = false;
bool outOfTimeDeep = false;
int extensionDepth = 0;

bool wholeGame() { return zeitProZugZuege == 0; }
bool oneMovePerPeriod() { return zeitProZugZuege == 1; }

std::int64_t elapsedSeconds() { return (clockSource() - tstart) / kTicksPerSecond; }

// Shows the status block in the console dialogue.
void showStatus(std::int64_t elapsed) {
    if (bXBoard) return;
    const std::int64_t nodes = static_cast<std::int64_t>(searchNodes());
    const std::int64_t speed = (elapsed > 0 && nodes > 0) ? nodes / elapsed : 0;
    showStatisticsBlock({zeitzugnr, zeitProZugZuege, static_cast<unsigned long>(timeUsed / 10),
                       static_cast<unsigned long>(timeTotal / 10), static_cast<unsigned long>(elapsed),
                       static_cast<unsigned long>(timeNormal / 10), static_cast<unsigned long>(timeBuffer / 10),
                       static_cast<unsigned long>((timeTotal - timeUsed) / 10), static_cast<long>(nodes),
                       static_cast<unsigned long>(speed)});
}

// The normal time of a game without moves per period for `r` tenths left
// (the increment of this move not yet on the clock), and the finer limit below
// four seconds without increment. `rTicks` is what is left in microseconds.
void wholeGameNormal(std::int64_t r, std::int64_t rTicks) {
    if (zeitProZugInc == 0) {
        // Below four seconds a tenth per move would spend the rest of the
        // clock in a fixed number of moves (about 30 with what a GUI adds
        // to each): the move gets a fortieth of what is left instead.
        timeNormal = r < 40 ? 1 : r / 40;
        moveLimitTicks = r < 40 ? std::max<std::int64_t>(rTicks / 40, kShortestMoveTicks) : 0;
    } else {
        moveLimitTicks = 0;
        const std::int64_t x = r / 30 + zeitProZugInc;
        timeNormal = x <= r ? x : r / 30;
        if (timeNormal < 1) timeNormal = 1;
    }
}

// Bounds the coming move by the clock left now, `leftTicks` (the increment
// of this move not yet on it, for an increment is added only after the move):
// the move may take at most half of what is left after the transmission
// reserve, and its normal time, the time planned for it, must fit under that
// with its extension (in a whole game the extension can double it). A clock
// at or below the reserve, or below zero, gets the shortest move: the
// iterations that are never cut short.
void boundByClockLeft(std::int64_t leftTicks) {
    const std::int64_t ceiling = (leftTicks - kTransmissionReserveTicks) / 2;
    const std::int64_t planned = wholeGame() ? ceiling / 2 : ceiling;
    if (planned < kTicksPerTenth) {
        // Less than the tenth the normal time counts in: no room for an
        // extension either, the planned time is the limit.
        clockCeilingTicks = std::max(planned, kShortestMoveTicks);
        timeNormal = 1;
    } else {
        clockCeilingTicks = ceiling;
        timeNormal = std::min(timeNormal, planned / kTicksPerTenth);
    }
}

// Bounds a fixed time per move of `fixedTicks`: the answer must be on the
// GUI's clock before the time is up, so the move ends a margin before it.
void boundByFixedTime(std::int64_t fixedTicks) {
    const std::int64_t margin =
        std::min(std::max(fixedTicks / kFixedTimeMarginDivisor, kTransmissionReserveTicks), fixedTicks / 2);
    clockCeilingTicks = std::max(fixedTicks - margin, kShortestMoveTicks);
}

// Total, normal time and buffer of a period from the level settings.
void derivePeriod() {
    moveLimitTicks = 0;
    timeTotal = gesamtZeitMinuten * 600LL + gesamtZeitSekunden * 10LL;
    if (oneMovePerPeriod()) {
        timeTotal /= 600;
        timeNormal = timeTotal;
        timeBuffer = 0;
        boundByFixedTime(timeTotal * kTicksPerTenth);
        return;
    }
    if (wholeGame()) {
        timeNormal = zeitProZugInc != 0 ? zeitProZugInc + timeTotal / 30 : timeTotal / 40;
        timeBuffer = 0;
    } else {
        timeBuffer = timeTotal / 6;
        timeNormal = (timeTotal - timeBuffer) / zeitProZugZuege;
    }
    boundByClockLeft(timeTotal * kTicksPerTenth);
}

void clearPeriodFlags() {
    bufferSpread = false;
    lowClock = false;
    extensionGiven = false;
    extensionDepth = 0;
    lastStatusTime = 0;
    outOfTimeDeep = false;
}

// Stops the search for this move.
int stop(int ply) {
    keineZeitMehr = 1;
    if (wholeGame() && ply >= 2) outOfTimeDeep = true;
    return 0;
}

bool within(int score, int ref, int margin) { return ref - margin < score && score < ref + margin; }

// Whole-game mode, once the normal time is used up or the game time is short.
int checkWholeGame(std::int64_t t, int depth, int ply, int score, int ref) {
    if (t < timeNormal) return timeUsed + t < timeTotal ? 1 : stop(ply);
    if (ply <= 1 && within(score, ref, 30)) return stop(ply);
    if (!extensionGiven) {
        std::int64_t remaining = timeTotal - timeUsed;
        if (zeitProZugInc != 0) {
            timeBuffer = timeNormal - zeitProZugInc < 1 ? 1 : timeNormal - zeitProZugInc;
            remaining += zeitProZugInc;
        } else {
            timeBuffer = timeNormal;
        }
        // Never more than half of what is on the clock now: with a large
        // increment a third of the time after it can be more than that.
        extensionCap = std::min(remaining / 3, (timeTotal - timeUsed) / 2);
        extensionGiven = true;
        extensionDepth = depth;
        return 1;
    }
    if (ply == 1 && depth >= extensionDepth + 2) return stop(ply);
    if (2 * t >= timeTotal - timeUsed) return stop(ply);
    if (t < timeNormal + timeBuffer) return 1;
    if (t < extensionCap && score <= ref - 80 && depth == extensionDepth) return 1;
    return stop(ply);
}

// N moves per period, and one move per period before its time is up.
int checkPeriod(std::int64_t t, int depth, int ply, int moveNumber, int score, int ref) {
    if (t >= timeNormal * 5 / 6 && ply == 1 && moveNumber >= 2 && within(score, ref, 10)) return stop(ply);
    if (t < timeNormal) return timeUsed + t < timeTotal ? 1 : stop(ply);
    if (within(score, ref, 30)) return stop(ply);
    if (lowClock) return stop(ply);
    if (timeBuffer != 0 && !extensionGiven) {
        extensionGiven = true;
        extensionDepth = depth;
        return 1;
    }
    if (depth == extensionDepth + 2) return stop(ply);
    if (t < timeNormal + timeBuffer / 5) return 1;
    return stop(ply);
}

}  // namespace

std::int64_t monotonicMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void setClockSource(ClockSource source) { clockSource = source != nullptr ? source : monotonicMicroseconds; }

void setPonderInterruptSource(PonderInterruptSource source) {
    ponderInterruptSource = source != nullptr ? source : ponderShouldStop;
}

void setSearchInputSource(SearchInputSource source) { searchInputSource = source; }

void setLevel(int moves, int minutes, int seconds, std::int64_t incrementTenths, bool clockTime) {
    // One move per period reads the minutes as tenths of a second; the
    // minutes:seconds form names the clock time of that move instead.
    if (moves == 1 && clockTime) {
        const std::int64_t tenths = (static_cast<std::int64_t>(minutes) * 60 + seconds) * 10;
        minutes = static_cast<int>(std::min<std::int64_t>(tenths, INT_MAX));
        seconds = 0;
    }
    gesamtZeitMinuten = minutes;
    gesamtZeitSekunden = seconds;
    zeitProZugZuege = moves;
    zeitProZugInc = incrementTenths;
    zeitzugnr = 1;
    setTimeControl();
}

void setFixedSecondsPerMove(int seconds) {
    gesamtZeitMinuten = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(seconds) * 10, INT_MAX));
    gesamtZeitSekunden = 0;
    zeitProZugZuege = 1;
    zeitProZugInc = 0;
    setTimeControl();
}

namespace {

// An interface's times beyond about 31 years either way count as that: their
// ticks, and sums of them with the clock, stay well inside 64 bits. (A clock
// run out by more than that is as run out as any.)
constexpr std::int64_t kLongestInterfaceMs = 1'000'000'000'000;

std::int64_t interfaceMs(std::int64_t ms) { return std::clamp(ms, -kLongestInterfaceMs, kLongestInterfaceMs); }

}  // namespace

void setInterfaceClock(std::int64_t leftMs, std::int64_t incrementMs, int movesToGo) {
    leftMs = interfaceMs(leftMs);
    incrementMs = interfaceMs(incrementMs);
    zeitZugGrenze = 1;
    // One move to go would be read as a fixed time per move: it counts as two.
    zeitProZugZuege = movesToGo > 0 ? std::max(movesToGo, 2) : 0;
    zeitProZugInc = std::max<std::int64_t>(incrementMs, 0) / 100;
    const std::int64_t leftTicks = std::max<std::int64_t>(leftMs, 1) * kTicksPerMillisecond;
    const std::int64_t left = std::max<std::int64_t>(leftTicks / kTicksPerTenth, 1);
    clearPeriodFlags();
    timeTotal = left;
    timeUsed = 0;
    moveLimitTicks = 0;
    if (wholeGame()) {
        timeBuffer = 0;
        wholeGameNormal(left, leftTicks);
    } else {
        timeBuffer = left / 6;
        timeNormal = std::max<std::int64_t>((left - timeBuffer) / zeitProZugZuege, 1);
    }
    setClockLeftMilliseconds(leftMs);
}

void setClockLeftMilliseconds(std::int64_t ms) {
    // A fixed time per move is that time, whatever the interface's clock says.
    if (oneMovePerPeriod()) return;
    // A negative clock (the interface's clock has run out) is what it says.
    boundByClockLeft(interfaceMs(ms) * kTicksPerMillisecond);
}

void setFixedMoveMilliseconds(std::int64_t ms) {
    ms = std::max<std::int64_t>(interfaceMs(ms), 0);
    zeitZugGrenze = 1;
    zeitProZugZuege = 1;
    zeitProZugInc = 0;
    gesamtZeitMinuten = static_cast<int>(std::min<std::int64_t>((ms + 99) / 100, INT_MAX));
    gesamtZeitSekunden = 0;
    setTimeControl();
    // The period counts in tenths; the move ends by the exact time.
    boundByFixedTime(ms * kTicksPerMillisecond);
}

void ponderHit() {
    zeitZugGrenze = 1;
    tstart = clockSource();
    zeitAufrufZaehler = 0;
    extensionGiven = false;
    extensionDepth = 0;
    lastStatusTime = 0;
}

std::int64_t clockMicroseconds() { return clockSource(); }

void setTimeControl() {
    derivePeriod();
    timeUsed = 0;
    clearPeriodFlags();
}

std::int64_t elapsedTenths() { return (clockSource() - tstart) / kTicksPerTenth; }

void startMoveClock() {
    tstart = clockSource();
    showStatus(0);
    extensionGiven = false;
    extensionDepth = 0;
    lastStatusTime = 0;
    keineZeitMehr = 0;
    outOfTimeDeep = false;
    zeitAufrufZaehler = 0;
}

void startHelperClockChecks() {
    keineZeitMehr = 0;
    zeitAufrufZaehler = 0;
}

namespace {

// The clock reading of every kCallsPerClockReading-th checkTime; apart, so
// that the frequent early answer of checkTime stays a few instructions.
[[gnu::noinline]] int clockReading(int depth, int ply, int moveNumber, int score) {
    zeitAufrufZaehler = kCallsPerClockReading;
    // A helper thread owns no clock: it stops when the main thread says so.
    if (!isMainSearchThread()) {
        if (helperStopRequested()) keineZeitMehr = 1;
        return !keineZeitMehr;
    }
    // The end of the program, for a ponder search the opponent's move, the
    // interface's stop and the node limit end the search at once. The table
    // keeps what was found (no outOfTimeDeep).
    if (bBeendenAngefordert || (bPondering && ponderInterruptSource()) ||
        (searchInputSource != nullptr && searchInputSource()) || (knotenGrenze != 0 && searchNodes() >= knotenGrenze)) {
        keineZeitMehr = 1;
        return 0;
    }
    const std::int64_t ticks = clockSource() - tstart;
    const std::int64_t t = ticks / kTicksPerTenth;
    if (t > lastStatusTime + 10) {
        lastStatusTime = t;
        showStatus(elapsedSeconds());
    }
    // The first iterations are never cut short: every move is a real search.
    if (!zeitZugGrenze || depth <= kUncutDepth) return 1;
    if (moveLimitTicks > 0 && ticks >= moveLimitTicks) return stop(ply);
    if (clockCeilingTicks > 0 && ticks >= clockCeilingTicks) return stop(ply);
    const int ref = letzteTiefeScore[1];
    if (oneMovePerPeriod() && t >= timeNormal) return stop(ply);
    if (wholeGame()) return checkWholeGame(t, depth, ply, score, ref);
    return checkPeriod(t, depth, ply, moveNumber, score, ref);
}

}  // namespace

int checkTime(int depth, int ply, int moveNumber, int score) {
    if (keineZeitMehr) return 0;
    if (zeitAufrufZaehler-- > 1) return 1;
    return clockReading(depth, ply, moveNumber, score);
}

int timeForNextIteration() {
    if (keineZeitMehr) return 0;
    if (oneMovePerPeriod() || !zeitZugGrenze) return 1;
    return elapsedTenths() <= timeNormal / 2 ? 1 : 0;
}

namespace {

// Books t tenths in the period and computes the next normal time. Only a
// move of the program's own may close a period of N moves.
void bookTime(std::int64_t t, bool mayClosePeriod) {
    if (wholeGame()) {
        timeBuffer = 0;
        timeUsed += t;
        const std::int64_t r = timeTotal - timeUsed;
        wholeGameNormal(r, r * kTicksPerTenth);
        if (zeitProZugInc != 0) timeTotal += zeitProZugInc;
        boundByClockLeft((timeTotal - timeUsed) * kTicksPerTenth);
    } else if (oneMovePerPeriod()) {
        // Every move is a period of its own: the next one gets the same time
        // whatever the move counter or the interface's clock say.
        if (mayClosePeriod) {
            derivePeriod();
            timeUsed = 0;
            clearPeriodFlags();
        }
    } else {
        if (t > timeNormal) timeBuffer -= t - timeNormal;
        if (t < timeNormal && !bufferSpread) timeBuffer += timeNormal - t;
        const bool newPeriod = mayClosePeriod && ((timeUsed == timeTotal && zeitzugnr >= zeitProZugZuege) ||
                               (zeitzugnr == zeitProZugZuege && timeUsed <= timeTotal));
        if (newPeriod) {
            derivePeriod();
            timeUsed = 0;
            clearPeriodFlags();
            // The move counter restarts with the period, so that the next
            // period is recognised and its moves left stay positive.
            zeitzugnr -= zeitProZugZuege;
            if (zeitzugnr < 0) zeitzugnr = 0;
        } else {
            timeUsed += t;
        }
        if (bufferSpread || timeBuffer >= timeTotal / 5) {
            bufferSpread = true;
            const int movesLeft = zeitProZugZuege - zeitzugnr;
            const std::int64_t rest = timeTotal - timeUsed;
            timeNormal = movesLeft > 0 ? (rest - timeBuffer) / movesLeft : 0;
            // A reserve of more than half of what the interface's clock has
            // left would leave the moves no time: each gets half its share of
            // what is left instead, and no extension (the reserve is gone).
            const std::int64_t floor = std::max<std::int64_t>(rest / (2 * std::max<std::int64_t>(movesLeft, 1)), 1);
            lowClock = timeNormal < floor;
            if (lowClock) timeNormal = floor;
        }
        boundByClockLeft((timeTotal - timeUsed) * kTicksPerTenth);
    }
    showStatus(elapsedSeconds());
}

}  // namespace

void accountMoveTime() {
    // A ponder search thinks on the opponent's time: nothing of it is booked.
    if (bPondering) return;
    bookTime(elapsedTenths(), true);
}

int outOfTimeInTree() { return outOfTimeDeep ? 1 : 0; }

void setRemainingTime(std::int64_t tenths) {
    tenths = std::min(tenths, kLongestInterfaceMs / 100);
    // A fixed time per move is that time, whatever the interface's clock says.
    if (oneMovePerPeriod()) return;
    const std::int64_t normal = timeNormal;
    const std::int64_t shortNormal = moveLimitTicks;
    const std::int64_t increment = zeitProZugInc;
    timeNormal = 0;
    zeitProZugInc = 0;
    tstart = clockSource();
    timeTotal = timeUsed + tenths;
    // The GUI's clock is read before the program's move: the period it
    // belongs to is still running (at move N it would otherwise close one
    // move early and the GUI's time for it be lost).
    bookTime(elapsedTenths(), false);
    // On a low clock the coming move must not take more than its floor.
    timeNormal = lowClock ? std::min(normal, timeNormal) : normal;
    moveLimitTicks = shortNormal;
    zeitProZugInc = increment;
    // Whatever the normal time kept from the last move, the coming move is
    // bounded by the clock the interface shows now.
    boundByClockLeft(tenths * kTicksPerTenth);
}

void periodMoveFromGame() {
    if (wholeGame() || oneMovePerPeriod()) return;
    // The main loop's count of two half-moves per cycle drifts when a move is
    // made by "go" in the middle of a cycle (a GUI starting the program as
    // Black in a second game): the period then closed one move early and the
    // first move of the next period got no time. The game's own move number
    // is what the GUI's clock goes by: its N-th, 2N-th ... move ends a period.
    const int move = (spielzugnr + 1) / 2;
    if (move >= 1) zeitzugnr = (move - 1) % zeitProZugZuege + 1;
}

TimePeriod timePeriod() {
    return {timeTotal, timeUsed, timeNormal, timeBuffer, extensionCap, bufferSpread, extensionGiven, extensionDepth};
}
