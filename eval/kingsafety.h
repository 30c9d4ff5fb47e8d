// King terms of the evaluation and their weights.
#pragma once

// King-safety weights of the current evaluation: w for the White king
// (scaled by Black's phase index), s for the Black king (by White's).
// shelter pawn at home
extern thread_local constinit int wKoenigSchutzBauer, sKoenigSchutzBauer;
// one step forward
extern thread_local constinit int wKoenigSchutzBauerEinsVor, sKoenigSchutzBauerEinsVor;
// further forward or gone
extern thread_local constinit int wKoenigSchutzBauerZuWeitVor, sKoenigSchutzBauerZuWeitVor;
// no own pawn on a king file
extern thread_local constinit int wKeinEigenBauerVorKoenig, sKeinEigenBauerVorKoenig;
// no enemy pawn on a king file
extern thread_local constinit int wKeinGegnerBauerVorKoenig, sKeinGegnerBauerVorKoenig;
// bishop beside the castled king
extern thread_local constinit int wFianchettoLaeuferBonus, sFianchettoLaeuferBonus;

// Computes the weights from the two phase indices.
void setKingWeights(int phaseWhite, int phaseBlack);

// Terms of the king on `square` from White's view: placement, shelter, open
// files and, with bKingSafetyEval, the attack on its zone. Needs the weights
// and the attack pass of this evaluation.
int kingTerms(const int* board, int square, int phaseWhite, int phaseBlack);
// The same terms for the White king and for the Black king on their squares.
int whiteKingTerms(const int* board, int phaseWhite, int phaseBlack);
int blackKingTerms(const int* board, int phaseWhite, int phaseBlack);
