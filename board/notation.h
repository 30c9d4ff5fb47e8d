// Coordinate notation of move codes: e2e4, castling as the king's move.
#pragma once

// Writes `move` as four characters and a terminating NUL into out[5];
// move 0 is written as four blanks.
void zugNotation(int move, char* out);

// Writes `move` into out[6] as the UCI dialect names it on `squares` (board
// words 0..119 of the position before the move): four characters, and the
// letter "q" only when a pawn moves to the last rank. Then moves the piece on
// `squares`, a promoted pawn as the queen it becomes, so that the name of a
// later move of it carries no letter. Only the piece a move starts from
// decides its name: castling's rook and a pawn taken en passant are left
// where they stood (no later move starts from a square they leave wrong).
// Walking a line move by move on one copy of the board names every move right.
void zugNotationAufFeldern(int move, int* squares, char* out);

// Reads a move in coordinate notation from the first four characters of
// `text`; returns the move code, or 0 when they name no two squares a1..h8.
int zugAusNotation(const char* text);
