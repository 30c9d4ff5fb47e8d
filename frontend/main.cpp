// The program's entry point.
#include "board/board.h"
#include "frontend/startup.h"

int main() {
    startInitialisierung(brett);
    // The board self-test: a border square must hold the off-board value.
    if (brett[12] != kOffBoard) return 1;
    return 0;
}
