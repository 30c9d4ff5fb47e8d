// The command loop of both dialects.
#pragma once

// Reads lines until one holds a legal move, which it records and plays, or
// until "go"/"zieh" has made the computer move.
void befehlsSchleife();

// The computer's move (computerZug); in the XBoard dialect the search reads
// the input meanwhile: "?" plays the best move found so far at once, and a
// line that ends the game or changes its position ends the search without a
// move. The lines read are carried out by the command loop afterwards. Not
// when standard input is a file: a script's lines all wait from the start.
void computerMoveReadingInput();
