// Moves as a line of input writes them: coordinates ("e2e4", "e7e8n") or a
// castling word ("o-o", "0-0-0").
#pragma once

// The move code that a line names: its first four characters upper-cased and
// cut to seven bits (zero bytes past the end of a short line).
int moveCodeFromLine(const char* line);

// The king's move of the castling that a line names for `side` (1 White,
// -1 Black): o-o for the short, o-o-o for the long castling, written with
// the letter o, O or the digit 0, optionally followed by + or # and blanks;
// 0 for any other line.
int castlingFromLine(const char* line, int side);

// The piece that the promotion letter of a move line asks for: the fifth
// character n, b or r (either case) gives a knight, bishop or rook; q, any
// other character or none a queen.
int promotionPieceFromLine(const char* line);

// The legal move of the current position that a line names (coordinates or
// a castling word), or 0. Leaves the legal moves of brett at ply 1.
int moveFromLine(const char* line);
