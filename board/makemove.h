// Making a move on a board record with incremental update of every derived
// word and of the two position keys. There is no unmake: callers copy.
#pragma once

// Makes `move` (pseudo-legal for the side to move) on `board`.
void zugAusfuehren(int* board, int move);
