// The game as a PGN file: written from the game record in standard algebraic
// notation, and read back into the game record so that take-back works.
#pragma once

#include <cstddef>

// Standard algebraic notation of the legal `move` (promoting to `piece`) on
// `board`, without check marks, into out[size]. The legal moves of `board`
// must stand in the move list of `ply`.
void sanWithoutCheck(const int* board, int move, int piece, int ply, char* out, std::size_t size);

// Writes the game from entry 0 to the current position as PGN to `name`:
// the seven standard tags (SetUp and FEN as well when the game did not
// start from the initial position), the moves in SAN with check marks and
// the result ("*" while the game goes on). False with the reason in
// reason[size] when the file cannot be written.
bool writePgn(const char* name, char* reason, std::size_t size);

// Reads the first game of the PGN file `name` and makes it the current game:
// the position after its last move, with every move in the game record.
// The whole game is checked before anything changes; false with the reason
// in reason[size] (and the current game untouched) when the file is missing,
// holds no game, or a tag or move cannot be read or played.
bool loadPgn(const char* name, char* reason, std::size_t size);
