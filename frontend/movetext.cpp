// Reading a move from a line of input.
#include "frontend/movetext.h"

#include "board/board.h"
#include "board/movegen.h"

int moveCodeFromLine(const char* line) {
    int c[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && line[i] != '\0'; ++i) {
        int ch = static_cast<unsigned char>(line[i]);
        if (ch >= 'a' && ch <= 'z') ch -= 'a' - 'A';
        c[i] = ch & 0x7F;
    }
    return c[0] * 1000 + c[1] * 100 + c[2] * 10 + c[3] - 68478;
}

namespace {

bool isCastlingLetter(char c) { return c == 'o' || c == 'O' || c == '0'; }

}  // namespace

int castlingFromLine(const char* line, int side) {
    // Two or three castling letters joined by dashes.
    int letters = 0;
    const char* p = line;
    while (isCastlingLetter(*p)) {
        ++letters;
        ++p;
        if (*p != '-' || !isCastlingLetter(p[1])) break;
        ++p;
    }
    if (letters < 2 || letters > 3) return 0;
    if (*p == '+' || *p == '#') ++p;
    while (*p == ' ') ++p;
    if (*p != '\0') return 0;
    if (letters == 2) return side == kWhite ? kWhiteShortCastle : kBlackShortCastle;
    return side == kWhite ? kWhiteLongCastle : kBlackLongCastle;
}

int promotionPieceFromLine(const char* line) {
    for (int i = 0; i < 4; ++i)
        if (line[i] == '\0') return kQueen;
    switch (line[4]) {
        case 'n': case 'N': return kKnight;
        case 'b': case 'B': return kBishop;
        case 'r': case 'R': return kRook;
        default: return kQueen;
    }
}

int moveFromLine(const char* line) {
    const int castling = castlingFromLine(line, brett[kSideToMove]);
    const int code = castling != 0 ? castling : moveCodeFromLine(line);
    // Every move joins two squares of the board: a line whose code does not
    // is no move, whatever the position, and needs no move list.
    if (!isOnBoardSquare(moveFrom(code)) || !isOnBoardSquare(moveTo(code))) return 0;
    alleZuege(brett, 1);
    legaleZuege(brett, 1);
    for (int i = 1; i <= zugStack[1][kMoveCount]; ++i)
        if (zugStack[1][i] == code) return code;
    return 0;
}
