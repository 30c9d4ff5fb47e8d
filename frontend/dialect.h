// The output that differs between the two protocol dialects, chosen once when
// the dialect is: XBoard's (which the console shares) from the start, UCI's
// once the first line has asked for it. The search's thinking lines and
// root-move progress (denkZeile, rootMoveStarted in frontend/report.h) and
// the greeting of a new game go through it.
#pragma once

struct DialectOutput {
    // The thinking line of an iteration or a new best move.
    void (*thinkingLine)(int depth, int score);
    // The search begins root move `move`, number `number` of the root list.
    void (*rootMoveBegun)(int number, int move);
    // The greeting after a new game has been set up.
    void (*newGameGreeting)();
};

// Makes `output` the dialect's output for the rest of the run.
void chooseDialectOutput(const DialectOutput& output);

// The greeting of the chosen dialect after a new game.
void greetNewGame();
