// Perft and the key walk over the engine's own generator and move maker.
#include "board/perft.h"

#include <cassert>
#include <cstring>

#include "board/board.h"
#include "board/gamerecord.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "hash/keys.h"

namespace {

// One board copy per ply, as the search keeps them.
int plyBoards[kMaxPly + 1][kBoardWords];

// Generates the legal moves of ply `ply` on plyBoards[ply].
int legalMovesAt(int ply) {
    alleZuege(plyBoards[ply], ply);
    legaleZuege(plyBoards[ply], ply);
    return zugStack[ply][kMoveCount];
}

// Makes move i of ply `ply` on plyBoards[ply + 1], recording it in the game
// record as the search does.
void makeListMove(int ply, int i) {
    const int move = zugStack[ply][i];
    const int entry = spielzugnr + ply - 2;
    spielliste[entry][kPlayedMove] = move;
    halbzugZaehlerSetzen(entry, plyBoards[ply], move);
    std::memcpy(plyBoards[ply + 1], plyBoards[ply], sizeof plyBoards[ply]);
    zugAusfuehren(plyBoards[ply + 1], move);
}

std::uint64_t countPaths(int depth, int ply) {
    const int n = legalMovesAt(ply);
    if (depth == 1) return static_cast<std::uint64_t>(n);
    std::uint64_t total = 0;
    for (int i = 1; i <= n; ++i) {
        const std::uint64_t key = hashkey, check = hashbd;
        makeListMove(ply, i);
        total += countPaths(depth - 1, ply + 1);
        hashkey = key;
        hashbd = check;
    }
    return total;
}

bool walkKeys(int depth, int ply, int* path) {
    const int n = legalMovesAt(ply);
    for (int i = 1; i <= n; ++i) {
        const std::uint64_t key = hashkey, check = hashbd;
        path[ply - 1] = zugStack[ply][i];
        path[ply] = 0;
        makeListMove(ply, i);
        std::uint64_t freshKey, freshCheck;
        schluesselBerechnen(plyBoards[ply + 1], &freshKey, &freshCheck);
        if (freshKey != hashkey || freshCheck != hashbd) return false;
        if (depth > 1 && !walkKeys(depth - 1, ply + 1, path)) return false;
        hashkey = key;
        hashbd = check;
    }
    return true;
}

}  // namespace

std::uint64_t perft(const int* board, int depth, int ply) {
    assert(depth >= 1 && ply >= 1 && ply + depth <= kMaxPly);
    std::memcpy(plyBoards[ply], board, sizeof plyBoards[ply]);
    return countPaths(depth, ply);
}

std::uint64_t perftDivide(const int* board, int depth, void (*visit)(int, std::uint64_t, void*), void* context) {
    assert(depth >= 1 && depth < kMaxPly - 1);
    std::memcpy(plyBoards[1], board, sizeof plyBoards[1]);
    const int n = legalMovesAt(1);
    // The root list is regenerated below by the deeper plies only from ply 2
    // on, so it stays valid while its moves are walked.
    std::uint64_t total = 0;
    for (int i = 1; i <= n; ++i) {
        const int move = zugStack[1][i];
        std::uint64_t count = 1;
        if (depth > 1) {
            const std::uint64_t key = hashkey, check = hashbd;
            makeListMove(1, i);
            count = countPaths(depth - 1, 2);
            hashkey = key;
            hashbd = check;
        }
        visit(move, count, context);
        total += count;
    }
    return total;
}

bool keysAgreeAlongPaths(const int* board, int depth, int* failingPath) {
    assert(depth >= 1 && depth < kMaxPly - 1);
    std::memcpy(plyBoards[1], board, sizeof plyBoards[1]);
    const std::uint64_t key = hashkey, check = hashbd;
    const bool ok = walkKeys(depth, 1, failingPath);
    if (ok) {
        hashkey = key;
        hashbd = check;
    }
    return ok;
}
