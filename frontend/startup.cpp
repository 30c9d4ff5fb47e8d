// Start-up initialisation, in the fixed order the rest of the program expects.
#include "frontend/startup.h"

#include "board/board.h"
#include "board/gamerecord.h"
#include "eval/attackmap.h"
#include "frontend/options.h"
#include "hash/learnfile.h"
#include "hash/ttable.h"
#include "search/ordering.h"
#include "search/searchstate.h"

void startInitialisierung(int* board) {
    grundstellungAufbauen(board);
    initialMaterialSetzen(board);
    killerTabellenLoeschen();
    abstandsTabellenFuellen();
    fillSquareAndMoveTables();
    suchTabellenZuruecksetzen();
    allocateTables(board);
    if (bPosLearn) loadLearnFile();
    spiellisteLoeschen();
}
