// Setting up positions: EPD lines and files, position files, both board editors.
#pragma once

#include <cstddef>

// Size of a position file: board words 0..122 and word 194.
constexpr int kPositionFileBytes = 496;

// Why a set-up was refused: one line in code page 437 for the message row.
struct Refusal {
    char text[128] = "";
};

// The reason `board` is no position the program can play from, or null. It
// must have border squares off-board, piece codes -9..9 on the squares,
// the unmoved pawn code only on a pawn's start rank, exactly one king of
// each colour on the square its king-square word names, side to move 1 or
// -1, and the side not to move not in check.
const char* positionError(const int* board);

// True when positionError finds nothing.
bool isValidPosition(const int* board);

// Sets up `board` from an EPD line and copies the rest of the line after the
// side to move into rest[restSize]. A malformed line (a rank of more or fewer
// than eight files, a line ending inside or right after the placement) or a
// position that positionError refuses is refused: false, board unchanged,
// and the reason in `reason` when given.
bool epdLesen(int* board, const char* line, char* rest, std::size_t restSize, Refusal* reason = nullptr);

// Reads a file name of at most size - 1 characters into name[size] (size
// below kMaxLine). A longer name is refused, never cut to another name:
// a message on the message row and false.
constexpr int kMaxLine = 1024;
bool readFileName(char* name, int size);

// The file name as a message shows it: at most 28 characters, a longer name
// cut in the middle, so that its start and its end stay readable. The text
// lives until the next call.
const char* shortFileName(const char* name);

// The step that ends every set-up: a new game at half-move 1 outside the book
// with the position in entry 0 and the ply-1 moves generated.
void newPositionStep(int* board);
// newPositionStep without the new game's reset, for a position whose set-up
// has just reset the game (epdLesen does).
void positionStepAfterReset(int* board);

// Puts the double step that led to `board`, which entry 0 holds, before it in
// the game record, as a FEN's en-passant field implies one: entry 0 keeps the
// double step (and no repetition key: no position of the game), entry 1 the
// position with no move played yet; spielzugnr becomes 2.
void startBehindDoubleStep(const int* board, int doubleStep);

// Sets up the position of `fen` as the start of a new game outside the book:
// entry 1 holds it, behind an entry with the double step that its en-passant
// field implies and its half-move clock, where the move generator and the
// fifty-move rule look for them; spielzugnr becomes 2. A malformed FEN or an
// unplayable position is refused: false, nothing changed, and the reason in
// *error.
bool setUpFenPosition(int* board, const char* fen, const char** error);

// "loadepd": asks for a file and a position number and sets the position up.
void loadEpdFile(int* board);

// "save": asks for a file name and writes the position file.
void savePosition(const int* board);

// "load": asks for a file name and installs the position file if it is valid.
void loadPositionFile(int* board);

// Reads a position file into `board` when it has exactly the right size and
// holds a valid position; false otherwise, board unchanged, and the reason
// in `reason` when given.
bool readPositionFile(const char* name, int* board, Refusal* reason = nullptr);

// The console editor ("edit" in the console dialogue), ending with the new-position step.
void consoleEditor(int* board);

// The side-to-move question after the console editor; brings the ply-1 moves,
// entry 0 and the reference score into line with the answer.
void askSideToMove(int* board);

// The XBoard edit mode ("edit" in XBoard mode), ending with the new-position step.
void xboardEditor(int* board);
