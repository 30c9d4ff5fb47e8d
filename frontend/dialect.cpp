// The dialect's output, chosen once, and the routines that pass to it.
#include "frontend/dialect.h"

#include "frontend/report.h"
#include "frontend/xboard.h"

namespace {

// XBoard's output until another dialect is chosen.
constexpr DialectOutput kXBoardOutput{xboardThinkingLine, rememberRootMoveNumber, kibitzGreeting};
const DialectOutput* chosen = &kXBoardOutput;

}  // namespace

void chooseDialectOutput(const DialectOutput& output) { chosen = &output; }

void denkZeile(int depth, int score) {
    if (thinkingLinesOff) return;
    chosen->thinkingLine(depth, score);
}

void rootMoveStarted(int number, int move) { chosen->rootMoveBegun(number, move); }

void greetNewGame() { chosen->newGameGreeting(); }
