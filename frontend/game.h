// The game: who plays what, the opening line, new game and reset, restoring
// a stored position, and the game-end test.
#pragma once

// 1 when the computer plays White, 0 when it plays Black.
extern int computerSpieltWeiss;
// 1: the computer makes no moves.
extern int bForceMode;
// 1 while the game is still in its opening line.
extern int eroeffnung;
// Index of the next half-move in eroeffnungszuege.
extern int eroeffnungszugnr;
constexpr int kOpeningLineMoves = 41;
extern int eroeffnungszuege[kOpeningLineMoves];

// The reference score of the next search: depth 0 and the static value of `board`.
void setReferenceScore(int* board);

// With learning on, loads the learning file into the table; the log tells
// how many records were skipped as implausible.
void loadLearnFileIfOn();

// Resets the game record and the search state for the position on `board`.
void spielZuruecksetzen(int* board);

// Starts a new game from the initial position.
void neuesSpiel(int* board);

// Installs the position of game-record entry spielzugnr on `board`.
void stellungZurueckholen(int* board);

// The game-end test after a half-move: in XBoard mode the draw and
// resignation lines; at the console mate, stalemate and the draws on the
// message row.
void spielendePruefen();

// True when the game-end test after the last half-move claimed the end of
// the game (a draw or a resignation) and the position has stayed as it was
// since: the next half-move of that game would be played in an ended game.
bool gameEndClaimedBefore();

// Plays the opponent's legal move `move` (promoting to `piece`) from the
// current position: the log, the game record, the opening line, and the
// console's board.
void playOpponentMove(int move, int piece);

// The per-move bookkeeping after every half-move: the table cleared between
// moves when asked (never while pondering), the opening line's move counted.
void afterHalfMove();

// Tells the user that the game record is full and no further half-move can
// be played (XBoard mode: a tellusererror line the GUI shows).
void reportGameRecordFull();
