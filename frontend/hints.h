// What a GUI asks about the position while the user is to move: the hint
// and the book moves.
#pragma once

// Remembers the reply that the last search expects to its move; called when
// the user's half-move begins, before a ponder search replaces that line.
void rememberExpectedReply();

// "hint": "Hint: " and a move for the side to move: the reply the last search
// expected when this is the position it expected it in, else a book move,
// else the move of a short search (which writes no thinking lines). Nothing
// without a legal move.
void giveHint();

// "bk": the book moves of the current position with their weights and
// shares, highest weight first, each on a line that begins with a tab, then
// an empty line.
void showBookMoves();
