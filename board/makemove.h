// Making a move on a board record with incremental update of every derived
// word and of the two position keys. There is no unmake: callers copy.
#pragma once

// Makes `move` (pseudo-legal for the side to move) on `board`.
void zugAusfuehren(int* board, int move);

// Makes `move` as zugAusfuehren does, except that a pawn reaching the last
// rank becomes `piece` (kKnight, kBishop, kRook or kQueen) instead of the
// queen: the opponent's under-promotion. The program itself, and its search,
// promote to a queen only.
void unterverwandlungAusfuehren(int* board, int move, int piece);
