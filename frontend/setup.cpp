// Position set-up.
#include "frontend/setup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board/attacks.h"
#include "board/board.h"
#include "board/gamerecord.h"
#include "board/invariants.h"
#include "board/movegen.h"
#include "frontend/console.h"
#include "frontend/game.h"
#include "frontend/input.h"
#include "frontend/options.h"
#include "frontend/xboard.h"
#include "hash/keys.h"

namespace {

constexpr int kFileNameBuffer = 256;

// Upper-cases a..z in the first `count` characters of `line`.
void grossSchreiben(char* line, int count) {
    for (int i = 0; i < count && line[i]; ++i)
        if (line[i] >= 'a' && line[i] <= 'z') line[i] = static_cast<char>(line[i] - 'a' + 'A');
}

// Empties the 64 squares and both king-square words.
void brettLeeren(int* board) {
    for (int s = 21; s <= 98; ++s)
        if (isOnBoardSquare(s)) board[s] = kEmpty;
    board[kBlackKingSquare] = 0;
    board[kWhiteKingSquare] = 0;
}

// The square named by a file letter and a rank digit (upper case), or 0.
int feldAus(char file, char rank) {
    if (file < 'A' || file > 'H' || rank < '1' || rank > '8') return 0;
    return rank + 10 * file - 678;
}

int& koenigsFeldWort(int* board, int colour) { return board[colour > 0 ? kWhiteKingSquare : kBlackKingSquare]; }

// Places a king of `colour` on `square` unless that colour has one; in every
// case the colour's king-square word names the square.
void koenigSetzen(int* board, int colour, int square, int code) {
    int& word = koenigsFeldWort(board, colour);
    if (word == 0) board[square] = colour * code;
    word = square;
}

// Pawn code for a pawn of `colour` on `square`: unmoved on its home rank.
int bauernCode(int colour, int square) {
    const bool home = colour > 0 ? rankOf(square) == 2 : rankOf(square) == 7;
    return colour * (home ? kPawnUnmoved : kPawn);
}

bool istKoenig(int code) { return code == kKing || code == kKingUnmoved || code == -kKing || code == -kKingUnmoved; }

// Reads the placement of an EPD line into board; returns the character after
// the blank that ends it, or null when the placement is malformed.
const char* platzierungLesen(int* board, const char* p) {
    int file = 20;
    int rank = 8;
    while (rank >= 1) {
        const char c = *p;
        if (c == '\0' || c == '\n' || c == '\r' || c == '/' || c == ' ') return nullptr;
        if (c >= '1' && c <= '8') {
            file += 10 * (c - '0');
        } else {
            const int s = file + rank;
            const int colour = (c >= 'a' && c <= 'z') ? -1 : 1;
            switch (c) {
                case 'K': case 'k': koenigSetzen(board, colour, s, kKing); break;
                case 'Q': case 'q': board[s] = colour * kQueen; break;
                case 'R': case 'r': board[s] = colour * kRook; break;
                case 'B': case 'b': board[s] = colour * kBishop; break;
                case 'N': case 'n': board[s] = colour * kKnight; break;
                case 'P': case 'p': board[s] = bauernCode(colour, s); break;
                default: break;
            }
            file += 10;
        }
        ++p;
        if (file > 100) return nullptr;
        if (file == 100) {
            if (*p != (rank == 1 ? ' ' : '/')) return nullptr;
            ++p;
            --rank;
            file = 20;
        }
    }
    return p;
}

// The prompt line at row 20 and its input at `column`.
void frageStellen(const char* text, int column, char* answer, int size) {
    textAn(1, 20, text);
    cursorSetzen(column, 20);
    eingabeLesen(answer, size);
}

}  // namespace

bool stellungGueltig(const int* board) {
    int checked[kBoardWords];
    std::memcpy(checked, board, sizeof checked);
    // The material count indexes its tables by piece code: codes come first.
    for (int s = 0; s < kSquareWords; ++s)
        if (isOnBoardSquare(s) && (checked[s] < -kQueen || checked[s] > kQueen)) return false;
    materialZaehlen(checked);
    if (!brettKonsistent(checked)) return false;
    // The king words name one king of each colour; there must be no other.
    int kings = 0;
    for (int s = 21; s <= 98; ++s)
        if (isOnBoardSquare(s) && istKoenig(board[s])) ++kings;
    if (kings != 2) return false;
    // The side not to move must not be in check: its king could be taken.
    checked[kSideToMove] = -checked[kSideToMove];
    return imSchach(checked) == 0;
}

namespace {

// stellungGueltig for the position with `side` to move.
bool gueltigMitAmZug(const int* board, int side) {
    int chosen[kBoardWords];
    std::memcpy(chosen, board, sizeof chosen);
    chosen[kSideToMove] = side;
    return stellungGueltig(chosen);
}

}  // namespace

bool epdLesen(int* board, const char* line, char* rest, std::size_t restSize) {
    int candidate[kBoardWords];
    std::memcpy(candidate, board, sizeof candidate);
    brettLeeren(candidate);
    const char* p = platzierungLesen(candidate, line);
    if (p == nullptr || *p == '\0' || *p == '\n' || *p == '\r') return false;
    candidate[kSideToMove] = (*p == 'w' || *p == 'W') ? kWhite : kBlack;
    if (!stellungGueltig(candidate)) return false;
    const char* tail = p[1] != '\0' ? p + 2 : p + 1;
    if (restSize > 0) {
        std::strncpy(rest, tail, restSize - 1);
        rest[restSize - 1] = '\0';
    }
    eroeffnung = 0;
    std::memcpy(board, candidate, sizeof candidate);
    brettZeichnen(board);
    spielZuruecksetzen(board);
    alleZuege(board, 1);
    return true;
}

void neueStellungSchritt(int* board) {
    spielZuruecksetzen(board);
    eroeffnung = 0;
    zeitzugnr = 1;
    spielzugnr = 1;
    eroeffnungszugnr = 0;
    stellungSpeichern(0, board);
    for (int e = 0; e < 2; ++e) {
        spielliste[e][kPlayedMove] = 0;
        spielliste[e][kHalfMoveClock] = 0;
    }
    alleZuege(board, 1);
}

void epdDateiLaden(int* board) {
    eroeffnung = 0;
    char name[kFileNameBuffer];
    char number[kLineBuffer];
    frageStellen("Dateiname:                ", 12, name, sizeof name);
    frageStellen("Stellung Nr.:                ", 15, number, sizeof number);
    const long n = std::strtol(number, nullptr, 10);
    std::FILE* file = std::fopen(name, "r");
    if (file == nullptr) return;
    char line[kFileNameBuffer];
    bool found = n >= 1 && dateiZeileLesen(file, line, sizeof line);
    for (long i = 0; found && i < n; ++i) found = dateiZeileLesen(file, line, sizeof line);
    std::fclose(file);
    if (!found) return;
    char rest[kFileNameBuffer];
    if (!epdLesen(board, line, rest, sizeof rest)) return;
    neueStellungSchritt(board);
    brettZeichnen(board);
}

void stellungSichern(const int* board) {
    char name[kFileNameBuffer];
    frageStellen("Dateiname:   ", 12, name, sizeof name);
    std::FILE* file = std::fopen(name, "wb");
    if (file == nullptr) return;
    std::fwrite(board, sizeof(int), kBlackKingSquare + 2, file);
    std::fwrite(&board[kSideToMove], sizeof(int), 1, file);
    std::fclose(file);
}

bool positionsDateiLesen(const char* name, int* board) {
    std::FILE* file = std::fopen(name, "rb");
    if (file == nullptr) return false;
    int words[kPositionFileBytes / sizeof(int) + 1];
    const std::size_t got = std::fread(words, 1, sizeof words, file);
    std::fclose(file);
    if (got != kPositionFileBytes) return false;
    int candidate[kBoardWords];
    std::memcpy(candidate, board, sizeof candidate);
    std::memcpy(candidate, words, (kWhiteKingSquare + 1) * sizeof(int));
    candidate[kSideToMove] = words[kWhiteKingSquare + 1];
    if (!stellungGueltig(candidate)) return false;
    std::memcpy(board, candidate, sizeof candidate);
    return true;
}

void stellungDateiLaden(int* board) {
    eroeffnung = 0;
    char name[kFileNameBuffer];
    frageStellen("Dateiname:   ", 12, name, sizeof name);
    if (!positionsDateiLesen(name, board)) return;
    spielZuruecksetzen(board);
    stellungSpeichern(0, board);
    alleZuege(board, 1);
    brettZeichnen(board);
}

void konsolenEditor(int* board) {
    eroeffnung = 0;
    for (;;) {
        char line[kLineBuffer];
        frageStellen("Eingabe:        ", 10, line, sizeof line);
        grossSchreiben(line, 4);
        if (std::strncmp(line, "LEER", 4) == 0) {
            brettLeeren(board);
        } else if (std::strncmp(line, "ENDE", 4) == 0) {
            // Leaving is refused while a side lacks its one king: nothing
            // could be searched or drawn correctly from such a position.
            // The side to move is asked for next: one of the two must do.
            if (gueltigMitAmZug(board, board[kSideToMove]) || gueltigMitAmZug(board, -board[kSideToMove])) break;
            textAn(1, 21, "Jede Seite braucht genau einen K\x94nig.");
            continue;
        } else if (const int s = std::strlen(line) >= 4 ? feldAus(line[2], line[3]) : 0; s != 0) {
            const int colour = line[0] == 'S' ? -1 : 1;
            switch (line[1]) {
                case 'B': board[s] = bauernCode(colour, s); break;
                case 'S': board[s] = colour * kKnight; break;
                case 'L': board[s] = colour * kBishop; break;
                case 'T': board[s] = colour * kRook; break;
                case 'D': board[s] = colour * kQueen; break;
                case 'K': koenigSetzen(board, colour, s, kKing); break;
                case '0':
                    if (istKoenig(board[s])) koenigsFeldWort(board, colour) = 0;
                    board[s] = kEmpty;
                    break;
                default: break;
            }
        }
        brettZeichnen(board);
    }
    textAn(1, 21, "");
    neueStellungSchritt(board);
}

void amZugFragen(int* board) {
    char line[kLineBuffer];
    char answer = 0;
    while (answer != 'W' && answer != 'S') {
        frageStellen("Ist (W)ei\xE1 oder (S)chwarz am Zug?      ", 45, line, sizeof line);
        grossSchreiben(line, 1);
        answer = line[0];
        // A side whose opponent is in check cannot be to move.
        if ((answer == 'W' || answer == 'S') && !gueltigMitAmZug(board, answer == 'W' ? kWhite : kBlack)) answer = 0;
    }
    textAn(1, 20, " ");
    board[kSideToMove] = answer == 'W' ? kWhite : kBlack;
    // The new-position step ran before the side was known: bring entry 0, the
    // reference score and the ply-1 moves into line with the answer.
    stellungSpeichern(0, board);
    referenzWertSetzen(board);
    alleZuege(board, 1);
}

void xboardEditor(int* board) {
    const int savedOpening = eroeffnung;
    eroeffnung = 0;
    std::fputs("Edit board position\n===================\n\n#   - clear board\nc   - change color\n"
               ".   - leave edit mode\n\nEnter position:\n\n",
               stdout);
    std::fflush(stdout);
    int saved[kBoardWords];
    std::memcpy(saved, board, sizeof saved);
    const std::uint64_t savedKey = hashkey, savedCheck = hashbd;
    int colour = kWhite;
    for (;;) {
        char line[kLineBuffer];
        eingabeLesen(line, sizeof line);
        grossSchreiben(line, 3);
        if (line[0] == '#') {
            brettLeeren(board);
            continue;
        }
        if (line[0] == '.') break;
        if (line[0] == 'C') {
            colour = -colour;
            continue;
        }
        const int s = std::strlen(line) >= 3 ? feldAus(line[1], line[2]) : 0;
        if (s == 0) continue;
        switch (line[0]) {
            case 'P': board[s] = bauernCode(colour, s); break;
            case 'N': board[s] = colour * kKnight; break;
            case 'B': board[s] = colour * kBishop; break;
            case 'Q': board[s] = colour * kQueen; break;
            case 'R': {
                const bool home = colour > 0 ? (s == 21 || s == 91) : (s == 28 || s == 98);
                board[s] = colour * (home ? kRookUnmoved : kRook);
                break;
            }
            case 'K': koenigSetzen(board, colour, s, s == (colour > 0 ? 61 : 68) ? kKingUnmoved : kKing); break;
            case 'X':
                if (istKoenig(board[s])) koenigsFeldWort(board, colour) = 0;
                board[s] = kEmpty;
                break;
            default: break;
        }
    }
    if (!stellungGueltig(board)) {
        // A position without one king a side is refused: the game goes on
        // from the position before the edit, and the GUI is told so, since
        // it shows the edited position otherwise.
        std::memcpy(board, saved, sizeof saved);
        hashkey = savedKey;
        hashbd = savedCheck;
        eroeffnung = savedOpening;
        alleZuege(board, 1);
        stellungAbgelehntMelden();
        return;
    }
    neueStellungSchritt(board);
}
