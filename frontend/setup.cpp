// Position set-up.
#include "frontend/setup.h"

#include <cassert>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "board/attacks.h"
#include "board/board.h"
#include "board/fen.h"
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

// Copies a reason into `grund` when the caller wants one.
void grundSetzen(Ablehnung* grund, const char* format, ...) __attribute__((format(printf, 2, 3)));
void grundSetzen(Ablehnung* grund, const char* format, ...) {
    if (grund == nullptr) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(grund->text, sizeof grund->text, format, args);
    va_end(args);
}

// Reads the placement of an EPD line into board; returns the character after
// the blank that ends it, or null (with the reason) when it is malformed.
const char* platzierungLesen(int* board, const char* p, Ablehnung* grund) {
    int file = 20;
    int rank = 8;
    while (rank >= 1) {
        const char c = *p;
        if (c == '\0' || c == '\n' || c == '\r') {
            grundSetzen(grund, "EPD-Zeile: sie endet in Reihe %d.", rank);
            return nullptr;
        }
        if (c == '/' || c == ' ') {
            grundSetzen(grund, "EPD-Zeile: Reihe %d hat weniger als acht Felder.", rank);
            return nullptr;
        }
        if (c >= '1' && c <= '8') {
            file += 10 * (c - '0');
        } else {
            const int s = file + rank;
            const int colour = (c >= 'a' && c <= 'z') ? -1 : 1;
            switch (c) {
                case 'K': case 'k':
                    // A second king of a colour would leave its first one
                    // without its king-square word.
                    if (koenigsFeldWort(board, colour) != 0) {
                        grundSetzen(grund, colour > 0 ? "EPD-Zeile: mehr als ein wei\xE1" "er K\x94nig."
                                                      : "EPD-Zeile: mehr als ein schwarzer K\x94nig.");
                        return nullptr;
                    }
                    koenigSetzen(board, colour, s, kKing);
                    break;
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
        const bool lineEnds = *p == '\0' || *p == '\n' || *p == '\r';
        if (file > 100 || (file == 100 && *p != (rank == 1 ? ' ' : '/') && !lineEnds)) {
            grundSetzen(grund, "EPD-Zeile: Reihe %d hat mehr als acht Felder.", rank);
            return nullptr;
        }
        if (file == 100) {
            if (lineEnds && rank == 1) {
                grundSetzen(grund, "EPD-Zeile: die Angabe, wer am Zug ist, fehlt.");
                return nullptr;
            }
            if (lineEnds) {
                grundSetzen(grund, "EPD-Zeile: sie endet in Reihe %d.", rank - 1);
                return nullptr;
            }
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
    meldungLoeschen();
}

}  // namespace

const char* shortFileName(const char* name) {
    static char shown[29];
    const std::size_t n = std::strlen(name);
    if (n <= 28) return name;
    std::snprintf(shown, sizeof shown, "%.12s...%s", name, name + n - 13);
    return shown;
}

namespace {

// A file that cannot be read, by its name.
void setUnreadable(Ablehnung* grund, const char* name) {
    grundSetzen(grund, "Die Datei %s fehlt oder kann nicht gelesen werden.", shortFileName(name));
}

// Asks for a file name as frageStellen does; false when it was refused.
bool dateinameFragen(const char* text, int column, char* name, int size) {
    textAn(1, 20, text);
    cursorSetzen(column, 20);
    return dateinameLesen(name, size);
}

}  // namespace

namespace {

// The reason the squares, king words and side-to-move word of `board` make
// no position at all, whoever is to move; null when they do.
const char* aufbauFehler(const int* board) {
    // The material count indexes its tables by piece code: codes come first.
    for (int s = 0; s < kSquareWords; ++s) {
        const bool onBoard = isOnBoardSquare(s);
        if (onBoard && (board[s] < -kQueen || board[s] > kQueen)) return "Ein Feld enth\x84lt keine Figur.";
        if (!onBoard && board[s] != kOffBoard) return "Der Brettrand ist besch\x84" "digt.";
        // The double step of an unmoved pawn from elsewhere would carry it
        // onto squares no pawn reaches, its last rank without promotion.
        if (onBoard && board[s] == kPawnUnmoved && rankOf(s) != 2)
            return "Ein unbewegter Bauer steht nicht auf Reihe 2.";
        if (onBoard && board[s] == -kPawnUnmoved && rankOf(s) != 7)
            return "Ein unbewegter Bauer steht nicht auf Reihe 7.";
    }
    int kings[2] = {0, 0};  // Black, White
    for (int s = 21; s <= 98; ++s)
        if (isOnBoardSquare(s) && istKoenig(board[s])) ++kings[board[s] > 0 ? 1 : 0];
    if (kings[0] == 0 && kings[1] == 0) return "Keine Seite hat einen K\x94nig.";
    if (kings[1] == 0) return "Wei\xE1 hat keinen K\x94nig.";
    if (kings[0] == 0) return "Schwarz hat keinen K\x94nig.";
    if (kings[1] > 1) return "Wei\xE1 hat mehr als einen K\x94nig.";
    if (kings[0] > 1) return "Schwarz hat mehr als einen K\x94nig.";
    for (const int word : {kWhiteKingSquare, kBlackKingSquare}) {
        const int square = board[word];
        if (!isOnBoardSquare(square) || !istKoenig(board[square]) || (board[square] > 0) != (word == kWhiteKingSquare))
            return "Das K\x94nigsfeld passt nicht zum Brett.";
    }
    if (board[kSideToMove] != kWhite && board[kSideToMove] != kBlack) return "Unklar, wer am Zug ist.";
    int checked[kBoardWords];
    std::memcpy(checked, board, sizeof checked);
    materialZaehlen(checked);
    if (!brettKonsistent(checked)) return "Die Stellung ist fehlerhaft.";
    return nullptr;
}

}  // namespace

const char* stellungsFehler(const int* board) {
    if (const char* fehler = aufbauFehler(board)) return fehler;
    // The side not to move must not be in check: its king could be taken.
    int other[kBoardWords];
    std::memcpy(other, board, sizeof other);
    other[kSideToMove] = -board[kSideToMove];
    if (imSchach(other) == 0) return nullptr;
    return board[kSideToMove] == kWhite ? "Schwarz steht im Schach, aber Wei\xE1 ist am Zug."
                                        : "Wei\xE1 steht im Schach, aber Schwarz ist am Zug.";
}

bool stellungGueltig(const int* board) { return stellungsFehler(board) == nullptr; }

bool dateinameLesen(char* name, int size) {
    assert(size >= 2 && size < kMaxZeile);
    // One character more than the name may have shows a name that is too long.
    char line[kMaxZeile];
    eingabeLesen(line, size + 1);
    meldungLoeschen();
    if (static_cast<int>(std::strlen(line)) >= size) {
        meldungFormat("Dateiname zu lang: h\x94" "chstens %d Zeichen.", size - 1);
        return false;
    }
    std::memcpy(name, line, std::strlen(line) + 1);
    return true;
}

namespace {

// stellungsFehler for the position with `side` to move.
const char* fehlerMitAmZug(const int* board, int side) {
    int chosen[kBoardWords];
    std::memcpy(chosen, board, sizeof chosen);
    chosen[kSideToMove] = side;
    return stellungsFehler(chosen);
}

}  // namespace

bool epdLesen(int* board, const char* line, char* rest, std::size_t restSize, Ablehnung* grund) {
    int candidate[kBoardWords];
    std::memcpy(candidate, board, sizeof candidate);
    brettLeeren(candidate);
    const char* p = platzierungLesen(candidate, line, grund);
    if (p == nullptr) return false;
    if (*p == '\0' || *p == '\n' || *p == '\r') {
        grundSetzen(grund, "EPD-Zeile: die Angabe, wer am Zug ist, fehlt.");
        return false;
    }
    candidate[kSideToMove] = (*p == 'w' || *p == 'W') ? kWhite : kBlack;
    if (const char* fehler = stellungsFehler(candidate)) {
        grundSetzen(grund, "%s", fehler);
        return false;
    }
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

bool fenStellungAufbauen(int* board, const char* fen, const char** error) {
    int parsed[kBoardWords];
    int doubleStep = 0;
    if (!fenLesen(fen, parsed, &doubleStep, error)) return false;
    // The half-move clock is the fifth field; a missing one counts as 0.
    const char* p = fen;
    for (int field = 0; field < 4 && *p != '\0'; ++field) {
        while (*p == ' ') ++p;
        while (*p != ' ' && *p != '\0') ++p;
    }
    const long clock = std::strtol(p, nullptr, 10);
    std::memcpy(board, parsed, sizeof parsed);
    neueStellungSchritt(board);
    spielliste[0][kPlayedMove] = doubleStep;
    spielliste[0][kHalfMoveClock] = static_cast<int>(clock < 0 ? 0 : clock > 100 ? 100 : clock);
    wiederholungsSchluesselSetzen(0, 0);
    stellungSpeichern(1, board);
    spielliste[1][kPlayedMove] = 0;
    spielzugnr = 2;
    return true;
}

void epdDateiLaden(int* board) {
    eroeffnung = 0;
    char name[kFileNameBuffer];
    char number[kLineBuffer];
    if (!dateinameFragen("Dateiname:                ", 12, name, sizeof name)) return;
    frageStellen("Stellung Nr.:                ", 15, number, sizeof number);
    const long n = std::strtol(number, nullptr, 10);
    std::FILE* file = std::fopen(name, "r");
    if (file == nullptr) {
        Ablehnung grund;
        setUnreadable(&grund, name);
        meldungZeigen(grund.text);
        return;
    }
    if (n < 1) {
        std::fclose(file);
        meldungZeigen("Die Stellungen sind ab 1 gez\x84hlt.");
        return;
    }
    // The first line is a heading; position i stands on line i + 1.
    char line[kFileNameBuffer];
    long positions = -1;
    while (positions < n && dateiZeileLesen(file, line, sizeof line)) ++positions;
    std::fclose(file);
    if (positions < n) {
        meldungFormat("Die Datei hat nur %ld Stellungen.", positions < 0 ? 0 : positions);
        return;
    }
    char rest[kFileNameBuffer];
    Ablehnung grund;
    if (!epdLesen(board, line, rest, sizeof rest, &grund)) {
        meldungFormat("Stellung %ld: %s", n, grund.text);
        return;
    }
    neueStellungSchritt(board);
    if (bXBoard)
        brettZeichnen(board);
    else
        redrawConsole(board);
}

void stellungSichern(const int* board) {
    char name[kFileNameBuffer];
    if (!dateinameFragen("Dateiname:   ", 12, name, sizeof name)) return;
    std::FILE* file = std::fopen(name, "wb");
    if (file == nullptr) {
        meldungFormat("Die Datei %s kann nicht angelegt werden.", shortFileName(name));
        return;
    }
    std::fwrite(board, sizeof(int), kBlackKingSquare + 2, file);
    std::fwrite(&board[kSideToMove], sizeof(int), 1, file);
    const bool written = std::ferror(file) == 0;
    if (std::fclose(file) != 0 || !written)
        meldungFormat("Die Datei %s kann nicht geschrieben werden.", shortFileName(name));
    else if (!bXBoard)
        meldungFormat("Stellung in %s gesichert.", shortFileName(name));
}

bool positionsDateiLesen(const char* name, int* board, Ablehnung* grund) {
    std::FILE* file = std::fopen(name, "rb");
    if (file == nullptr) {
        setUnreadable(grund, name);
        return false;
    }
    int words[kPositionFileBytes / sizeof(int) + 1];
    const std::size_t got = std::fread(words, 1, sizeof words, file);
    std::fclose(file);
    if (got != kPositionFileBytes) {
        grundSetzen(grund, "Keine Stellungsdatei: sie hat nicht genau %d Bytes.", kPositionFileBytes);
        return false;
    }
    int candidate[kBoardWords];
    std::memcpy(candidate, board, sizeof candidate);
    std::memcpy(candidate, words, (kWhiteKingSquare + 1) * sizeof(int));
    candidate[kSideToMove] = words[kWhiteKingSquare + 1];
    if (const char* fehler = stellungsFehler(candidate)) {
        grundSetzen(grund, "Keine spielbare Stellung: %s", fehler);
        return false;
    }
    std::memcpy(board, candidate, sizeof candidate);
    return true;
}

void stellungDateiLaden(int* board) {
    eroeffnung = 0;
    char name[kFileNameBuffer];
    if (!dateinameFragen("Dateiname:   ", 12, name, sizeof name)) return;
    Ablehnung grund;
    if (!positionsDateiLesen(name, board, &grund)) {
        meldungZeigen(grund.text);
        return;
    }
    spielZuruecksetzen(board);
    stellungSpeichern(0, board);
    alleZuege(board, 1);
    if (bXBoard)
        brettZeichnen(board);
    else
        redrawConsole(board);
}

namespace {

// Puts `code` on square `s` in the console editor. A king that stood there
// is gone, so its colour's king-square word is cleared with it: the words
// always name the kings on the board.
void feldBesetzen(int* board, int s, int code) {
    if (istKoenig(board[s])) koenigsFeldWort(board, board[s] > 0 ? kWhite : kBlack) = 0;
    board[s] = code;
}

// Puts the king of `colour` on `s` in the console editor; a king that
// colour already has moves there.
void koenigVersetzen(int* board, int colour, int s) {
    int& word = koenigsFeldWort(board, colour);
    if (word != 0 && board[word] == colour * kKing) board[word] = kEmpty;
    feldBesetzen(board, s, colour * kKing);
    word = s;
}

// Why the console editor cannot be left with `board`, or null: the position
// must be playable with one side or the other to move.
const char* editorFehler(const int* board) {
    if (const char* fehler = aufbauFehler(board)) return fehler;
    if (fehlerMitAmZug(board, kWhite) == nullptr || fehlerMitAmZug(board, kBlack) == nullptr) return nullptr;
    return "Beide K\x94nige stehen im Schach.";
}

}  // namespace

void konsolenEditor(int* board) {
    eroeffnung = 0;
    for (;;) {
        char line[kLineBuffer];
        frageStellen("Eingabe:        ", 10, line, sizeof line);
        grossSchreiben(line, 4);
        if (std::strncmp(line, "LEER", 4) == 0) {
            brettLeeren(board);
        } else if (std::strncmp(line, "ENDE", 4) == 0) {
            // Leaving is refused while the position is none to play from;
            // the side to move is asked for next, so one of the two must do.
            const char* fehler = editorFehler(board);
            if (fehler == nullptr) break;
            meldungZeigen(fehler);
            continue;
        } else if (const int s = std::strlen(line) >= 4 ? feldAus(line[2], line[3]) : 0; s != 0) {
            const int colour = line[0] == 'S' ? -1 : 1;
            switch (line[1]) {
                case 'B': feldBesetzen(board, s, bauernCode(colour, s)); break;
                case 'S': feldBesetzen(board, s, colour * kKnight); break;
                case 'L': feldBesetzen(board, s, colour * kBishop); break;
                case 'T': feldBesetzen(board, s, colour * kRook); break;
                case 'D': feldBesetzen(board, s, colour * kQueen); break;
                case 'K': koenigVersetzen(board, colour, s); break;
                case '0': feldBesetzen(board, s, kEmpty); break;
                default: break;
            }
        }
        brettZeichnen(board);
    }
    meldungLoeschen();
    neueStellungSchritt(board);
}

void amZugFragen(int* board) {
    char line[kLineBuffer];
    char answer = 0;
    while (answer != 'W' && answer != 'S') {
        frageStellen("Ist (W)ei\xE1 oder (S)chwarz am Zug?      ", 45, line, sizeof line);
        grossSchreiben(line, 1);
        answer = line[0];
        if (answer != 'W' && answer != 'S') {
            meldungZeigen("Bitte W f\x81r Wei\xE1 oder S f\x81r Schwarz eingeben.");
            continue;
        }
        // A side whose opponent is in check cannot be to move.
        if (const char* fehler = fehlerMitAmZug(board, answer == 'W' ? kWhite : kBlack)) {
            meldungZeigen(fehler);
            answer = 0;
        }
    }
    meldungLoeschen();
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
