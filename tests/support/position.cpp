/*
 * Puts FEN positions on brett for tests and reads move records back from zugStack. The readers
 * return whatever the record holds, so its moves must be generated first.
 */
#include "tests/support/position.h"

#include <gtest/gtest.h>

#include "board/board.h"
#include "board/fen.h"
#include "board/movegen.h"
#include "board/notation.h"
#include "frontend/startup.h"

void engineReady() {
    static bool ready = false;
    if (!ready) {
        startInitialisierung(brett);
        ready = true;
    }
}

void setUpFen(const char* fen) {
    engineReady();
    int doubleStep = 0;
    const char* error = "";
    // A failed ASSERT leaves only this function: installPosition is skipped, but the calling test
    // runs on.
    ASSERT_TRUE(fenLesen(fen, brett, &doubleStep, &error)) << fen << ": " << error;
    installPosition(brett, doubleStep);
}

std::vector<int> listMoves(int ply) {
    std::vector<int> moves;
    for (int i = 1; i <= zugStack[ply][kMoveCount]; ++i) moves.push_back(zugStack[ply][i]);
    return moves;
}

int orderScoreOf(int ply, int move) {
    // Moves start at index 1, and move i has its score at kMoveOrder + i.
    for (int i = 1; i <= zugStack[ply][kMoveCount]; ++i)
        if (zugStack[ply][i] == move) return zugStack[ply][kMoveOrder + i];
    return -99999;
}

int mv(const char* text) { return zugAusNotation(text); }
