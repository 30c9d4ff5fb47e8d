// Coordinate notation.
#include "board/notation.h"

#include "board/board.h"

void zugNotation(int move, char* out) {
    if (move == 0) {
        out[0] = out[1] = out[2] = out[3] = ' ';
    } else {
        // Files are digits 2 to 9, so adding 95 gives 'a' to 'h': move 6264 splits into 6, 2, 6, 4
        // and becomes e2e4.
        out[0] = static_cast<char>(move / 1000 + 95);
        out[1] = static_cast<char>((move % 1000) / 100 + 48);
        out[2] = static_cast<char>((move % 100) / 10 + 95);
        out[3] = static_cast<char>(move % 10 + 48);
    }
    out[4] = '\0';
}

void zugNotationAufFeldern(int move, int* squares, char* out) {
    zugNotation(move, out);
    // Set ahead of the early return; it ends the text when out[4] becomes the letter.
    out[5] = '\0';
    if (move == 0) return;
    const int from = move / 100, to = move % 100;
    const int piece = squares[from];
    const int kind = piece < 0 ? -piece : piece;
    // Both pawn codes count, since a pawn moved on `squares` keeps its unmoved code.
    const bool promotion = (kind == kPawn || kind == kPawnUnmoved) && (rankOf(to) == 8 || rankOf(to) == 1);
    out[4] = promotion ? 'q' : '\0';
    squares[to] = promotion ? (piece < 0 ? -kQueen : kQueen) : piece;
    squares[from] = kEmpty;
}

int zugAusNotation(const char* text) {
    int squares[2];
    for (int i = 0; i < 2; ++i) {
        const char file = text[2 * i];
        // Returning at the first bad character keeps a shorter NUL-terminated text from being read
        // past its end.
        if (file < 'a' || file > 'h') return 0;
        const char rank = text[2 * i + 1];
        if (rank < '1' || rank > '8') return 0;
        squares[i] = squareOf(file - 'a' + 2, rank - '0');
    }
    return moveOf(squares[0], squares[1]);
}
