// The computer's move, pondering, and the search settings they use.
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

// Finds, announces, makes and records the computer's move for the side to move.
void computerZug();

// Thinks on the opponent's time before the command loop reads input.
void ponder();
