// XBoard analysis mode: an endless search of the position the GUI shows,
// which follows the moves, take-backs and set-ups it sends and never plays a
// move of its own.
#pragma once

// "analyze": searches the current position with thinking lines until
// "exit" (or "quit"). While it runs, "." is answered with the status line,
// "ping" and "hint" at once, "bk" after a pause of the search; moves, "undo",
// "remove", "new", "setboard" and "edit" change the position and the search
// starts again on the new one. `positionCommand` carries out a line when
// it is one of the command loop's commands that change the position
// without a move, and says whether it was.
using PositionCommand = bool (*)(char* line);
void analysisMode(PositionCommand positionCommand);
