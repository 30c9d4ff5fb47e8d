// Checks the fuzz targets share.
#include "fuzz/checks.h"

#include <algorithm>
#include <stdio.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "board/board.h"
#include "board/gamerecord.h"
#include "board/invariants.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "fuzz/harness.h"

#ifdef NDEBUG
#error "the fuzz checks rely on the board's assertions, which NDEBUG removes"
#endif

namespace fuzz {

// Compares the engine's moves with those of an independent reference generator. referenceOf turns
// a board array into a reference position, and moves are then matched by engine move code. En
// passant comes from the shared game record through previousMove, so spielzugnr and spielliste
// must fit the board before a call.
int previousMove() { return spielzugnr >= 2 ? spielliste[spielzugnr - 2][kPlayedMove] : 0; }

ref::Position referenceOf(const int* board) {
    ref::Position p;
    require(ref::fromBoard(board, previousMove(), &p), "the reference generator reads the engine's board");
    return p;
}

void sameMovesAsReference(int* board) {
    const ref::Position p = referenceOf(board);
    std::vector<int> expected;
    for (const ref::Move& m : ref::legalMoves(p)) expected.push_back(ref::engineCode(m));
    std::sort(expected.begin(), expected.end());
    // Promotions of one pawn move to different pieces share an engine code and shrink to one entry
    // here; unique removes only neighbouring equals, so the sort has to come first.
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());

    alleZuege(board, 1);
    legaleZuege(board, 1);
    // The moves begin at index 1 and their number stands at kMoveCount: with 3 moves, indices 1 to
    // 3 are copied.
    std::vector<int> engine(zugStack[1] + 1, zugStack[1] + 1 + zugStack[1][kMoveCount]);
    std::sort(engine.begin(), engine.end());
    if (engine != expected) {
        dprintf(2, "engine moves:");
        for (int m : engine) dprintf(2, " %d", m);
        dprintf(2, "\nreference moves:");
        for (int m : expected) dprintf(2, " %d", m);
        dprintf(2, "\n");
    }
    require(engine == expected, "the engine's legal moves are the reference generator's");
    // The move maker asserts that a move keeps a consistent board consistent
    // (a check from scratch before and after each move): with the board
    // checked once here, that assertion judges every move.
    require(brettKonsistent(board), "the board is consistent");
    for (int m : engine) {
        int copy[kBoardWords];
        std::memcpy(copy, board, sizeof copy);
        zugAusfuehren(copy, m);
    }
}

void legalInReference(const ref::Position& p, int move, const char* what) {
    for (const ref::Move& m : ref::legalMoves(p))
        if (ref::engineCode(m) == move) return;
    dprintf(2, "move %d is not legal\n", move);
    require(false, what);
}

}  // namespace fuzz
