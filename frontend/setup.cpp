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
void upperCase(char* line, int count) {
    for (int i = 0; i < count && line[i]; ++i)
        if (line[i] >= 'a' && line[i] <= 'z') line[i] = static_cast<char>(line[i] - 'a' + 'A');
}

// Empties the 64 squares and both king-square words.
void emptyBoard(int* board) {
    for (int s = 21; s <= 98; ++s)
        if (isOnBoardSquare(s)) board[s] = kEmpty;
    board[kBlackKingSquare] = 0;
    board[kWhiteKingSquare] = 0;
}

// The square named by a file letter and a rank digit (upper case), or 0.
int squareOf(char file, char rank) {
    if (file < 'A' || file > 'H' || rank < '1' || rank > '8') return 0;
    return rank + 10 * file - 678;
}

int& kingSquareWord(int* board, int colour) { return board[colour > 0 ? kWhiteKingSquare : kBlackKingSquare]; }

// Places a king of `colour` on `square` unless that colour has one; in every
// case the colour's king-square word names the square.
void placeKing(int* board, int colour, int square, int code) {
    int& word = kingSquareWord(board, colour);
    if (word == 0) board[square] = colour * code;
    word = square;
}

// Pawn code for a pawn of `colour` on `square`: unmoved on its home rank.
int pawnCode(int colour, int square) {
    const bool home = colour > 0 ? rankOf(square) == 2 : rankOf(square) == 7;
    return colour * (home ? kPawnUnmoved : kPawn);
}

// Copies a reason into `reason` when the caller wants one.
void setReason(Refusal* reason, const char* format, ...) __attribute__((format(printf, 2, 3)));
void setReason(Refusal* reason, const char* format, ...) {
    if (reason == nullptr) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(reason->text, sizeof reason->text, format, args);
    va_end(args);
}

// Reads the placement of an EPD line into board; returns the character after
// the blank that ends it, or null (with the reason) when it is malformed.
const char* readPlacement(int* board, const char* p, Refusal* reason) {
    int file = 20;
    int rank = 8;
    while (rank >= 1) {
        const char c = *p;
        if (c == '\0' || c == '\n' || c == '\r') {
            setReason(reason, "EPD-Zeile: sie endet in Reihe %d.", rank);
            return nullptr;
        }
        if (c == '/' || c == ' ') {
            setReason(reason, "EPD-Zeile: Reihe %d hat weniger als acht Felder.", rank);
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
                    if (kingSquareWord(board, colour) != 0) {
                        setReason(reason, colour > 0 ? "EPD-Zeile: mehr als ein wei\xE1" "er K\x94nig."
                                                      : "EPD-Zeile: mehr als ein schwarzer K\x94nig.");
                        return nullptr;
                    }
                    placeKing(board, colour, s, kKing);
                    break;
                case 'Q': case 'q': board[s] = colour * kQueen; break;
                case 'R': case 'r': board[s] = colour * kRook; break;
                case 'B': case 'b': board[s] = colour * kBishop; break;
                case 'N': case 'n': board[s] = colour * kKnight; break;
                case 'P': case 'p': board[s] = pawnCode(colour, s); break;
                default: break;
            }
            file += 10;
        }
        ++p;
        const bool lineEnds = *p == '\0' || *p == '\n' || *p == '\r';
        if (file > 100 || (file == 100 && *p != (rank == 1 ? ' ' : '/') && !lineEnds)) {
            setReason(reason, "EPD-Zeile: Reihe %d hat mehr als acht Felder.", rank);
            return nullptr;
        }
        if (file == 100) {
            if (lineEnds && rank == 1) {
                setReason(reason, "EPD-Zeile: die Angabe, wer am Zug ist, fehlt.");
                return nullptr;
            }
            if (lineEnds) {
                setReason(reason, "EPD-Zeile: sie endet in Reihe %d.", rank - 1);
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
void askQuestion(const char* text, int column, char* answer, int size) {
    textAn(1, 20, text);
    setCursor(column, 20);
    readInputLine(answer, size);
    clearMessage();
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
void setUnreadable(Refusal* reason, const char* name) {
    setReason(reason, "Die Datei %s fehlt oder kann nicht gelesen werden.", shortFileName(name));
}

// Asks for a file name as askQuestion does; false when it was refused.
bool askFileName(const char* text, int column, char* name, int size) {
    textAn(1, 20, text);
    setCursor(column, 20);
    return readFileName(name, size);
}

}  // namespace

namespace {

// The reason the squares, king words and side-to-move word of `board` make
// no position at all, whoever is to move; null when they do.
const char* setUpError(const int* board) {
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
        if (isOnBoardSquare(s) && isKingCode(board[s])) ++kings[board[s] > 0 ? 1 : 0];
    if (kings[0] == 0 && kings[1] == 0) return "Keine Seite hat einen K\x94nig.";
    if (kings[1] == 0) return "Wei\xE1 hat keinen K\x94nig.";
    if (kings[0] == 0) return "Schwarz hat keinen K\x94nig.";
    if (kings[1] > 1) return "Wei\xE1 hat mehr als einen K\x94nig.";
    if (kings[0] > 1) return "Schwarz hat mehr als einen K\x94nig.";
    for (const int word : {kWhiteKingSquare, kBlackKingSquare}) {
        const int square = board[word];
        if (!isOnBoardSquare(square) || !isKingCode(board[square]) || (board[square] > 0) != (word == kWhiteKingSquare))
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

const char* positionError(const int* board) {
    if (const char* errorText = setUpError(board)) return errorText;
    // The side not to move must not be in check: its king could be taken.
    int other[kBoardWords];
    std::memcpy(other, board, sizeof other);
    other[kSideToMove] = -board[kSideToMove];
    if (imSchach(other) == 0) return nullptr;
    return board[kSideToMove] == kWhite ? "Schwarz steht im Schach, aber Wei\xE1 ist am Zug."
                                        : "Wei\xE1 steht im Schach, aber Schwarz ist am Zug.";
}

bool isValidPosition(const int* board) { return positionError(board) == nullptr; }

bool readFileName(char* name, int size) {
    assert(size >= 2 && size < kMaxLine);
    // One character more than the name may have shows a name that is too long.
    char line[kMaxLine];
    readInputLine(line, size + 1);
    clearMessage();
    if (static_cast<int>(std::strlen(line)) >= size) {
        showMessageFormat("Dateiname zu lang: h\x94" "chstens %d Zeichen.", size - 1);
        return false;
    }
    std::memcpy(name, line, std::strlen(line) + 1);
    return true;
}

namespace {

// positionError for the position with `side` to move.
const char* errorWithSideToMove(const int* board, int side) {
    int chosen[kBoardWords];
    std::memcpy(chosen, board, sizeof chosen);
    chosen[kSideToMove] = side;
    return positionError(chosen);
}

}  // namespace

bool epdLesen(int* board, const char* line, char* rest, std::size_t restSize, Refusal* reason) {
    int candidate[kBoardWords];
    std::memcpy(candidate, board, sizeof candidate);
    emptyBoard(candidate);
    const char* p = readPlacement(candidate, line, reason);
    if (p == nullptr) return false;
    if (*p == '\0' || *p == '\n' || *p == '\r') {
        setReason(reason, "EPD-Zeile: die Angabe, wer am Zug ist, fehlt.");
        return false;
    }
    candidate[kSideToMove] = (*p == 'w' || *p == 'W') ? kWhite : kBlack;
    if (const char* errorText = positionError(candidate)) {
        setReason(reason, "%s", errorText);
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

void newPositionStep(int* board) {
    spielZuruecksetzen(board);
    positionStepAfterReset(board);
}

void positionStepAfterReset(int* board) {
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

bool setUpFenPosition(int* board, const char* fen, const char** error) {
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
    newPositionStep(board);
    startBehindDoubleStep(board, doubleStep);
    spielliste[0][kHalfMoveClock] = static_cast<int>(clock < 0 ? 0 : clock > 100 ? 100 : clock);
    return true;
}

void startBehindDoubleStep(const int* board, int doubleStep) {
    spielliste[0][kPlayedMove] = doubleStep;
    wiederholungsSchluesselSetzen(0, 0);
    stellungSpeichern(1, board);
    spielliste[1][kPlayedMove] = 0;
    spielliste[1][kHalfMoveClock] = 0;
    spielzugnr = 2;
}

void loadEpdFile(int* board) {
    eroeffnung = 0;
    char name[kFileNameBuffer];
    char number[kLineBuffer];
    if (!askFileName("Dateiname:                ", 12, name, sizeof name)) return;
    askQuestion("Stellung Nr.:                ", 15, number, sizeof number);
    const long n = std::strtol(number, nullptr, 10);
    std::FILE* file = std::fopen(name, "r");
    if (file == nullptr) {
        Refusal reason;
        setUnreadable(&reason, name);
        showMessage(reason.text);
        return;
    }
    if (n < 1) {
        std::fclose(file);
        showMessage("Die Stellungen sind ab 1 gez\x84hlt.");
        return;
    }
    // The first line is a heading; position i stands on line i + 1.
    char line[kFileNameBuffer];
    long positions = -1;
    while (positions < n && readFileLine(file, line, sizeof line)) ++positions;
    std::fclose(file);
    if (positions < n) {
        showMessageFormat("Die Datei hat nur %ld Stellungen.", positions < 0 ? 0 : positions);
        return;
    }
    char rest[kFileNameBuffer];
    Refusal reason;
    if (!epdLesen(board, line, rest, sizeof rest, &reason)) {
        showMessageFormat("Stellung %ld: %s", n, reason.text);
        return;
    }
    newPositionStep(board);
    if (bXBoard)
        brettZeichnen(board);
    else
        redrawConsole(board);
}

void savePosition(const int* board) {
    char name[kFileNameBuffer];
    if (!askFileName("Dateiname:   ", 12, name, sizeof name)) return;
    std::FILE* file = std::fopen(name, "wb");
    if (file == nullptr) {
        showMessageFormat("Die Datei %s kann nicht angelegt werden.", shortFileName(name));
        return;
    }
    std::fwrite(board, sizeof(int), kBlackKingSquare + 2, file);
    std::fwrite(&board[kSideToMove], sizeof(int), 1, file);
    const bool written = std::ferror(file) == 0;
    if (std::fclose(file) != 0 || !written)
        showMessageFormat("Die Datei %s kann nicht geschrieben werden.", shortFileName(name));
    else if (!bXBoard)
        showMessageFormat("Stellung in %s gesichert.", shortFileName(name));
}

bool readPositionFile(const char* name, int* board, Refusal* reason) {
    std::FILE* file = std::fopen(name, "rb");
    if (file == nullptr) {
        setUnreadable(reason, name);
        return false;
    }
    int words[kPositionFileBytes / sizeof(int) + 1];
    const std::size_t got = std::fread(words, 1, sizeof words, file);
    std::fclose(file);
    if (got != kPositionFileBytes) {
        setReason(reason, "Keine Stellungsdatei: sie hat nicht genau %d Bytes.", kPositionFileBytes);
        return false;
    }
    int candidate[kBoardWords];
    std::memcpy(candidate, board, sizeof candidate);
    std::memcpy(candidate, words, (kWhiteKingSquare + 1) * sizeof(int));
    candidate[kSideToMove] = words[kWhiteKingSquare + 1];
    if (const char* errorText = positionError(candidate)) {
        setReason(reason, "Keine spielbare Stellung: %s", errorText);
        return false;
    }
    std::memcpy(board, candidate, sizeof candidate);
    return true;
}

void loadPositionFile(int* board) {
    eroeffnung = 0;
    char name[kFileNameBuffer];
    if (!askFileName("Dateiname:   ", 12, name, sizeof name)) return;
    Refusal reason;
    if (!readPositionFile(name, board, &reason)) {
        showMessage(reason.text);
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
void putOnSquare(int* board, int s, int code) {
    if (isKingCode(board[s])) kingSquareWord(board, board[s] > 0 ? kWhite : kBlack) = 0;
    board[s] = code;
}

// Puts the king of `colour` on `s` in the console editor; a king that
// colour already has moves there.
void moveKing(int* board, int colour, int s) {
    int& word = kingSquareWord(board, colour);
    if (word != 0 && board[word] == colour * kKing) board[word] = kEmpty;
    putOnSquare(board, s, colour * kKing);
    word = s;
}

// Why the console editor cannot be left with `board`, or null: the position
// must be playable with one side or the other to move.
const char* editorError(const int* board) {
    if (const char* errorText = setUpError(board)) return errorText;
    if (errorWithSideToMove(board, kWhite) == nullptr || errorWithSideToMove(board, kBlack) == nullptr) return nullptr;
    return "Beide K\x94nige stehen im Schach.";
}

}  // namespace

void consoleEditor(int* board) {
    eroeffnung = 0;
    for (;;) {
        char line[kLineBuffer];
        askQuestion("Eingabe:        ", 10, line, sizeof line);
        upperCase(line, 4);
        if (std::strncmp(line, "LEER", 4) == 0) {
            emptyBoard(board);
        } else if (std::strncmp(line, "ENDE", 4) == 0) {
            // Leaving is refused while the position is none to play from;
            // the side to move is asked for next, so one of the two must do.
            const char* errorText = editorError(board);
            if (errorText == nullptr) break;
            showMessage(errorText);
            continue;
        } else if (const int s = std::strlen(line) >= 4 ? squareOf(line[2], line[3]) : 0; s != 0) {
            const int colour = line[0] == 'S' ? -1 : 1;
            switch (line[1]) {
                case 'B': putOnSquare(board, s, pawnCode(colour, s)); break;
                case 'S': putOnSquare(board, s, colour * kKnight); break;
                case 'L': putOnSquare(board, s, colour * kBishop); break;
                case 'T': putOnSquare(board, s, colour * kRook); break;
                case 'D': putOnSquare(board, s, colour * kQueen); break;
                case 'K': moveKing(board, colour, s); break;
                case '0': putOnSquare(board, s, kEmpty); break;
                default: break;
            }
        }
        brettZeichnen(board);
    }
    clearMessage();
    newPositionStep(board);
}

void askSideToMove(int* board) {
    char line[kLineBuffer];
    char answer = 0;
    while (answer != 'W' && answer != 'S') {
        askQuestion("Ist (W)ei\xE1 oder (S)chwarz am Zug?      ", 45, line, sizeof line);
        upperCase(line, 1);
        answer = line[0];
        if (answer != 'W' && answer != 'S') {
            showMessage("Bitte W f\x81r Wei\xE1 oder S f\x81r Schwarz eingeben.");
            continue;
        }
        // A side whose opponent is in check cannot be to move.
        if (const char* errorText = errorWithSideToMove(board, answer == 'W' ? kWhite : kBlack)) {
            showMessage(errorText);
            answer = 0;
        }
    }
    clearMessage();
    textAn(1, 20, " ");
    board[kSideToMove] = answer == 'W' ? kWhite : kBlack;
    // The new-position step ran before the side was known: bring entry 0, the
    // reference score and the ply-1 moves into line with the answer.
    stellungSpeichern(0, board);
    setReferenceScore(board);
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
        readInputLine(line, sizeof line);
        upperCase(line, 3);
        if (line[0] == '#') {
            emptyBoard(board);
            continue;
        }
        if (line[0] == '.') break;
        if (line[0] == 'C') {
            colour = -colour;
            continue;
        }
        const int s = std::strlen(line) >= 3 ? squareOf(line[1], line[2]) : 0;
        if (s == 0) continue;
        switch (line[0]) {
            case 'P': board[s] = pawnCode(colour, s); break;
            case 'N': board[s] = colour * kKnight; break;
            case 'B': board[s] = colour * kBishop; break;
            case 'Q': board[s] = colour * kQueen; break;
            case 'R': {
                const bool home = colour > 0 ? (s == 21 || s == 91) : (s == 28 || s == 98);
                board[s] = colour * (home ? kRookUnmoved : kRook);
                break;
            }
            case 'K': placeKing(board, colour, s, s == (colour > 0 ? 61 : 68) ? kKingUnmoved : kKing); break;
            case 'X':
                if (isKingCode(board[s])) kingSquareWord(board, colour) = 0;
                board[s] = kEmpty;
                break;
            default: break;
        }
    }
    if (!isValidPosition(board)) {
        // A position without one king a side is refused: the game goes on
        // from the position before the edit, and the GUI is told so, since
        // it shows the edited position otherwise.
        std::memcpy(board, saved, sizeof saved);
        hashkey = savedKey;
        hashbd = savedCheck;
        eroeffnung = savedOpening;
        alleZuege(board, 1);
        reportPositionRefused();
        return;
    }
    newPositionStep(board);
}
