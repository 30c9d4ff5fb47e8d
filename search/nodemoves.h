// Steps shared by the alpha-beta and quiescence nodes: making a move on the
// node's board copy with its per-ply flags, recording it in the game record,
// and the principal-variation row.
#pragma once

#include <cassert>
#include <cstdint>

#include "board/attacks.h"
#include "board/movegen.h"
#include "hash/keys.h"

// What a node knows about its own king when it makes its moves: nothing (the
// child then tests its capturable king in full), that its list holds legal
// moves only (the legality filter ran), or that it is not in check.
enum class OwnKing : int { kUnknown = 0, kListLegal = 1, kNotInCheck = 2 };

// What the node that made the move of a ply knows about the mover's king,
// for the position with repetition key `key`: `state` is kKingStateUnknown
// (the child tests in full), kKingStateSafe, or the move itself when its
// maker was not in check (the child then tests only what the move changed).
// The key ties the answer to the position it describes, so that a node
// entered without its parent making the move (the root, a re-search of the
// node itself, a direct call) never reads a stale answer.
constexpr int kKingStateUnknown = static_cast<int>(OwnKing::kUnknown);
constexpr int kKingStateSafe = static_cast<int>(OwnKing::kListLegal);
struct MoverKingState {
    std::uint64_t key;
    int state;
};
extern thread_local constinit MoverKingState moverKingState[kMaxPly];

// How a node's board copy is to be filled: whole, or only in the words a move
// can change, when the copy already holds the same node's board from an
// earlier move (a search below it leaves the others as they were).
enum class BoardCopy { kFresh, kPrimed };

// Copies the node's `board` into `copy` as `kind` says.
void copyNodeBoard(const int* board, int* copy, BoardCopy kind);

// Makes move `m` (order score `orderScore`) of the node at `ply` on `copy`
// and sets the per-ply flags of the move; returns whether it gives check.
// The check is found from the move's own lines, which is exact because a
// node returns before making moves when the side not to move is in check.
// `ownKing` tells what the node knows of its own king, recorded for the child
// in moverKingState[ply].
// The child's evaluation-cache entry is prefetched as soon as its key is
// known, and its table slots when `childProbesTable` says the child probes.
bool makeNodeMove(const int* board, int* copy, int ply, int m, int orderScore, OwnKing ownKing,
                  BoardCopy kind = BoardCopy::kFresh, bool childProbesTable = false);

// makeNodeMove for a move that is not searched when it gives no check: when
// it gives none, sets the keys and the per-ply flags as makeNodeMove would,
// leaves the copy alone and returns true; otherwise (or for a king move)
// changes nothing and returns false, and the move is to be made.
bool makeQuietNodeMoveWithoutCopy(const int* board, int ply, int m, int orderScore, OwnKing ownKing);

// Writes the move into the game record: entry n = spielzugnr + ply - 2 gets it
// with its half-move counter, entry n + 1 move 0 and the repetition key hashbd.
void recordNodeMove(const int* board, int ply, int m);

// The node has no line.
void clearLine(int ply);
// The line of a node: `move`, then the child's line up to its terminating 0.
void setLine(int ply, int move);
// A one-move line from a table hit (no room behind it at the deepest ply).
void setTableLine(int ply, int move);

// The number of moves at the head of `line` (at most `count`, fewer at a 0)
// that are legal one after the other from `board`, the position that
// `lastMove` (0: none known) led to. A line from the table joins moves found
// in other positions (the keys know neither en passant nor castling rights),
// so every printer shows only this head. Called from inside the search: it
// works on a board of its own and leaves the position keys, the move lists
// and the game record as they were.
int legalLineLength(const int* board, int lastMove, const int* line, int count);

// legalLineLength from `brett`, the position the game record's last move led to.
int legalLineLengthHere(const int* line, int count);
// legalLineLengthHere of the root's line HVar[1][1..].
int legalRootLineLength();

// Cuts the root's line HVar[1] after its legal head (legalLineLength): a
// table entry written by another thread, or one of a transposed position,
// may have put a move of another position there. A root move that is not
// legal here leaves no line at all.
void keepLegalRootLine(const int* board);

// True when the side that just moved left its king capturable.
bool sideNotToMoveInCheck(int* board);

// Records that the position now on the board at `ply` + 1 (key hashbd) was
// reached by a null move: the passing side was not in check, and its king
// stays where it was.
inline void noteNullMoveKingSafe(int ply) { moverKingState[ply] = {hashbd, kKingStateSafe}; }

// sideNotToMoveInCheck for the node at `ply` (ply >= 1), answered from what
// its parent learned when it made the move where that is known.
inline bool moverKingCapturable(int* board, int ply) {
    const MoverKingState& s = moverKingState[ply - 1];
    if (s.key != hashbd || s.state == kKingStateUnknown) return sideNotToMoveInCheck(board);
    const bool capturable = s.state != kKingStateSafe && koenigNachZugAngegriffen(board, s.state) != 0;
    assert(capturable == sideNotToMoveInCheck(board));
    return capturable;
}

// The score of a node that the game record declares drawn (fifty moves
// without pawn move or capture, or a repetition): 0, or the mated score when
// the move that completed the fifty moves mated, for a mate stands over the
// fifty-move rule. `inCheck`: the side to move at `ply` is in check.
int gameRecordDrawScore(int* board, int ply, bool inCheck);
