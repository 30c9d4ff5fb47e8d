// Setting up a position from a FEN string, for the developer tool and tests.
#pragma once

// Parses `fen` into `board` (squares, king words, side to move, material and
// pawn file tables). Kings and rooks that keep a castling right get their
// unmoved codes, every other king and rook the moved code; pawns on their
// start rank get the unmoved code. *doubleStep receives the double-step move
// that the en-passant field implies, or 0. Returns false and points *error at
// a message when the FEN is malformed or not a playable position.
bool fenLesen(const char* fen, int* board, int* doubleStep, const char** error);

// Installs `board` as the current position of a search: the game record gets
// the double step (or 0) as the previous move, so the en passant rule of the
// generator applies, and the keys are computed from scratch.
void installPosition(int* board, int doubleStep);
