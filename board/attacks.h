// Attack and check tests on a board record.
#pragma once

// 1 when a piece of `colour` (-1 Black, anything else White) attacks `square`
// directly; the content of the square itself is ignored.
int feldAngegriffen(const int* board, int square, int colour);

// 1 when the king of the side to move stands on an attacked square.
int imSchach(const int* board);

// imSchach(after) for the board `after` that making `move` on `before` gave,
// looking only at the moved piece and the lines the move opened. It holds
// when the king of the side not to move in `before` was not attacked there,
// which every search node checks before it makes a move.
int zugGibtSchach(const int* before, const int* after, int move);

// imSchach for the side not to move on `after`, the board that making `move`
// gave, when that side's king was not attacked before the move: a king move
// is tested in full; after any other move only the lines through the squares
// it emptied can attack (a piece arriving on the target square blocks or
// captures, never attacks its own king).
int koenigNachZugAngegriffen(const int* after, int move);

// zugGibtSchach for a move of a piece other than the king, from the board
// before it alone. The same precondition holds.
int zugGibtSchachVorher(const int* before, int move);
