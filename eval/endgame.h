// Endgame recognisers: positions the evaluation scores on their own.
#pragma once

// Marks a pure pawn ending in exakteEndspielWertung[ply] and declines. For
// king, bishop and knight against king and for a clearly won ending against
// a weak defender marks the ply, writes the score (White's view, material
// excluded) to *value and returns true. Returns false when it declines.
bool recogniseEndgame(const int* board, int ply, int* value);

// King, bishop and knight against the bare king: drives the losing king to
// a corner of the bishop's colour.
int evalKBNK(const int* board);

// Won ending: drives the losing king to the edge and the winner's king and
// knights towards it.
int evalMopUp(const int* board);
