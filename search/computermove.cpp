// The computer's move.
#include "search/computermove.h"

#include "board/board.h"
#include "board/gamerecord.h"
#include "board/movegen.h"
#include "frontend/options.h"
#include "frontend/report.h"

int letzteTiefeScore[2] = {0, 0};
int rechentiefe = 4;
int minTiefe = 2;
int maxtiefeAdd = 35;
int maxtiefe = 39;
int wert = 0;
int ponderMove = 0;

// Scaffolding until the search exists: plays the first legal move as a book
// move would be played (score 0), so that "go" and the main loop keep working.
void computerZug() {
    stellungSpeichern(spielzugnr - 1, brett);
    alleZuege(brett, 1);
    legaleZuege(brett, 1);
    if (zugStack[1][kMoveCount] == 0) return;
    const int move = zugStack[1][1];
    if (bXBoard) {
        zugAnsagen(move);
    } else {
        textAn(40, 14, "Mein Zug: ");
        zugAusgeben(move, stdout);
    }
    partieZugAusfuehren(brett, move, 0);
    if (!bXBoard) brettZeichnen(brett);
}

// Scaffolding until the search exists: no thinking on the opponent's time.
void ponder() {}
