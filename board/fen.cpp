// FEN parsing with full validation: every malformed input is refused.
#include "board/fen.h"

#include <cctype>
#include <cstring>

#include "board/attacks.h"
#include "board/board.h"
#include "board/gamerecord.h"
#include "hash/keys.h"

namespace {

// Turns a FEN string into a board array and installs such a board as the start of a game record.
// fenLesen reads the fields from left to right: placement with moved piece codes, side to move,
// castling, en passant. Between them it sets the king words and the unmoved pawn codes, and the
// later steps rely on the codes the earlier ones left. The first helper to refuse its input points
// *error at a message and ends the parse. installPosition is a separate step that takes the
// finished board and the double step.
int pieceCode(char ch) {
    switch (std::tolower(static_cast<unsigned char>(ch))) {
        case 'p': return kPawn;
        case 'n': return kKnight;
        case 'b': return kBishop;
        case 'r': return kRook;
        case 'q': return kQueen;
        case 'k': return kKing;
        default: return 0;
    }
}

// Reads the placement field; returns the position after it or nullptr.
const char* readPlacement(const char* p, int* board, const char** error) {
    for (int rank = 8; rank >= 1; --rank) {
        // Files run from 2 to 9, so 10 means the rank is full. For 4P3 the count goes 2, 6, 7, 10.
        int file = 2;
        while (*p && *p != '/' && *p != ' ') {
            const char ch = *p++;
            if (ch >= '1' && ch <= '8') {
                file += ch - '0';
            } else {
                const int code = pieceCode(ch);
                if (code == 0) return *error = "unknown piece letter in placement", nullptr;
                // Tested before the store, because a ninth letter would otherwise be written at
                // file 10, outside the rank.
                if (file > 9) return *error = "rank with more than eight files", nullptr;
                board[squareOf(file, rank)] = std::isupper(static_cast<unsigned char>(ch)) ? code : -code;
                ++file;
            }
            // A digit can overshoot without storing anything: p8 takes the count from 2 to 3 to
            // 11.
            if (file > 10) return *error = "rank with more than eight files", nullptr;
        }
        if (file != 10) return *error = "rank with fewer or more than eight files", nullptr;
        if (rank > 1) {
            if (*p != '/') return *error = "placement needs eight ranks", nullptr;
            ++p;
        }
    }
    // After rank 1 only a blank may follow, so a ninth rank is refused, and so is a string that
    // ends with the placement.
    if (*p != ' ') return *error = "placement needs eight ranks", nullptr;
    return p;
}

// Finds the kings, checks there is one of each colour and sets the king words.
bool placeKings(int* board, const char** error) {
    int white = 0, black = 0, whiteSquare = 0, blackSquare = 0;
    // Only the moved king code is counted, so this has to run before applyCastling rewrites kings
    // to the unmoved code.
    for (int s = 21; s <= 98; ++s) {
        if (board[s] == kKing) ++white, whiteSquare = s;
        if (board[s] == -kKing) ++black, blackSquare = s;
    }
    if (white != 1 || black != 1) return *error = "position needs exactly one king of each colour", false;
    board[kWhiteKingSquare] = whiteSquare;
    board[kBlackKingSquare] = blackSquare;
    return true;
}

// Gives pawns on their start rank the unmoved code; refuses pawns on rank 1 or 8.
bool markPawns(int* board, const char** error) {
    for (int f = 2; f <= 9; ++f)
        for (int r = 1; r <= 8; ++r) {
            int& c = board[squareOf(f, r)];
            if ((c == kPawn || c == -kPawn) && (r == 1 || r == 8))
                return *error = "pawn on the first or last rank", false;
            if (c == kPawn && r == 2) c = kPawnUnmoved;
            if (c == -kPawn && r == 7) c = -kPawnUnmoved;
        }
    return true;
}

// Applies the castling field: the king and rook of each right get unmoved codes.
bool applyCastling(const char* field, int len, int* board, const char** error) {
    if (len == 1 && field[0] == '-') return true;
    for (int i = 0; i < len; ++i) {
        int king, rook, colour;
        switch (field[i]) {
            case 'K': king = 61, rook = 91, colour = kWhite; break;
            case 'Q': king = 61, rook = 21, colour = kWhite; break;
            case 'k': king = 68, rook = 98, colour = kBlack; break;
            case 'q': king = 68, rook = 28, colour = kBlack; break;
            default: return *error = "unknown letter in castling field", false;
        }
        // Either code is accepted because two rights can share a king: in KQ, the K has already
        // given the king on 61 its unmoved code when the Q is checked.
        if ((board[king] != colour * kKing && board[king] != colour * kKingUnmoved) ||
            (board[rook] != colour * kRook && board[rook] != colour * kRookUnmoved))
            return *error = "castling right without king and rook on their squares", false;
        board[king] = colour * kKingUnmoved;
        board[rook] = colour * kRookUnmoved;
    }
    return true;
}

// Turns the en-passant field into the double step that led to it.
bool readEnPassant(const char* field, int len, const int* board, int* doubleStep, const char** error) {
    *doubleStep = 0;
    if (len == 1 && field[0] == '-') return true;
    if (len != 2 || field[0] < 'a' || field[0] > 'h') return *error = "malformed en-passant field", false;
    const int file = field[0] - 'a' + 2;
    const int side = board[kSideToMove];
    const int rank = field[1] - '0';
    // The side to move is the one that may capture, so with Black to move it was White who passed
    // rank 3. A second character that is no digit yields neither 3 nor 6 and fails here too.
    if (!((rank == 3 && side == kBlack) || (rank == 6 && side == kWhite)))
        return *error = "en-passant square does not fit the side to move", false;
    // The pawn that double-stepped stands one rank beyond the passed square.
    const int passed = squareOf(file, rank);
    // Adding 1 to a square goes up one rank. For e3 with Black to move, passed is 63, the pawn
    // must stand on 64, and 62 must be empty because the pawn came from there.
    const int pawnSquare = side == kBlack ? passed + 1 : passed - 1;
    const int startSquare = side == kBlack ? passed - 1 : passed + 1;
    const int pawn = side == kBlack ? kPawn : -kPawn;
    if (board[pawnSquare] != pawn || board[passed] != kEmpty || board[startSquare] != kEmpty)
        return *error = "en-passant field without a pawn that just double-stepped", false;
    *doubleStep = moveOf(startSquare, pawnSquare);
    return true;
}

// Length of the blank-separated field at p.
int fieldLength(const char* p) {
    int n = 0;
    while (p[n] && p[n] != ' ') ++n;
    // The result is 0 at the end of the string, which makes a missing side to move fail the length
    // test in fenLesen.
    return n;
}

}  // namespace

bool fenLesen(const char* fen, int* board, int* doubleStep, const char** error) {
    // The board is overwritten before anything is checked, so a refused FEN leaves it partly
    // filled and the caller's former position is gone.
    for (int i = 0; i < kBoardWords; ++i) board[i] = 0;
    for (int i = 0; i < kSquareWords; ++i) board[i] = isOnBoardSquare(i) ? kEmpty : kOffBoard;
    *doubleStep = 0;

    const char* p = readPlacement(fen, board, error);
    if (p == nullptr) return false;
    while (*p == ' ') ++p;
    if (fieldLength(p) != 1 || (*p != 'w' && *p != 'b')) return *error = "side to move must be w or b", false;
    board[kSideToMove] = *p == 'w' ? kWhite : kBlack;
    ++p;
    if (!placeKings(board, error) || !markPawns(board, error)) return false;

    while (*p == ' ') ++p;
    // A FEN that ends early is accepted from here on: a missing castling or en-passant field
    // counts as a dash.
    const char* castling = *p ? p : "-";
    const int castlingLength = *p ? fieldLength(p) : 1;
    p += *p ? castlingLength : 0;
    if (!applyCastling(castling, castlingLength, board, error)) return false;

    while (*p == ' ') ++p;
    const char* ep = *p ? p : "-";
    const int epLength = *p ? fieldLength(p) : 1;
    // Nothing after this field is read, so a half-move clock or move number in the string has no
    // effect.
    if (!readEnPassant(ep, epLength, board, doubleStep, error)) return false;

    // Counted only now, when every piece has its final code.
    materialZaehlen(board);
    // The side that is not to move must not be in check: its king could be taken.
    board[kSideToMove] = -board[kSideToMove];
    const bool opponentInCheck = imSchach(board);
    // Flipped back before the result is tested, so the board names the right side on both exits.
    board[kSideToMove] = -board[kSideToMove];
    if (opponentInCheck) return *error = "the side not to move is in check", false;
    return true;
}

void installPosition(int* board, int doubleStep) {
    hashcodeErzeugen();
    // The keys must be ready before stellungSpeichern, which copies hashkey and hashbd into the
    // entry.
    schluesselBerechnen(board, &hashkey, &hashbd);
    spiellisteLoeschen();
    // The position goes into entry 1, which is spielzugnr - 1. Entry 0 only supplies the move
    // before it.
    spielzugnr = 2;
    // Stored after spiellisteLoeschen, which would set it back to 0.
    spielliste[0][kPlayedMove] = doubleStep;
    stellungSpeichern(1, board);
}
