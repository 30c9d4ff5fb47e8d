// Start-up: the dialect, the options, the files, the banner and the tables.
#pragma once

// Sets up the initial position on `board`, fills every static table, resets
// the search tables, allocates and clears the transposition table and
// evaluation cache, computes the keys and clears the game record.
void startInitialisierung(int* board);

// True when the command line asks for XBoard mode: no argument, or a first
// argument that upper-cases (a..z only, in place) to "XBOARD".
bool xboardModeChosen(int argc, char** argv);

// Prepares and opens the learning file "position.lrn" when learning is on;
// without a usable file learning stays off, the only trace a line in the log.
void openLearnFile();

// The level settings of the start (2 minutes for the whole game) and the
// test-suite analysis switch off.
void presetTimeControl();

// The values a game starts the main loop with: the opening line, the move
// counters, the reference score, the time-control period (from the level
// settings) and the search depths.
void presetGameValues();

// The whole start-up sequence before the main loop; ends the program with
// exit code 1 when the board self-test fails.
void startProgram(int argc, char** argv);

// The XBoard start report (banner and settings report, the settings as they
// were at start-up) waits for the first line of input to choose the dialect:
// `write` for XBoard, and a UCI run drops it. Only the first call acts.
void finishStartReport(bool write);
