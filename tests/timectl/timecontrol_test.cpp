// Time control on a clock the test drives.
#include <gtest/gtest.h>

#include <cstdint>

#include "board/gamerecord.h"
#include "frontend/options.h"
#include "search/searchstate.h"
#include "timectl/timecontrol.h"

namespace {

std::int64_t fakeNow = 0;
int clockReadings = 0;

std::int64_t fakeClock() {
    ++clockReadings;
    return fakeNow;
}

// Installs the fake clock and a level; restores the defaults afterwards.
class TimeControl : public ::testing::Test {
protected:
    void SetUp() override {
        fakeNow = 1000000000;
        clockReadings = 0;
        setClockSource(fakeClock);
        letzteTiefeScore[1] = 0;
        zeitzugnr = 1;
        bPondering = 0;  // a ponder search reads no clock
    }
    void TearDown() override {
        setClockSource(nullptr);
        level(0, 2, 0, 0);
    }
    static void level(int moves, int minutes, int seconds, std::int64_t increment) {
        zeitProZugZuege = moves;
        gesamtZeitMinuten = minutes;
        gesamtZeitSekunden = seconds;
        zeitProZugInc = increment;
        setTimeControl();
    }
    static void advanceTenths(std::int64_t tenths) { fakeNow += tenths * 100000; }
    // Asks the time question with a fresh call counter, so the clock is read.
    static int askAt(std::int64_t tenthsIntoMove, int depth, int ply, int moveNumber, int score) {
        const std::int64_t start = fakeNow - elapsedTenths() * 100000;
        fakeNow = start + tenthsIntoMove * 100000;
        for (int i = 0; i < 99; ++i)
            if (checkTime(depth, ply, moveNumber, score) == 0) return 0;
        return checkTime(depth, ply, moveNumber, score);
    }
};

TEST_F(TimeControl, PeriodsFromTheLevelSettings) {
    level(0, 2, 0, 0);
    EXPECT_EQ(timePeriod().total, 1200);
    EXPECT_EQ(timePeriod().normal, 30);
    EXPECT_EQ(timePeriod().buffer, 0);
    level(40, 5, 0, 0);
    EXPECT_EQ(timePeriod().total, 3000);
    EXPECT_EQ(timePeriod().buffer, 500);
    EXPECT_EQ(timePeriod().normal, 62);
    level(0, 5, 0, 20);  // whole game with an increment
    EXPECT_EQ(timePeriod().normal, 20 + 3000 / 30);
    level(1, 50, 0, 0);  // one move per period: minutes read as tenths per move
    EXPECT_EQ(timePeriod().normal, 50);
    setLevel(0, 0, 30, 3, true);  // 30 s + 0.3 s: the increment in tenths
    EXPECT_EQ(timePeriod().normal, 3 + 300 / 30);
    setLevel(0, 2, 30, 50, true);
    EXPECT_EQ(timePeriod().normal, 50 + 1500 / 30);
}

TEST_F(TimeControl, ClockIsReadOnEveryHundredthCallOnly) {
    level(0, 2, 0, 0);
    startMoveClock();
    const int afterStart = clockReadings;
    EXPECT_EQ(checkTime(2, 1, 1, 0), 1);  // the first call reads the clock
    EXPECT_EQ(clockReadings, afterStart + 1);
    for (int i = 0; i < 99; ++i) checkTime(2, 3, 1, 0);
    EXPECT_EQ(clockReadings, afterStart + 1);
    checkTime(2, 3, 1, 0);
    EXPECT_EQ(clockReadings, afterStart + 2);
}

// A fixed time ends a twentieth before it is up (the answer must reach the
// GUI's clock in time): 5 s end at 4.75 s.
TEST_F(TimeControl, OneMovePerPeriodStopsBeforeTheFixedTime) {
    level(1, 50, 0, 0);
    startMoveClock();
    EXPECT_EQ(askAt(47, 3, 2, 1, 0), 1);
    EXPECT_EQ(timeForNextIteration(), 1);  // iterations never end the move by themselves
    EXPECT_EQ(askAt(48, 3, 2, 1, 0), 0);
    EXPECT_EQ(keineZeitMehr, 1);
    // Once stopped, the move reads the clock no more.
    const int readings = clockReadings;
    for (int i = 0; i < 500; ++i) EXPECT_EQ(checkTime(3, 2, 1, 0), 0);
    EXPECT_EQ(clockReadings, readings);
    EXPECT_EQ(timeForNextIteration(), 0);
}

TEST_F(TimeControl, WholeGameStopsAtNormalTimeWhenTheRootScoreIsStable) {
    level(0, 2, 0, 0);
    letzteTiefeScore[1] = 15;
    startMoveClock();
    EXPECT_EQ(askAt(29, 5, 1, 3, 20), 1);
    EXPECT_EQ(askAt(30, 5, 1, 3, 20), 0);
    EXPECT_EQ(outOfTimeInTree(), 0);  // stopped at the root
}

TEST_F(TimeControl, WholeGameExtendsOnceUpToTwiceTheNormalTime) {
    level(0, 2, 0, 0);
    letzteTiefeScore[1] = 0;
    startMoveClock();
    EXPECT_EQ(askAt(30, 5, 1, 3, 100), 1);  // unstable score: the extension is granted
    EXPECT_TRUE(timePeriod().extensionGiven);
    EXPECT_EQ(timePeriod().buffer, 30);
    EXPECT_EQ(askAt(59, 5, 3, 3, 100), 1);
    EXPECT_EQ(askAt(60, 5, 3, 3, 100), 0);
    EXPECT_EQ(outOfTimeInTree(), 1);  // time ran out below the root
}

TEST_F(TimeControl, WholeGameBooksTheTimeOfEachMove) {
    level(0, 2, 0, 0);
    startMoveClock();
    advanceTenths(30);
    accountMoveTime();
    EXPECT_EQ(timePeriod().used, 30);
    EXPECT_EQ(timePeriod().normal, (1200 - 30) / 40);
    // Nearly out of time: the normal time never drops below one tenth.
    startMoveClock();
    advanceTenths(1160);
    accountMoveTime();
    EXPECT_EQ(timePeriod().normal, 1);
}

TEST_F(TimeControl, RemainingTimeFromTheInterfaceReplacesThePeriod) {
    level(0, 2, 0, 0);
    setRemainingTime(400);
    EXPECT_EQ(timePeriod().total - timePeriod().used, 400);
    EXPECT_EQ(timePeriod().normal, 30);  // the normal time is kept until the next move
    startMoveClock();
    advanceTenths(10);
    accountMoveTime();
    EXPECT_EQ(timePeriod().normal, (400 - 10) / 40);
}

TEST_F(TimeControl, EveryPeriodOfAFortyMoveControlGetsItsTime) {
    // 40 moves in 1 minute, played past move 80; each move uses its normal time.
    level(40, 1, 0, 0);
    zeitzugnr = 0;
    for (int move = 1; move <= 100; ++move) {
        ++zeitzugnr;  // the main loop counts one per cycle of two half-moves
        const TimePeriod before = timePeriod();
        ASSERT_GT(before.normal, 0) << "move " << move;
        ASSERT_LE(before.used + before.normal, before.total) << "move " << move;
        startMoveClock();
        advanceTenths(before.normal);
        accountMoveTime();
        if (move % 40 == 0) {
            EXPECT_EQ(timePeriod().used, 0) << "a new period starts after move " << move;
            EXPECT_EQ(timePeriod().total, 600);
        }
    }
}

// The GUI sends "time" before each of the program's moves; before the last
// move of a period it must not close the period (the GUI still counts that
// move in it), and the program's move then does.
TEST_F(TimeControl, TheInterfacesTimeBeforeTheLastMoveOfAPeriodKeepsThePeriod) {
    level(40, 1, 0, 0);
    zeitzugnr = 0;
    for (int move = 1; move <= 40; ++move) {
        ++zeitzugnr;
        setRemainingTime(600 - timePeriod().used);
        if (move == 40) {
            EXPECT_EQ(timePeriod().total - timePeriod().used, 600 - 39 * 10);
            EXPECT_GT(timePeriod().used, 0);
        }
        startMoveClock();
        advanceTenths(10);
        accountMoveTime();
    }
    EXPECT_EQ(timePeriod().used, 0);
    EXPECT_EQ(timePeriod().total, 600);
}

// In a game without increment a move gets a fortieth of the time left; below
// four seconds that is less than the tenth the normal time is counted in, and
// the move ends at its fortieth all the same.
TEST_F(TimeControl, UnderFourSecondsAMoveWithoutIncrementGetsAFortiethOfWhatIsLeft) {
    struct Case {
        std::int64_t increment, left;  // tenths
        std::int64_t deadline;         // microseconds, 0: a tenth or more
    };
    const Case cases[] = {{0, 39, 97500}, {0, 20, 50000}, {0, 4, 10000}, {0, 1, 2500}, {10, 20, 0}};
    for (const Case& c : cases) {
        level(0, 1, 0, c.increment);
        setRemainingTime(c.left);
        startMoveClock();
        accountMoveTime();  // a move that took no time: left is what is left
        if (c.increment != 0) setRemainingTime(c.left);
        startMoveClock();
        const std::int64_t start = fakeNow;
        auto goesOnAt = [&](std::int64_t micros) {
            fakeNow = start + micros;
            for (int i = 0; i < 100; ++i)
                if (checkTime(5, 1, 1, 0) == 0) return false;
            return true;
        };
        if (c.deadline == 0) {
            EXPECT_TRUE(goesOnAt(60000)) << c.left;
            continue;
        }
        EXPECT_TRUE(goesOnAt(c.deadline - 500)) << c.left;
        EXPECT_FALSE(goesOnAt(c.deadline)) << c.left;
    }
}

// A long game of 1 minute without increment, each move ending where the time
// control stops it and the GUI charging 10 ms more for each: the GUI's clock
// must outlast 180 moves (a tenth per move below four seconds ran it out
// at move 160).
TEST_F(TimeControl, AOneMinuteGameWithoutIncrementLastsBeyondOneHundredAndEightyMoves) {
    level(0, 1, 0, 0);
    std::int64_t gui = 60000000;  // microseconds on the GUI's clock
    for (int move = 1; move <= 180; ++move) {
        setRemainingTime(gui / 100000);
        startMoveClock();
        const std::int64_t start = fakeNow;
        int calls = 0;
        while (checkTime(8, 1, 2, 0) != 0 && ++calls < 10000000) fakeNow += 10;  // a node each 10 us
        accountMoveTime();
        gui -= fakeNow - start + 10000;
        ASSERT_GT(gui, 0) << "flag fell at move " << move;
    }
}

// A ponder search runs on the opponent's time: it books nothing and leaves
// the normal time, the buffer and the period as they were.
TEST_F(TimeControl, APonderSearchBooksNoTime) {
    for (int moves : {0, 40}) {
        level(moves, 1, 0, 0);
        zeitzugnr = moves;  // even at the last move of a period
        const TimePeriod before = timePeriod();
        bPondering = 1;
        startMoveClock();
        advanceTenths(200);
        accountMoveTime();
        bPondering = 0;
        const TimePeriod after = timePeriod();
        EXPECT_EQ(after.used, before.used) << moves;
        EXPECT_EQ(after.total, before.total) << moves;
        EXPECT_EQ(after.normal, before.normal) << moves;
        EXPECT_EQ(after.buffer, before.buffer) << moves;
    }
}

// What "level" and "st" make of a fixed time per move, in tenths: the plain
// form keeps minutes as tenths, minutes:seconds and "st" are clock time.
TEST_F(TimeControl, AFixedTimePerMoveFromLevelAndSt) {
    struct Case {
        int minutes, seconds;
        bool clockTime;
        std::int64_t normal;
    };
    const Case cases[] = {{50, 0, false, 50}, {1, 0, false, 1}, {0, 30, true, 300}, {1, 30, true, 900}, {5, 0, true, 3000}};
    for (const Case& c : cases) {
        setLevel(1, c.minutes, c.seconds, 0, c.clockTime);
        EXPECT_EQ(timePeriod().normal, c.normal) << c.minutes << ":" << c.seconds;
        EXPECT_EQ(timePeriod().buffer, 0);
    }
    setFixedSecondsPerMove(5);
    EXPECT_EQ(zeitProZugZuege, 1);
    EXPECT_EQ(timePeriod().normal, 50);
}

// With a fixed time per move every move gets that time, however the move
// counter runs (a GUI's "go" in the middle of a cycle) and whatever the
// interface's clock says.
TEST_F(TimeControl, AFixedTimePerMoveStaysForEveryMove) {
    setFixedSecondsPerMove(2);
    for (int move = 1; move <= 6; ++move) {
        zeitzugnr = move;
        setRemainingTime(5);
        startMoveClock();
        EXPECT_EQ(askAt(18, 5, 1, 1, 0), 1) << move;
        EXPECT_EQ(askAt(19, 5, 1, 1, 0), 0) << move;  // 2 s less the margin
        accountMoveTime();
        EXPECT_EQ(timePeriod().normal, 20) << move;
    }
}

// 40 moves in a minute and the GUI's clock below the period's reserve: the
// next moves still get time to think (the normal time reached 0 and less),
// and no move takes more than half of what is left.
TEST_F(TimeControl, ALowClockInAPeriodStillGivesEveryMoveTime) {
    level(40, 1, 0, 0);
    zeitzugnr = 0;
    for (int move = 1; move <= 30; ++move) {
        ++zeitzugnr;
        startMoveClock();
        advanceTenths(timePeriod().normal);
        accountMoveTime();
    }
    std::int64_t left = 100;  // "time 1000"
    for (int move = 31; move <= 40; ++move) {
        ++zeitzugnr;
        setRemainingTime(left);
        const std::int64_t normal = timePeriod().normal;
        ASSERT_GE(normal, 1) << "move " << move;
        startMoveClock();
        // An unstable score takes every extension there is.
        int t = 0;
        while (t < 1000 && askAt(t, 6, 1, 2, 500) == 1) ++t;
        EXPECT_LE(2 * t, left + 1) << "move " << move;
        EXPECT_GE(t, normal) << "move " << move;
        accountMoveTime();
        left -= t;
        ASSERT_GT(left, 0) << "flag fell at move " << move;
    }
}

// A large increment on a low clock: the extension for a falling score never
// goes beyond half of what the clock shows.
TEST_F(TimeControl, AnIncrementNeverExtendsAMoveBeyondHalfTheClock) {
    level(0, 2, 0, 100);
    setRemainingTime(40);  // 4 s left, 10 s increment
    startMoveClock();
    advanceTenths(1);
    accountMoveTime();
    letzteTiefeScore[1] = 0;
    startMoveClock();
    int t = 0;
    while (t < 1000 && askAt(t, 6, 1, 2, -300) == 1) ++t;
    EXPECT_GT(t, 0);
    EXPECT_LE(2 * t, timePeriod().total - timePeriod().used);
}

// The first iterations always finish, whatever the clock; deeper ones stop.
// The interface's stop and the node limit end even those at once.
TEST_F(TimeControl, TheFirstIterationsAreNeverCutByTheClock) {
    level(1, 1, 0, 0);  // a tenth per move
    startMoveClock();
    EXPECT_EQ(askAt(100, kUncutDepth, 3, 1, 0), 1);
    EXPECT_EQ(askAt(100, kUncutDepth + 1, 3, 1, 0), 0);

    static bool stopWanted = false;
    setSearchInputSource([] { return stopWanted; });
    startMoveClock();
    EXPECT_EQ(askAt(0, kUncutDepth, 3, 1, 0), 1);
    stopWanted = true;
    EXPECT_EQ(askAt(0, kUncutDepth, 3, 1, 0), 0);
    setSearchInputSource(nullptr);
    stopWanted = false;

    knotenGrenze = 1000;
    varianten = 999;
    startMoveClock();
    EXPECT_EQ(askAt(0, kUncutDepth, 3, 1, 0), 1);
    varianten = 1000;
    EXPECT_EQ(askAt(0, kUncutDepth, 3, 1, 0), 0);
    knotenGrenze = 0;
    varianten = 0;
}

// Without a time limit (an interface's "infinite" or ponder search) neither
// the clock nor the iterations end the move.
TEST_F(TimeControl, WithoutATimeLimitOnlyTheInterfaceEndsTheMove) {
    level(1, 1, 0, 0);
    zeitZugGrenze = 0;
    startMoveClock();
    EXPECT_EQ(askAt(100000, 12, 3, 1, 0), 1);
    EXPECT_EQ(timeForNextIteration(), 1);
    zeitZugGrenze = 1;
    EXPECT_EQ(askAt(100000, 12, 3, 1, 0), 0);
}

}  // namespace

namespace {

constexpr std::int64_t kReserveMicros = 50000;  // kept back for the transmission

// The longest a move can take: a falling root score that takes every
// extension there is. The clock advances 100 us per clock reading.
std::int64_t longestMoveMicros() {
    letzteTiefeScore[1] = 0;
    startMoveClock();
    const std::int64_t start = fakeNow;
    for (int reading = 0; reading < 10000000; ++reading) {
        for (int i = 0; i < 100; ++i)
            if (checkTime(6, 1, 2, -300) == 0) return fakeNow - start;
        fakeNow += 500;
    }
    return fakeNow - start;
}

// The GUI's clock for the coming move, through either dialect: UCI's
// "go wtime ... winc ..." or XBoard's "time" after "level 0 ...".
enum class Dialect { Uci, XBoard };
void clockBeforeMove(Dialect dialect, std::int64_t leftMs, std::int64_t incrementMs) {
    if (dialect == Dialect::Uci) {
        setInterfaceClock(leftMs, incrementMs, 0);
    } else {
        const std::int64_t hundredths = leftMs / 10;
        setRemainingTime(std::max<std::int64_t>(hundredths / 10, 1));
        setClockLeftMilliseconds(hundredths * 10);
    }
}

}  // namespace

// Whatever the increment, a move never takes more than half of what is on the
// clock now less the transmission reserve; at or below the reserve, or with a
// negative clock, it ends at once. UCI's wtime does not hold the coming
// increment, XBoard's "time" neither: the same clock gives the same bound.
TEST_F(TimeControl, NoMoveTakesMoreThanHalfOfWhatIsLeftWhateverTheIncrement) {
    struct Case {
        std::int64_t leftMs, incrementMs;
    };
    const Case cases[] = {{50, 100},   {1000, 1000}, {500, 1000},  {2000, 100},    {1000, 0},
                          {100, 5000}, {0, 1000},    {-100, 1000}, {60000, 30000}, {300000, 0}};
    for (Dialect dialect : {Dialect::Uci, Dialect::XBoard}) {
        for (const Case& c : cases) {
            if (dialect == Dialect::XBoard) {
                setLevel(0, 0, 1, c.incrementMs / 100, true);
            }
            clockBeforeMove(dialect, c.leftMs, c.incrementMs);
            const std::int64_t took = longestMoveMicros();
            const std::int64_t bound = std::max<std::int64_t>((c.leftMs * 1000 - kReserveMicros) / 2, 1000);
            EXPECT_LE(took, bound) << (dialect == Dialect::Uci ? "uci " : "xboard ") << c.leftMs << "+" << c.incrementMs;
            EXPECT_GT(took, 0);
        }
    }
}

// Whole games on the GUI's clock, each move as long as the time control lets
// it run and the GUI charging 20 ms more for the transmission: the flag never
// falls, the clock keeps more than the reserve, and the two dialects spend
// alike (a tenth apart at most) on the same clock.
TEST_F(TimeControl, GamesWithAnIncrementKeepTheClockInBothDialects) {
    struct Case {
        std::int64_t startMs, incrementMs;
    };
    for (const Case& c : {Case{1000, 1000}, Case{10000, 1000}, Case{20000, 2000}, Case{1000, 5000}, Case{10000, 100},
                          Case{2000, 100}, Case{30000, 300}}) {
        std::vector<std::int64_t> spent[2];
        for (Dialect dialect : {Dialect::Uci, Dialect::XBoard}) {
            setLevel(0, 0, static_cast<int>(c.startMs / 1000), c.incrementMs / 100, true);
            std::int64_t gui = c.startMs * 1000;  // microseconds
            std::int64_t least = gui;
            for (int move = 1; move <= 100; ++move) {
                clockBeforeMove(dialect, gui / 1000, c.incrementMs);
                const std::int64_t took = longestMoveMicros();
                accountMoveTime();
                spent[dialect == Dialect::Uci ? 0 : 1].push_back(took);
                gui -= took + 20000;
                ASSERT_GT(gui, 0) << c.startMs << "+" << c.incrementMs << " flag fell at move " << move;
                least = std::min(least, gui);
                gui += c.incrementMs * 1000;
            }
            EXPECT_GT(least, kReserveMicros / 2) << c.startMs << "+" << c.incrementMs;
        }
        for (std::size_t m = 0; m < spent[0].size(); ++m)
            EXPECT_NEAR(spent[0][m], spent[1][m], 100000) << c.startMs << "+" << c.incrementMs << " move " << m + 1;
    }
}

// A fixed time per move ("st", "level 1 ...", UCI's movetime) ends a margin
// before the time is up, so that the answer is on the GUI's clock in time: a
// twentieth of the time, at least the transmission reserve, at most half.
// A move time of zero or below means a move at once.
TEST_F(TimeControl, AFixedTimeEndsAMarginBeforeItIsUp) {
    struct Case {
        const char* how;
        std::int64_t ms;        // the fixed time
        std::int64_t endsByMs;  // the move ends by then
        std::int64_t runsPastMs;  // and goes on at least to then
    };
    const Case cases[] = {{"st 1", 1000, 950, 940},          {"level 1 0:05", 5000, 4750, 4700},
                          {"movetime 1000", 1000, 950, 940}, {"movetime 300", 300, 250, 240},
                          {"movetime 60", 60, 30, 25},       {"movetime 0", 0, 1, 0},
                          {"movetime -1", -1, 1, 0}};
    for (const Case& c : cases) {
        if (c.how[0] == 's')
            setFixedSecondsPerMove(static_cast<int>(c.ms / 1000));
        else if (c.how[0] == 'l')
            setLevel(1, 0, static_cast<int>(c.ms / 1000), 0, true);
        else
            setFixedMoveMilliseconds(c.ms);
        const std::int64_t took = longestMoveMicros();
        EXPECT_LE(took, c.endsByMs * 1000) << c.how;
        EXPECT_GE(took, c.runsPastMs * 1000) << c.how;
    }
}
