// XBoard analysis mode: an endless search of the position the GUI shows,
// which follows the moves, take-backs and set-ups it sends and never plays a
// move of its own.
#pragma once

// "analyze": searches the current position with thinking lines until
// "exit" (or "quit"). While it runs, "." is answered with the status line,
// "ping" and "hint" at once, "bk" after a pause of the search; moves, "undo",
// "remove", "new", "setboard" and "edit" change the position and the search
// starts again on the new one.
void analyseModus();

// The status line of the running (or last) search: "stat01: " with the time
// in hundredths of a second, the nodes, the depth, the root moves still to
// be searched in this iteration and all root moves.
void statusZeile();
