// Start-up initialisation, in the fixed order the rest of the program expects.
#include "frontend/startup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "board/board.h"
#include "board/gamerecord.h"
#include "eval/attackmap.h"
#include "eval/nodeeval.h"
#include "frontend/booklocation.h"
#include "frontend/commandline.h"
#include "frontend/console.h"
#include "frontend/game.h"
#include "frontend/logs.h"
#include "frontend/options.h"
#include "frontend/report.h"
#include "frontend/settings.h"
#include "frontend/signals.h"
#include "frontend/xboard.h"
#include "hash/learnfile.h"
#include "hash/ttable.h"
#include "search/computermove.h"
#include "search/ordering.h"
#include "search/searchstate.h"
#include "search/strength.h"
#include "timectl/timecontrol.h"

void startInitialisierung(int* board) {
    grundstellungAufbauen(board);
    initialMaterialSetzen(board);
    killerTabellenLoeschen();
    abstandsTabellenFuellen();
    fillSquareAndMoveTables();
    suchTabellenZuruecksetzen();
    allocateTables(board);
    loadLearnFileIfOn();
    spiellisteLoeschen();
}

bool xboardModeChosen(int argc, char** argv) {
    if (argc < 2) return true;
    for (char* p = argv[1]; *p; ++p)
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
    return std::strcmp(argv[1], "XBOARD") == 0;
}

void openLearnFile() {
    if (bPosLearn && !prepareLearnFile()) {
        bPosLearn = 0;
        if (bLogFile && pLogFile != nullptr)
            std::fputs("ERROR: Persistent Position Learn File could not be opened!\n", pLogFile);
    }
    nFTableHitsB = nFTableHitsW = nFTableInsB = nFTableInsW = nFTableUnresolvedCollisions = 0;
    if (bPosLearn) ftable = std::fopen("position.lrn", "r+b");
}

void presetTimeControl() {
    zeitZugGrenze = 1;
    gesamtZeitMinuten = 2;
    gesamtZeitSekunden = 0;
    zeitProZugZuege = 0;
    zeitProZugInc = 0;
    statischZeitProZug = 0;
    tiefeGrenze = 0;
    bAnalysisToFile = 0;
}

void presetGameValues() {
    eroeffnung = 1;
    eroeffnungszugnr = 0;
    zeitzugnr = 0;
    spielzugnr = 0;
    letzteTiefeScore[0] = letzteTiefeScore[1] = 0;
    setTimeControl();
    rechentiefe = 4;
    minTiefe = 2;
    maxtiefeAdd = 35;
    maxtiefe = 39;
}

namespace {

// The settings report as it stood at start-up, kept until the first line of
// input has chosen the dialect.
char* startSettings = nullptr;
std::size_t startSettingsSize = 0;

bool startReportPending = false;
// Whether the start found a book: the report's first lines say so.
bool startBookFound = true;

// Keeps the settings report of the start for finishStartReport. A run that
// ends before its first line (no input, a start-up failure) still writes it.
void keepStartSettings(bool bookFound) {
    startBookFound = bookFound;
    static const bool atExit = std::atexit([] { finishStartReport(true); }) == 0;
    (void)atExit;
    std::free(startSettings);  // a start-up repeated in one process
    startSettings = nullptr;
    startReportPending = true;
    std::FILE* report = open_memstream(&startSettings, &startSettingsSize);
    if (report == nullptr) return;
    einstellungenAusgeben(report);
    std::fclose(report);
}

}  // namespace

void finishStartReport(bool write) {
    if (!startReportPending) return;
    startReportPending = false;
    if (write) {
        writeXBoardStartHints(startBookFound);
        xboardBanner();
        if (startSettings != nullptr) std::fwrite(startSettings, 1, startSettingsSize, stdout);
        std::fflush(stdout);
    }
    std::free(startSettings);
    startSettings = nullptr;
}

void startProgram(int argc, char** argv) {
    answerInfoArguments(argc, argv);
    // Read before the dialect test upper-cases the first argument.
    const bool ascii = asciiRequested(argc, argv);
    bXBoard = xboardModeChosen(argc, argv) ? 1 : 0;
    // A GUI reads standard output and standard error from one pipe: every
    // line goes out as soon as it is complete, flushed or not.
    if (bXBoard) std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    installSignalHandlers();
    chooseCharacterSet();
    presetOptions();
    einstellungenLesen();
    if (ascii) bAsciiBoard = 1;
    const bool bookFound = chooseBookFile();
    if (bLogFile) createLogFile();
    openLearnFile();
    presetTimeControl();
    if (bXBoard) {
        // The start report waits for the first line: a UCI interface must
        // not read it before "id name", an XBoard GUI speaks first anyway.
        keepStartSettings(bookFound);
    } else {
        clearScreen();
    }
    startInitialisierung(brett);
    // The board self-test: a border square must hold the off-board value.
    if (brett[12] != kOffBoard) std::exit(1);
    if (!bXBoard) {
        brettZeichnen(brett);
        if (!bookFound) reportMissingBook();
    }
    presetGameValues();
    if (bReduceStrength && nStrengthReduction >= 1)
        staerkeSetzen();
    else
        bReduceStrength = 0;
    maxStell = 75;
    computerSpieltWeiss = 0;
    bForceMode = 0;
    std::srand(static_cast<unsigned>(std::time(nullptr) % 32000));
    wert = 0;
    std::fflush(stdout);
}
