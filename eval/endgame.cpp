// Endgame recognisers: pure pawn endings (marked only), king, bishop and
// knight against king, and won endings against a weak defender.
#include "eval/endgame.h"

#include <bit>

#include "eval/attackmap.h"
#include "eval/evalboard.h"
#include "eval/phase.h"
#include "eval/piecelist.h"

namespace {

// Centrality of a file digit (2..9) or of a rank (1..8).
constexpr int kFileCentrality[10] = {0, 0, 1, 2, 3, 4, 4, 3, 2, 1};
constexpr int kRankCentrality[9] = {0, 1, 2, 3, 4, 4, 3, 2, 1};

// Value of the losing king's square with a dark-squared bishop, rows from
// rank 8 down to rank 1, files a..h: the dark corners a1 and h8 score most.
constexpr int kCorner[8][8] = {
    {40, 40, 50, 60, 70, 80, 90, 99}, {40, 20, 30, 40, 50, 60, 80, 90}, {50, 30, 10, 20, 30, 40, 60, 80},
    {60, 40, 20, 0, 10, 30, 50, 70},  {70, 50, 30, 10, 0, 20, 40, 60},  {80, 60, 40, 30, 20, 10, 30, 50},
    {90, 80, 60, 50, 40, 30, 20, 40}, {99, 90, 80, 70, 60, 50, 40, 40},
};
int cornerValue(int square) { return kCorner[8 - rankOf(square)][fileDigitOf(square) - 2]; }

// Pieces of one side on the board.
struct PieceCounts {
    int pawns, knights, bishops, rooks, queens;
};

PieceCounts countPieces(const EvalPieces& p, int colour) {
    return {std::popcount(p.pawnSet(colour)), p.countOf(colour * kKnight), p.countOf(colour * kBishop),
            std::popcount(p.of(colour * kRook) | p.of(colour * kRookUnmoved)), p.countOf(colour * kQueen)};
}

// `colour` is far enough ahead of a weak defender.
bool clearlyAhead(const int* board, int colour) {
    const int own = totalMaterial(board, colour);
    const int enemy = totalMaterial(board, -colour);
    return own - enemy >= 400 && enemy <= 700;
}

constexpr int kBishopAndKnight = 655;
constexpr int kMinimumWinningPieces = 650;

bool bishopAndKnightOnly(const int* board, int colour, const PieceCounts& n) {
    return totalMaterial(board, -colour) == 0 && n.knights == 1 && n.bishops == 1 &&
           totalMaterial(board, colour) == kBishopAndKnight;
}

bool wonEnding(const int* board, int colour, const PieceCounts& n) {
    return clearlyAhead(board, colour) &&
           (n.queens > 0 || n.rooks > 0 || (n.pawns == 0 && pieceMaterial(board, colour) > kMinimumWinningPieces));
}

}  // namespace

bool recogniseEndgame(const int* board, int ply, int* value) {
    const int w = board[kWhiteMaterial];
    const int b = board[kBlackMaterial];
    if (board[kWhitePieceMaterial] == 0 && board[kBlackPieceMaterial] == 0) {
        if (w > 0 || b > 0) exakteEndspielWertung[ply] = 1;
        return false;
    }
    if (!clearlyAhead(board, kWhite) && !clearlyAhead(board, kBlack)) return false;
    EvalPieces pieces;
    collectPieces(board, pieces);
    const PieceCounts white = countPieces(pieces, kWhite);
    const PieceCounts black = countPieces(pieces, kBlack);
    if (bishopAndKnightOnly(board, kBlack, black) || bishopAndKnightOnly(board, kWhite, white)) {
        exakteEndspielWertung[ply] = 1;
        *value = evalKBNK(board);
        return true;
    }
    if (wonEnding(board, kWhite, white) || wonEnding(board, kBlack, black)) {
        exakteEndspielWertung[ply] = 1;
        *value = evalMopUp(board);
        return true;
    }
    return false;
}

int evalMopUp(const int* board) {
    const int winner = board[kBlackMaterial] < board[kWhiteMaterial] ? kWhite : kBlack;
    const int loser = enemyKing(board, winner);
    const int king = ownKing(board, winner);
    int c = 14 - manhattan(loser, king);
    for (int s = 21; s <= 98; ++s)
        if (board[s] == winner * kKnight) c += 14 - manhattan(s, loser);
    const int ring = (rankOf(king) == 3 || rankOf(king) == 6 || fileDigitOf(king) == 4 || fileDigitOf(king) == 7)
                         ? 2 : 0;
    const int edge = 9 - kFileCentrality[fileDigitOf(loser)] - kRankCentrality[rankOf(loser)];
    const int value = ring + (edge * 94) / 10 + (c * 16) / 10;
    return value * winner;
}

int evalKBNK(const int* board) {
    int knight = 0, bishop = 0;
    for (int s = 21; s <= 98; ++s) {
        const int piece = board[s] > 0 ? board[s] : -board[s];
        if (piece == kKnight) knight = s;
        if (piece == kBishop) bishop = s;
    }
    const int winner = board[kWhiteMaterial] > board[kBlackMaterial] ? kWhite : kBlack;
    const int loser = enemyKing(board, winner);
    const int king = ownKing(board, winner);
    // A light-squared bishop mates in a8 or h1: mirror the files.
    const int lookUp = squareColour[bishop] == 1 ? squareOf(11 - fileDigitOf(loser), rankOf(loser)) : loser;
    const int v = cornerValue(lookUp) - 300 - manhattan(king, loser) - chebyshev(bishop, loser) -
                  chebyshev(knight, loser);
    return v * winner;
}
