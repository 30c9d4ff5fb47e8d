// Where the opening book is found: the working directory (where chess.ini
// is read) first, then the data directory of an installed program.
#pragma once

// Chooses the book that the computer's move reads: "schach.bin" in the
// working directory, else schach.bin in the installed data directory (the
// environment variable MORVIK_DATA, when set, names that directory); false
// when neither can be read (the game is then played without a book).
bool chooseBookFile();

// The installed data directory that is looked in, for messages and the usage.
const char* dataDirectory();

// The comment lines an XBoard interface ignores and a person at a terminal
// reads first: what to type, and that there is no book when there is none.
void writeXBoardStartHints(bool bookFound);

// "Kein Eröffnungsbuch ..." on the console's message row.
void reportMissingBook();
