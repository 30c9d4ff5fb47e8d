// Board record: set-up of the initial position, material recount, and the
// square and move tables computed once at start-up.
#include "board/board.h"

#include <cstdlib>
#include <initializer_list>

// Each thread has its own zero-filled record, so a position set up in one thread is not seen by
// another.
thread_local constinit int brett[kBoardWords];

// Unlike brett, these tables are shared by all threads, so filling them must be finished before
// another thread reads them. Size 99 covers the highest square, 98.
int feldZeileAr[99];
int feldSpalteAr[99];
int springerZielAr[99][9];
int koenigZielAr[99][9];
int laeuferZielAr[99][5];
int turmZielAr[99][5];

int zugAr[99][99];
// Indexed by move code; the largest one filled is 9898 (98 to 98).
int startFeldAr[9999];
int zielFeldAr[9999];

// Fills the square tables and the move-number tables for every on-board square.
void fillSquareAndMoveTables() {
    for (int f = 2; f <= 9; ++f) {
        for (int r = 1; r <= 8; ++r) {
            const int s = squareOf(f, r);
            for (int k = 1; k <= 8; ++k) {
                // Targets are stored without an on-board test. They run from 21 - 21 = 0 to 98 +
                // 21 = 119, so each still indexes a square word, where the border shows as
                // kOffBoard.
                springerZielAr[s][k] = s + springer[k];
                koenigZielAr[s][k] = s + koenig[k];
            }
            for (int k = 1; k <= 4; ++k) {
                // Only the first step in each direction; slot 0 of each row stays 0.
                laeuferZielAr[s][k] = s + laeufer[k];
                turmZielAr[s][k] = s + turm[k];
            }
            feldSpalteAr[s] = f;
            feldZeileAr[s] = r;
            for (int tf = 2; tf <= 9; ++tf) {
                for (int tr = 1; tr <= 8; ++tr) {
                    const int t = squareOf(tf, tr);
                    zugAr[s][t] = moveOf(s, t);
                    startFeldAr[moveOf(s, t)] = s;
                    zielFeldAr[moveOf(s, t)] = t;
                }
            }
        }
    }
}

// Places the initial position; words 120 and 123..193 are not touched.
void grundstellungAufbauen(int* board) {
    // The border goes in first and the 64 playing squares are cut out of it; the reverse order
    // would wipe them.
    for (int i = 0; i < kSquareWords; ++i) board[i] = kOffBoard;
    for (int f = 2; f <= 9; ++f)
        for (int r = 1; r <= 8; ++r) board[squareOf(f, r)] = kEmpty;
    for (int f = 2; f <= 9; ++f) {
        board[squareOf(f, 2)] = kPawnUnmoved;
        board[squareOf(f, 7)] = -kPawnUnmoved;
    }
    constexpr int backRank[8] = {kRookUnmoved, kKnight, kBishop, kQueen, kKingUnmoved, kBishop, kKnight, kRookUnmoved};
    for (int f = 2; f <= 9; ++f) {
        board[squareOf(f, 1)] = backRank[f - 2];
        board[squareOf(f, 8)] = -backRank[f - 2];
    }
    board[kSideToMove] = kWhite;
    // Must agree with backRank: its entry 4 is the king, placed on file digit 6, hence 61 and 68.
    board[kWhiteKingSquare] = 61;
    board[kBlackKingSquare] = 68;
}

// Sets the constant pairs of the border files 1 and 10.
static void setBorderPawnFiles(int* board) {
    // With these pairs, a lookup on the file beside the a- or h-file finds "no pawn" and needs no
    // bounds test.
    for (int f : {1, 10}) {
        board[blackPawnCountWord(f)] = 0;
        board[blackPawnSquareWord(f)] = kNoBlackPawn;
        board[whitePawnCountWord(f)] = 0;
        board[whitePawnSquareWord(f)] = kNoWhitePawn;
    }
}

// Material words and pawn file tables of the initial position, set directly.
void initialMaterialSetzen(int* board) {
    // 1000 + 800 + 2 * (500 + 330 + 325) = 4110 per side; without pawns 3310.
    const int total = figwert[1] + 8 * figwert[9] + 2 * (figwert[5] + figwert[6] + figwert[7]);
    board[kMaterialBalance] = 0;
    board[kWhiteMaterial] = total;
    board[kBlackMaterial] = total;
    board[kWhitePieceMaterial] = total - 8 * figwert[9];
    board[kBlackPieceMaterial] = total - 8 * figwert[9];
    for (int f = 2; f <= 9; ++f) {
        board[blackPawnCountWord(f)] = 1;
        board[blackPawnSquareWord(f)] = squareOf(f, 7);
        board[whitePawnCountWord(f)] = 1;
        board[whitePawnSquareWord(f)] = squareOf(f, 2);
    }
    setBorderPawnFiles(board);
}

// Recomputes words 145..193 from the squares.
void materialZaehlen(int* board) {
    // Zeroed because the loop below adds to them. The side to move, word 194, lies just past the
    // range and is kept.
    for (int w = kMaterialBalance; w <= kBlackPieceMaterial; ++w) board[w] = 0;
    setBorderPawnFiles(board);
    for (int f = 2; f <= 9; ++f) {
        board[blackPawnCountWord(f)] = 0;
        // Starting values for the maximum and minimum below: any square is above 0 and below 1000,
        // so the first pawn found replaces them.
        board[blackPawnSquareWord(f)] = kNoBlackPawn;
        board[whitePawnCountWord(f)] = 0;
        board[whitePawnSquareWord(f)] = kNoWhitePawn;
        for (int s = squareOf(f, 1); s <= squareOf(f, 8); ++s) {
            const int c = board[s];
            // Skipping kings keeps their 20000 out of the sums. The king square words are not
            // updated here.
            if (c == kEmpty || isKingCode(c)) continue;
            const int w = pieceValue(c);
            board[kMaterialBalance] += w;
            if (c > 0) {
                board[kWhiteMaterial] += std::abs(w);
                // kPawnUnmoved is the highest pawn code and kings are already skipped, so larger
                // codes are knights to queens.
                if (c > kPawnUnmoved) board[kWhitePieceMaterial] += std::abs(w);
            } else {
                board[kBlackMaterial] += std::abs(w);
                if (c < -kPawnUnmoved) board[kBlackPieceMaterial] += std::abs(w);
            }
            if (isPawnOf(c, kBlack)) {
                board[blackPawnCountWord(f)] += 1;
                if (s > board[blackPawnSquareWord(f)]) board[blackPawnSquareWord(f)] = s;
            }
            if (isPawnOf(c, kWhite)) {
                board[whitePawnCountWord(f)] += 1;
                if (s < board[whitePawnSquareWord(f)]) board[whitePawnSquareWord(f)] = s;
            }
        }
    }
}
