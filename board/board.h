// The board record: a flat array of 195 ints, its word layout, the piece and
// move codes, the constant direction and value tables, and the square and
// move-number tables filled at start-up.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------- layout

// Number of ints in a board record; the search copies it whole per ply.
constexpr int kBoardWords = 195;

// Named word indices of the board record. Words 0..119 are the 10x12 squares.
enum BoardWord : int {
    kSquareWords = 120,        // words 0..119 hold squares
    kReservedWord = 120,       // never set; only copied to and from the game record
    kBlackKingSquare = 121,
    kWhiteKingSquare = 122,
    kBlackPawnFiles = 145,     // pair for file f at 145 + 2f (count, highest square)
    kWhitePawnFiles = 167,     // pair for file f at 167 + 2f (count, lowest square)
    kMaterialBalance = 189,    // White minus Black, kings excluded
    kWhiteMaterial = 190,      // pawns included, king excluded
    kBlackMaterial = 191,
    kWhitePieceMaterial = 192, // knights, bishops, rooks, queens
    kBlackPieceMaterial = 193,
    kSideToMove = 194,         // 1 White, -1 Black
};

// Pawn file table accessors. f is a file digit 1..10 (1 and 10 are the
// constant border files beside the a- and h-files).
constexpr int blackPawnCountWord(int f) { return kBlackPawnFiles + 2 * f; }
constexpr int blackPawnSquareWord(int f) { return kBlackPawnFiles + 2 * f + 1; }
constexpr int whitePawnCountWord(int f) { return kWhitePawnFiles + 2 * f; }
constexpr int whitePawnSquareWord(int f) { return kWhitePawnFiles + 2 * f + 1; }

// "No pawn on this file" markers of the two pawn file tables.
constexpr int kNoBlackPawn = 0;
constexpr int kNoWhitePawn = 1000;

// ---------------------------------------------------------------- codes

// Piece codes (positive White, negative Black).
enum Piece : int {
    kEmpty = 0,
    kPawn = 1,          // moved pawn
    kPawnUnmoved = 2,   // may still double-step
    kKnight = 3,
    kBishop = 4,
    kRook = 5,          // moved rook
    kRookUnmoved = 6,   // castling partner
    kKing = 7,          // moved king
    kKingUnmoved = 8,   // may still castle
    kQueen = 9,
    kOffBoard = 10,     // border square
};

// Plies 0..50 of a search: the move lists, the board copies and the game
// record's room behind the game position each have one record per ply.
constexpr int kMaxPly = 51;

constexpr int kWhite = 1;
constexpr int kBlack = -1;

// ---------------------------------------------------------------- piece predicates

// True when `code` is a piece of `colour` (kWhite or kBlack): never for the
// empty square or the border.
constexpr bool isPieceOf(int code, int colour) {
    const int own = code * colour;
    return own > 0 && own <= kQueen;
}
// True when `code` is a pawn, a rook or a king of `colour`, moved or not.
constexpr bool isPawnOf(int code, int colour) { return code == colour * kPawn || code == colour * kPawnUnmoved; }
constexpr bool isRookOf(int code, int colour) { return code == colour * kRook || code == colour * kRookUnmoved; }
constexpr bool isKingOf(int code, int colour) { return code == colour * kKing || code == colour * kKingUnmoved; }
// True when `code` is a pawn or a king of either colour, moved or not.
constexpr bool isPawnCode(int code) { return isPawnOf(code, kWhite) || isPawnOf(code, kBlack); }
constexpr bool isKingCode(int code) { return isKingOf(code, kWhite) || isKingOf(code, kBlack); }

// Castling moves are coded as the king's two-square step.
constexpr int kWhiteShortCastle = 6181;
constexpr int kWhiteLongCastle = 6141;
constexpr int kBlackShortCastle = 6888;
constexpr int kBlackLongCastle = 6848;

// Square index from a file digit (2..9 = a..h) and a rank (1..8).
constexpr int squareOf(int fileDigit, int rank) { return fileDigit * 10 + rank; }
constexpr int fileDigitOf(int square) { return square / 10; }
constexpr int rankOf(int square) { return square % 10; }
constexpr bool isOnBoardSquare(int square) {
    return square >= 21 && square <= 98 && rankOf(square) >= 1 && rankOf(square) <= 8;
}

// Move code from two squares, and its parts.
constexpr int moveOf(int from, int to) { return from * 100 + to; }
constexpr int moveFrom(int move) { return move / 100; }
constexpr int moveTo(int move) { return move % 100; }

// ---------------------------------------------------------------- constant tables

// Direction tables; slot 0 is unused.
inline constexpr int springer[9] = {0, 12, 21, 19, 8, -12, -21, -19, -8};
inline constexpr int laeufer[5] = {0, 11, 9, -11, -9};
inline constexpr int turm[5] = {0, -1, 1, -10, 10};
inline constexpr int koenig[9] = {0, -1, 1, -10, 10, 11, 9, -11, -9};

// figwert[10 - c] is the signed value of piece code c; figwert[10 + c] its negation.
inline constexpr int figwert[20] = {0,    1000, 20000, 20000, 500,  500,    330,    325,  100, 100,
                                    0,    -100, -100,  -325,  -330, -500,   -500,   -20000, -20000, -1000};
// figuren[10 + c] is the code piece c carries after it has moved.
inline constexpr int figuren[20] = {0, -9, -7, -7, -5, -5, -4, -3, -1, -1, 0, 1, 1, 3, 4, 5, 5, 7, 7, 9};
// transFig[|c|]: piece type 1 pawn, 2 knight, 3 bishop, 4 rook, 5 king, 6 queen.
inline constexpr int transFig[10] = {0, 1, 1, 2, 3, 4, 4, 5, 5, 6};

// Signed value of piece code c (positive for White pieces).
constexpr int pieceValue(int c) { return figwert[10 - c]; }
// Plain (absolute) value of piece code c.
constexpr int absPieceValue(int c) { return c >= 0 ? figwert[10 - c] : figwert[10 + c]; }

// ---------------------------------------------------------------- square and move tables

// Filled by fillSquareAndMoveTables; entries for border indices stay 0.
extern int feldZeileAr[99];
extern int feldSpalteAr[99];
extern int springerZielAr[99][9];
extern int koenigZielAr[99][9];
extern int laeuferZielAr[99][5];
extern int turmZielAr[99][5];

extern int zugAr[99][99];
extern int startFeldAr[9999];
extern int zielFeldAr[9999];

// The global board record of the game.
extern thread_local constinit int brett[kBoardWords];

// Fills the square tables and the move-number tables (idempotent).
void fillSquareAndMoveTables();

// Places the initial position on the squares, the king words and the side to move.
void grundstellungAufbauen(int* board);

// Recomputes words 145..193 (pawn file tables, material) from the squares.
void materialZaehlen(int* board);

// Sets the material words and pawn file tables of the initial position directly.
void initialMaterialSetzen(int* board);
