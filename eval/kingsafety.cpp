// King terms: placement while the opponent can still attack, pawn shelter,
// open files at the king, and the attack on the king's zone.
#include "eval/kingsafety.h"

#include <algorithm>

#include "eval/attackmap.h"
#include "eval/evalboard.h"
#include "frontend/options.h"

thread_local constinit int wKoenigSchutzBauer = 0, sKoenigSchutzBauer = 0;
thread_local constinit int wKoenigSchutzBauerEinsVor = 0, sKoenigSchutzBauerEinsVor = 0;
thread_local constinit int wKoenigSchutzBauerZuWeitVor = 0, sKoenigSchutzBauerZuWeitVor = 0;
thread_local constinit int wKeinEigenBauerVorKoenig = 0, sKeinEigenBauerVorKoenig = 0;
thread_local constinit int wKeinGegnerBauerVorKoenig = 0, sKeinGegnerBauerVorKoenig = 0;
thread_local constinit int wFianchettoLaeuferBonus = 0, sFianchettoLaeuferBonus = 0;

namespace {

// The enemy needs this much material for the placement terms to count.
constexpr int kAttackingMaterial = 1500;

// By the number of attacks into the king's zone; 7 stands for 7 or more.
constexpr int kKingAttackScale[8] = {0, 0, 10, 15, 17, 19, 19, 20};

// The weights of one king.
struct Weights {
    int pawnAtHome, pawnOneUp, pawnTooFar, noOwnPawn, noEnemyPawn;
};

Weights weightsOf(int colour) {
    if (colour > 0)
        return {wKoenigSchutzBauer, wKoenigSchutzBauerEinsVor, wKoenigSchutzBauerZuWeitVor, wKeinEigenBauerVorKoenig,
                wKeinGegnerBauerVorKoenig};
    return {sKoenigSchutzBauer, sKoenigSchutzBauerEinsVor, sKoenigSchutzBauerZuWeitVor, sKeinEigenBauerVorKoenig,
            sKeinGegnerBauerVorKoenig};
}

// Missing own and enemy pawns on one file at the king.
int fileTerms(const int* board, int f, int colour, const Weights& w) {
    int v = 0;
    if (pawnCount(board, -colour, f) == 0) v += w.noEnemyPawn;
    if (pawnCount(board, colour, f) == 0) v += w.noOwnPawn;
    return v;
}

// The files examined for a moved king, by its file digit; 0 ends a list.
constexpr int kKingFiles[10][4] = {
    {0}, {0}, {2, 3, 0}, {3, 2, 0}, {4, 2, 3, 0}, {5, 4, 0}, {6, 7, 0}, {7, 9, 8, 0}, {8, 9, 0}, {9, 8, 0},
};

// Pawn shelter of a king on one wing of its first rank: files from..from+2,
// rook square and bonus square of that wing.
int shelter(const int* board, int s, int colour, int fromFile, int rookFile, int bonusFile, const Weights& w) {
    if (board[relativeSquare(colour, rookFile, 1)] == colour * kRookUnmoved) return -10;
    int v = s == relativeSquare(colour, bonusFile, 1) ? 5 : 0;
    for (int f = fromFile; f < fromFile + 3; ++f) {
        if (board[relativeSquare(colour, f, 2)] == colour * kPawnUnmoved)
            v += w.pawnAtHome;
        else if (board[relativeSquare(colour, f, 3)] == colour * kPawn)
            v += w.pawnOneUp;
        else
            v += w.pawnTooFar;
    }
    return v;
}

int movedKing(const int* board, int s, int colour, const Weights& w) {
    const int f = fileDigitOf(s);
    const int rank = relativeRank(colour, s);
    int v = (f == 5 || f == 6) ? -10 : 0;
    v += (1 - rank) * 10;
    const int rook = colour * kRookUnmoved;
    if ((s == relativeSquare(colour, 3, 1) || s == relativeSquare(colour, 4, 1)) &&
        board[relativeSquare(colour, 2, 1)] == rook)
        v -= 20;
    if ((s == relativeSquare(colour, 7, 1) || s == relativeSquare(colour, 8, 1)) &&
        board[relativeSquare(colour, 9, 1)] == rook)
        v -= 20;
    for (const int* file = kKingFiles[f]; *file != 0; ++file) v += fileTerms(board, *file, colour, w);
    if (rank == 1 && f >= 7)
        v += shelter(board, s, colour, 7, 9, 8, w);
    else if (rank == 1 && f <= 4)
        v += shelter(board, s, colour, 2, 2, 3, w);
    else
        v -= 10;
    return v;
}

int unmovedKing(const int* board, int s, int colour, const Weights& w) {
    const int f = fileDigitOf(s);
    return -20 + fileTerms(board, f, colour, w) + fileTerms(board, f + 1, colour, w);
}

}  // namespace

void setKingWeights(int phaseWhite, int phaseBlack) {
    const int nB = phaseBlack;  // Black's pieces attack the White king
    const int nW = phaseWhite;
    wKoenigSchutzBauer = 10 - nB;
    sKoenigSchutzBauer = 10 - nW;
    wKoenigSchutzBauerEinsVor = 5 - nB / 2;
    sKoenigSchutzBauerEinsVor = 5 - nW / 2;
    wKoenigSchutzBauerZuWeitVor = 2 * nB - 20;
    sKoenigSchutzBauerZuWeitVor = 2 * nW - 20;
    wKeinEigenBauerVorKoenig = 3 * nB - 30;
    sKeinEigenBauerVorKoenig = 3 * nW - 30;
    wKeinGegnerBauerVorKoenig = (3 * nB - 30) / 2;
    sKeinGegnerBauerVorKoenig = (3 * nW - 30) / 2;
    wFianchettoLaeuferBonus = 12 - nB;
    sFianchettoLaeuferBonus = 12 - nW;
}

namespace {

// The king terms of the king of `colour` on s.
int kingTermsOf(const int* board, int s, int colour, int phaseWhite, int phaseBlack) {
    const Weights w = weightsOf(colour);
    int v = 0;
    if (totalMaterial(board, -colour) >= kAttackingMaterial)
        v += board[s] * colour == kKingUnmoved ? unmovedKing(board, s, colour, w) : movedKing(board, s, colour, w);
    if (bKingSafetyEval == 1) {
        const int count = colour > 0 ? kingAttack.blackCount : kingAttack.whiteCount;
        const int weight = colour > 0 ? kingAttack.blackWeight : kingAttack.whiteWeight;
        v -= weight * (10 - (phaseWhite + phaseBlack) / 2) * kKingAttackScale[std::min(count, 7)] / 10;
    }
    return v * colour;
}

}  // namespace

int whiteKingTerms(const int* board, int phaseWhite, int phaseBlack) {
    return kingTermsOf(board, board[kWhiteKingSquare], kWhite, phaseWhite, phaseBlack);
}

int blackKingTerms(const int* board, int phaseWhite, int phaseBlack) {
    return kingTermsOf(board, board[kBlackKingSquare], kBlack, phaseWhite, phaseBlack);
}

int kingTerms(const int* board, int s, int phaseWhite, int phaseBlack) {
    return kingTermsOf(board, s, board[s] > 0 ? kWhite : kBlack, phaseWhite, phaseBlack);
}
