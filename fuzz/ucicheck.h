// What the UCI targets demand of the program, checked as the session runs:
// the lines it takes (through the harness's line observer), what it writes
// (through the output capture) and the position each search starts from.
//
// The checker keeps the position the interface last sent, worked out by the
// reference generator from the "position" lines themselves (the engine's FEN
// reader only judges which FENs are refused), and demands:
//  - after a "position" line the engine's board is that position, or the
//    one before for a line it refuses as a whole;
//  - every search starts from the position last sent;
//  - every "go" gets exactly one "bestmove", and no "bestmove" comes without
//    one; a line read while a search runs that needs the search to end is
//    carried out after its "bestmove" (one such line at a time);
//  - the best move, the ponder move after it and every move of every
//    principal variation are legal in turn, "0000" only where there is no
//    legal move (or, without searches, always);
//  - every "isready" is answered by "readyok" before the next line is read;
//  - nothing is written once "quit" has been read.
#pragma once

#include <string>

namespace fuzz::uci {

// Starts a session check; `searches` is false for the target whose computer
// plays no move (every best move is then "0000").
void begin(bool searches);

// Called by the targets' computer-move wrapper when a search starts.
void searchStarts();

// Called when the program has ended (at the end of input or by "quit").
void end();

// The program's input lines as the target hands them over: "setoption"
// lines for the options "Hash" and "HASH_SIZE" are dropped unless they keep
// the start-up's table (each would cost an allocation and the harness
// another to restore the table), the rest stay as they are.
std::string programInput(const std::string& raw);

}  // namespace fuzz::uci
