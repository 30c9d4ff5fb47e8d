// The computer's move: the book, iterative deepening with an aspiration
// window around the previous score, the announcement and the game record;
// and pondering on the opponent's time.
#pragma once

// Depth (word 0) and score (word 1) of the last search.
extern int letzteTiefeScore[2];
extern int rechentiefe;
extern int minTiefe;
extern int maxtiefeAdd;
extern int maxtiefe;
// Game value of the last computer search.
extern int wert;
// The move a ponder search assumes the opponent will play, 0 otherwise.
extern int ponderMove;
// Lines an iteration shows (1: only the line it plays), and the line being
// searched now (1 while the iteration's own runs).
extern int multiPv;
extern int multiPvLine;
// A mate in this many moves or fewer ends the deepening (0: none).
extern int mateLimit;

// Set while the computer searches (by the interface's input) when the game
// has gone on without this move: the search ends and no move is played or
// recorded. Cleared when the next move of the computer begins.
extern bool moveWithdrawn;

// Finds, announces, makes and records the computer's move for the side to move.
void computerZug();

// Thinks on the opponent's time before the command loop reads input.
void ponder();

// The steps of a search that come before the first iteration: node and
// extension counters zeroed, the move clock started, the principal variation
// reused or cleared, history tables reset.
void sucheVorbereiten();

// One iteration of depth d on brett with the aspiration window around `prev`
// (the full window at the first depth); returns the iteration's score.
int iterationSuchen(int d, int prev);

// A helper thread's iterative deepening on its copy of the root, until the
// main thread stops it. Helper `id` (1, 2, ...) starts one depth deeper when
// odd, so that half of the helpers run ahead of the main thread.
void helperDeepening(int id);

// True when the deepening goes on after an iteration of depth d with score
// `score`: a mate closer than the depth searched ends it, and so does a root
// without a legal move.
bool tiefeLohntSich(int score, int d);
