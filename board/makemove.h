// Making a move on a board record with incremental update of every derived
// word and of the two position keys. There is no unmake: callers copy.
#pragma once

// Makes `move` (pseudo-legal for the side to move) on `board`.
void zugAusfuehren(int* board, int move);

// Makes `move` as zugAusfuehren does, except that a pawn reaching the last
// rank becomes `piece` (kKnight, kBishop, kRook or kQueen) instead of the
// queen: the opponent's under-promotion. The program itself, and its search,
// promote to a queen only.
void makeUnderpromotion(int* board, int move, int piece);

// The key part of zugAusfuehren alone, for a move of a piece other than the
// king: hashkey and hashbd change as making `move` on `board` would change
// them; the board stays. Returns the code the move puts on its target square.
int zugSchluesselAusfuehren(const int* board, int move);
