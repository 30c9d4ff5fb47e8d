// The main game loop: half-moves in cycles of two, without an end of its own.
#pragma once

// One half-move: the computer's move or the command loop, then the game-end
// test and the per-move bookkeeping.
void playHalfMove();

// Runs half-moves until the program ends from inside the command loop.
[[noreturn]] void mainLoop();
