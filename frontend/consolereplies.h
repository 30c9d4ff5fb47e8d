// What the console dialogue answers: why a line was no move, the command
// help and the check announcement. Only the console dialogue calls these;
// XBoard mode answers in its own protocol.
#pragma once

// The reason a line of the console dialogue that is neither a command nor a
// legal move did nothing, on the message row: "hilfe", "help" and "?" show
// the command help instead; an empty line gets no answer.
void answerConsoleLine(const char* line);

// The reason the move line `line` is no legal move on `board` (code page
// 437, without the move itself), or null when the line does not look like a
// move at all. The ply-1 move list is generated again.
const char* moveRefusalReason(int* board, const char* line);

// True for the words that ask for the command help.
bool isHelpWord(const char* line);

// The command help on the whole screen; waits for one line, then redraws
// the board.
void showHelp();

// "Schach!" on the message row when the side to move on the board is in
// check and no other message stands there.
void announceCheck();
