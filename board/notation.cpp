// Coordinate notation.
#include "board/notation.h"

#include "board/board.h"

// Converts move codes to text and back, one decimal digit per character, without asking whether
// the move is legal.
void zugNotation(int move, char* out) {
    if (move == 0) {
        out[0] = out[1] = out[2] = out[3] = ' ';
    } else {
        // Files count from 2, so 2 + 95 gives 'a': 6264 becomes e2e4.
        out[0] = static_cast<char>(move / 1000 + 95);
        out[1] = static_cast<char>((move % 1000) / 100 + 48);
        out[2] = static_cast<char>((move % 100) / 10 + 95);
        out[3] = static_cast<char>(move % 10 + 48);
    }
    out[4] = '\0';
}

int zugAusNotation(const char* text) {
    int squares[2];
    for (int i = 0; i < 2; ++i) {
        const char file = text[2 * i];
        // Characters are checked in order, so a short string returns 0 at its NUL before anything
        // beyond is read.
        if (file < 'a' || file > 'h') return 0;
        const char rank = text[2 * i + 1];
        if (rank < '1' || rank > '8') return 0;
        squares[i] = squareOf(file - 'a' + 2, rank - '0');
    }
    return moveOf(squares[0], squares[1]);
}
