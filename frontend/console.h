// The ANSI console screen: cursor and colour routines, the board drawing and
// the character set. Console text is kept in code page 437; in the console
// dialogue on a UTF-8 terminal it is translated on output.
#pragma once

#include <cstddef>

// writeFormatted, setColours, textAn, brettZeichnen and showScore, which
// the search calls too.
#include "frontend/report.h"

// 1 when the console dialogue writes UTF-8 instead of code page 437.
extern int bUtf8Console;

// True when the first set one of LC_ALL, LC_CTYPE and LANG names UTF-8.
bool localeNamesUtf8(const char* lcAll, const char* lcCtype, const char* lang);

// Sets bUtf8Console from the environment.
void chooseCharacterSet();

// Writes code page 437 text to standard output in the console's character set.
void writeText(const char* text);

// Translates the UTF-8 forms of the code page 437 letters and box characters
// in `line` to their code page 437 bytes, in place.
void inputToCp437(char* line);

// Translates code page 437 text to UTF-8 into out[outSize] (always terminated).
void cp437ToUtf8(const char* text, char* out, std::size_t outSize);

void clearScreen();
void clearToEndOfLine();
// Column and row count from 1.
void setCursor(int column, int row);

// Writes a one-line message (code page 437) on the message row, row 21, and
// flushes standard output. It stands until clearMessage.
void showMessage(const char* text);
// Formatted showMessage.
void showMessageFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Clears the message row when a message stands there; the input routines call
// it once the player has answered, so a message is seen until the next line.
void clearMessage();
// True while a message stands on the message row.
bool messageShown();

// The console screen drawn afresh: cleared, then the board of the current
// position; every row of an earlier position or game is gone.
void redrawConsole(const int* board);

// Columns of the terminal on standard output (80 when it is no terminal or
// does not say).
int terminalColumns();

// Leaves the terminal as the program found it: default colours, the cursor
// on a new line below the picture.
void restoreTerminal();
