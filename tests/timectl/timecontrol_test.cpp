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

TEST_F(TimeControl, OneMovePerPeriodStopsAtTheFixedTime) {
    level(1, 50, 0, 0);
    startMoveClock();
    EXPECT_EQ(askAt(49, 3, 2, 1, 0), 1);
    EXPECT_EQ(timeForNextIteration(), 1);  // iterations never end the move by themselves
    EXPECT_EQ(askAt(50, 3, 2, 1, 0), 0);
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

}  // namespace
