// Fixture for search tests: a position on brett as the current game position,
// fresh search tables, and a clock the test drives.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "board/board.h"
#include "frontend/game.h"
#include "frontend/options.h"
#include "frontend/startup.h"
#include "hash/keys.h"
#include "hash/ttable.h"
#include "search/computermove.h"
#include "search/ordering.h"
#include "search/searchstate.h"
#include "tests/support/position.h"
#include "timectl/timecontrol.h"

// The test clock: microseconds, advanced by the test or by every reading.
inline std::int64_t testNow = 0;
inline std::int64_t testStep = 0;
inline std::int64_t testClock() {
    testNow += testStep;
    return testNow;
}

// The opponent's move never arrives unless a test says so.
inline int testInterruptCalls = 0;
inline int testInterruptFrom = 0;  // 0: never; n: from the n-th question on
inline bool testInterrupt() {
    ++testInterruptCalls;
    return testInterruptFrom != 0 && testInterruptCalls >= testInterruptFrom;
}

class SearchTest : public ::testing::Test {
protected:
    // Default options, tables of the default size and a fresh game record,
    // whatever tests ran before.
    void SetUp() override {
        presetOptions();
        startInitialisierung(brett);
        bXBoard = 1;
        testNow = 1000000000;
        testStep = 0;
        setClockSource(testClock);
        testInterruptCalls = testInterruptFrom = 0;
        setPonderInterruptSource(testInterrupt);
        zeitProZugZuege = 0;
        gesamtZeitMinuten = 2;
        gesamtZeitSekunden = 0;
        zeitProZugInc = 0;
    }
    void TearDown() override {
        setClockSource(nullptr);
        setPonderInterruptSource(nullptr);
        presetOptions();
        bXBoard = 1;
    }
    // Sets up `fen` with empty tables, as at the start of a game.
    static void position(const char* fen) {
        setUpFen(fen);
        clearTablesAndKey(brett);
        suchTabellenZuruecksetzen();
        killerTabellenLoeschen();
        for (auto& row : HVar)
            for (int& m : row) m = 0;
        eroeffnung = 0;
        setTimeControl();
        letzteTiefeScore[0] = letzteTiefeScore[1] = 0;
        startMoveClock();
        aktuelleWertung = 0;
    }
};
