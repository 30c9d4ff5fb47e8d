// Test helpers: the engine initialised once per process and positions set up
// from FEN strings on brett.
#pragma once

#include <string>
#include <vector>

// Initialises the engine (tables, keys, initial position) on first use.
void engineReady();

// Sets up `fen` on brett as the current game position (fails the test on a bad FEN).
void setUpFen(const char* fen);

// The moves of record `ply` in list order.
std::vector<int> listMoves(int ply);

// Order score of `move` in record `ply`, or -99999 when the move is absent.
int orderScoreOf(int ply, int move);

// Move code from coordinate notation such as "e2e4".
int mv(const char* text);
