// The console dialogue's answers to lines that did nothing, its help page and
// the check announcement.
#include "frontend/consolereplies.h"

#include <cstdio>
#include <cstring>

#include "board/attacks.h"
#include "board/board.h"
#include "board/movegen.h"
#include "frontend/console.h"
#include "frontend/input.h"
#include "frontend/movetext.h"
#include "frontend/options.h"

namespace {

// Plain ASCII comparisons instead of the ctype functions: umlauts arrive as code page 437 bytes
// above 127, which can be negative as char, and they pass through unchanged.
char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The square that a file letter and a rank digit name, or 0 when they name none.
int squareFromChars(char file, char rank) {
    const char f = lowerCase(file);
    // The rank is tested as a character, so '0' and '9' are refused as well as non-digits.
    if (f < 'a' || f > 'h' || rank < '1' || rank > '8') return 0;
    // File digits run from 2 for a to 9 for h, so e2 becomes squareOf(6, 2).
    return squareOf(f - 'a' + 2, rank - '0');
}

// The German name of a piece code, with its article in the nominative.
const char* pieceWithArticle(int code) {
    // The sign of a piece code is its colour; only the magnitude picks the name. Pawn, rook and
    // king each have a second code for the unmoved piece, with the same name.
    switch (code < 0 ? -code : code) {
        case kPawn: case kPawnUnmoved: return "der Bauer";
        case kKnight: return "der Springer";
        case kBishop: return "der L\x84ufer";
        case kRook: case kRookUnmoved: return "der Turm";
        case kKing: case kKingUnmoved: return "der K\x94nig";
        case kQueen: return "die Dame";
        default: return "die Figur";
    }
}

const char* sideName(int side) { return side == kWhite ? "Wei\xE1" : "Schwarz"; }

bool inMoveList(int ply, int move) {
    // Moves stand from index 1 on; their number is in the kMoveCount entry of the same ply's row.
    for (int i = 1; i <= zugStack[ply][kMoveCount]; ++i)
        if (zugStack[ply][i] == move) return true;
    return false;
}

// The reason for a move in the shape of two squares; `reason` receives it.
void squareMoveReason(int* board, const char* line, bool castlingWord, char* reason, std::size_t size) {
    // Expects a line already found to be no legal move: a legal one would be generated too and be
    // reported as leaving the king in check.
    const int side = board[kSideToMove];
    const int castling = castlingFromLine(line, side);
    const int move = castling != 0 ? castling : moveCodeFromLine(line);
    const int from = moveFrom(move), to = moveTo(move);
    alleZuege(board, 1);
    // Looked up between the two calls: legaleZuege drops the moves that leave the king in check,
    // and exactly those must be recognised here. Afterwards the ply-1 list holds legal moves
    // again.
    const bool generated = inMoveList(1, move);
    legaleZuege(board, 1);
    if (generated) {
        // The move is not played here, so this tests the position before it: either the check
        // already stands and the move does not end it, or the move itself would expose the king.
        if (imSchach(board))
            std::snprintf(reason, size, "%s steht im Schach.", sideName(side));
        else
            std::snprintf(reason, size, "danach st\x81nde %s im Schach.", sideName(side));
        return;
    }
    const int piece = board[from];
    // The side is 1 or -1 and so gives the king's code its colour.
    const bool kingStep = piece == side * kKing || piece == side * kKingUnmoved;
    // Castling may also be typed as squares: a king going two files, such as e1g1, changes the
    // square number by 20.
    if (castlingWord || (kingStep && (to - from == 20 || from - to == 20))) {
        std::snprintf(reason, size, "die Rochade ist nicht m\x94glich.");
        return;
    }
    // The reverse of squareFromChars: file digit 6 gives 'a' + 6 - 2, which is 'e'.
    const char sq[3] = {static_cast<char>('a' + fileDigitOf(from) - 2), static_cast<char>('0' + rankOf(from)), '\0'};
    // A negative product means a piece of the other side. The literal "wei\xE1" "e" is split
    // because the e would otherwise be read as a further hex digit.
    if (piece == kEmpty || piece * side < 0)
        std::snprintf(reason, size, "auf %s steht keine %s Figur.", sq, side == kWhite ? "wei\xE1" "e" : "schwarze");
    else
        std::snprintf(reason, size, "%s auf %s zieht nicht so.", pieceWithArticle(piece), sq);
}

// The first four characters of a line that has the shape of a move: a
// letter and a digit, then a letter and a digit.
bool hasMoveShape(const char* line) {
    // Evaluation stops at the first mismatch, and the terminating zero is neither letter nor
    // digit, so a short line is not read past its end.
    return isLetter(line[0]) && isDigit(line[1]) && isLetter(line[2]) && isDigit(line[3]);
}

// A text of at most `limit` characters of `line` for a message (longer lines end in "...").
void shortened(const char* line, char* out, std::size_t limit) {
    // `out` needs limit + 1 bytes and `limit` must be at least 3. With limit 24, a line of 30
    // characters keeps its first 21 and gets the dots.
    const std::size_t n = std::strlen(line);
    if (n <= limit) {
        std::memcpy(out, line, n + 1);
        return;
    }
    std::memcpy(out, line, limit - 3);
    // Four bytes: the three dots and the terminating zero.
    std::memcpy(out + limit - 3, "...", 4);
}

}  // namespace

const char* moveRefusalReason(int* board, const char* line) {
    // The result points into this one buffer, so it holds only until the next call.
    static char reason[96];
    const int side = board[kSideToMove];
    // Castling comes first, since o-o lacks the letter and digit that the next test demands.
    if (castlingFromLine(line, side) != 0) {
        squareMoveReason(board, line, true, reason, sizeof reason);
        return reason;
    }
    // Something like "hallo" is taken for an unknown command, while "e2" alone still gets the hint
    // on how moves are written.
    if (!isLetter(line[0]) || !isDigit(line[1])) return nullptr;
    if (!hasMoveShape(line)) {
        std::snprintf(reason, sizeof reason, "Z\x81ge werden wie e2e4 geschrieben.");
        return reason;
    }
    for (int i = 0; i < 4; i += 2)
        if (squareFromChars(line[i], line[i + 1]) == 0) {
            std::snprintf(reason, sizeof reason, "%c%c ist kein Feld.", lowerCase(line[i]), line[i + 1]);
            return reason;
        }
    // Both squares are known to exist by now, so two zeros cannot compare as equal here.
    if (squareFromChars(line[0], line[1]) == squareFromChars(line[2], line[3])) {
        std::snprintf(reason, sizeof reason, "Start- und Zielfeld sind gleich.");
        return reason;
    }
    squareMoveReason(board, line, false, reason, sizeof reason);
    return reason;
}

bool isHelpWord(const char* line) {
    // Exact comparison: "Hilfe" with a capital does not match here.
    return std::strcmp(line, "hilfe") == 0 || std::strcmp(line, "help") == 0 || std::strcmp(line, "?") == 0;
}

void answerConsoleLine(const char* line) {
    if (line[0] == '\0') return;
    if (isHelpWord(line)) {
        showHelp();
        return;
    }
    char shown[32];
    // Cut to 24 characters so that the message stays on one 80-column row: the longest, with "der
    // Springer auf e2 zieht nicht so.", comes to 16 + 24 + 3 + 35 = 78.
    shortened(line, shown, 24);
    if (const char* reason = moveRefusalReason(brett, line))
        showMessageFormat("Ung\x81ltiger Zug: %s - %s", shown, reason);
    else
        showMessageFormat("Unbekannte Eingabe: %s - hilfe zeigt die Befehle.", shown);
}

namespace {

// The help page, one command a line; rows 1 to 22 of an 80-column screen.
const char* const kHelpPage[] = {
    "Befehle (Z\x81ge wie e2e4, e7e8n f\x81r einen Springer, o-o, o-o-o):",
    "",
    "  neu                 neue Partie, der Computer spielt Schwarz",
    "  zieh                der Computer zieht jetzt f\x81r die Seite am Zug",
    "  force               der Computer zieht nicht mehr (beide Seiten von Hand)",
    "  white, black        der Computer spielt Wei\xE1 oder Schwarz",
    "  r\x81" "ck, rueck, undo   einen Halbzug zur\x81" "cknehmen; remove: zwei",
    "  vor                 einen zur\x81" "ckgenommenen Halbzug wieder spielen",
    "  edit                Stellung aufbauen (WKE1, SBA7, S0D8, LEER, ENDE)",
    "  save, load          Stellungsdatei schreiben oder lesen",
    "  loadepd             Stellung aus einer EPD-Datei laden",
    "  pgn DATEI           Partie als PGN sichern; pgnload DATEI: PGN-Partie laden",
    "  level Z M I         Z Z\x81ge in M Minuten (oder M:SS), I Sekunden Zuschlag",
    "  st N, sd N          N Sekunden je Zug; h\x94" "chstens N Halbz\x81ge tief",
    "  wert, hung          Bewertung der Stellung; h\x84ngende Figuren",
    "  hash                Hashtabelle an oder aus",
    "  hard, easy          Denken in der Zeit des Gegners an oder aus",
    "  option ELO-Value=N  Spielst\x84rke N (1100-2200); ELO-Setting=1 schaltet sie ein",
    "  bt, test            Testsuite rechnen (Liste von Stellungsdateien, EPD-Datei)",
    "  makebook            schach.boo in das Er\x94" "ffnungsbuch schach.bin \x81" "bersetzen",
    "  hilfe, help, ?      diese Seite; quit: Programm beenden",
};

constexpr int kHelpRows = static_cast<int>(sizeof kHelpPage / sizeof kHelpPage[0]);
// The prompt stands at kHelpRows + 2, one blank row below the page: 22 rows put it on row 24, the
// last one.
static_assert(kHelpRows <= 22, "the help page must leave the prompt row of a 24-row terminal free");

}  // namespace

void showHelp() {
    setColours(40, 37);
    clearScreen();
    for (int row = 0; row < kHelpRows; ++row) textAn(1, row + 1, kHelpPage[row]);
    textAn(1, kHelpRows + 2, "Weiter mit der Eingabetaste: ");
    char line[kLineBuffer];
    // Serves only as a pause; what is typed is discarded and not run as a command.
    readInputLine(line, sizeof line);
    redrawConsole(brett);
}

void announceCheck() {
    // The message row holds one text, so a result such as "Matt!", shown while the king is in
    // check, must not be overwritten. This works only when the game-end test has run before.
    if (!messageShown() && imSchach(brett)) showMessage("Schach!");
}
