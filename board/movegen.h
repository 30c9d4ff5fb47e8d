// Move lists of plies 0..50 and the move generators that fill them.
#pragma once

#include "board/board.h"

constexpr int kMoveListInts = 601;
// A move list holds moves in ints 1..count; room for 199 moves.
constexpr int kMaxMoves = 199;

// Int offsets inside one move-list record.
enum MoveListInt : int {
    kMoveValues = 200,  // 200 + j: search value of move j (written by the search)
    kMoveOrder = 400,   // 400 + j: order score of move j (written by the generators)
    kMoveCount = 600,
};

// Order score added to a pawn move that reaches the last rank.
constexpr int kPromotionBonus = 800;

extern thread_local constinit int zugStack[kMaxPly][kMoveListInts];

// Full generation of all pseudo-legal moves into record `ply`.
void alleZuege(int* board, int ply);

// Captures and promotions into record `ply`; with nurGute non-zero captures
// that the exchange evaluator scores below 0 are left out.
void schlagzuege(int* board, int ply, int nurGute);

// Adds the move F-T of full generation when T is empty or an enemy piece;
// returns the target's code times the side to move.
int zugEintragen(int* board, int F, int T, int ply);

// Adds the capture F-T when T holds an enemy piece; returns as zugEintragen.
int schlagzugEintragen(int* board, int F, int T, int nurGute, int ply);

// True when `move` is legal for the side to move on `board`, the position
// that `lastMove` (0: none known) led to, which decides en passant. Uses a
// list of its own: the per-ply records stay as they are. `board` is restored.
bool isLegalMove(int* board, int move, int lastMove);

// 1 when the move F-T leaves the mover's king unattacked (board restored).
int zugLegal(int* board, int F, int T);

// Removes from record `ply` every move that leaves the own king in check.
void legaleZuege(int* board, int ply);
