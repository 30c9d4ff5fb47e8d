// Coordinate notation of move codes: e2e4, castling as the king's move.
#pragma once

// Writes `move` as four characters and a terminating NUL into out[5];
// move 0 is written as four blanks.
void zugNotation(int move, char* out);

// Reads a move in coordinate notation from the first four characters of
// `text`; returns the move code, or 0 when they name no two squares a1..h8.
int zugAusNotation(const char* text);
