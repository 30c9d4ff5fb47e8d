// The command loop of both dialects.
#pragma once

// Room for "setboard" and the longest FEN; other lines count up to 79 characters.
constexpr int kSetboardLine = 256;

// Reads lines until one holds a legal move, which it records and plays, or
// until "go"/"zieh" has made the computer move.
void befehlsSchleife();

// The computer's move (computerZug); in the XBoard dialect the search reads
// the input meanwhile: "?" plays the best move found so far at once, and a
// line that ends the game or changes its position ends the search without a
// move. The lines read are carried out by the command loop afterwards. Not
// when standard input is a file: a script's lines all wait from the start.
void computerMoveReadingInput();

// Plays the opponent's legal move `move` (promoting to `piece`) from the
// current position: the log, the game record, the opening line.
void gegnerZugSpielen(int move, int piece);

// The move code that a line names: its first four characters upper-cased and
// cut to seven bits (zero bytes past the end of a short line).
int zugCodeAusZeile(const char* line);

// The king's move of the castling that a line names for `side` (1 White,
// -1 Black): o-o for the short, o-o-o for the long castling, written with
// the letter o, O or the digit 0, optionally followed by + or # and blanks;
// 0 for any other line.
int rochadeAusZeile(const char* line, int side);

// The piece that the promotion letter of a move line asks for: the fifth
// character n, b or r (either case) gives a knight, bishop or rook; q, any
// other character or none a queen.
int umwandlungsFigurAusZeile(const char* line);

// The legal move of the current position that a line names (coordinates or
// a castling word), or 0.
int zugAusZeile(const char* line);

// Runs `line` when it is one of the commands that change the position
// without a move: new, the take-back and forward commands, edit, setboard.
// True when it was one.
bool stellungsBefehlAusfuehren(char* line);
