// The test-suite commands.
#include "frontend/testsuites.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "board/board.h"
#include "board/gamerecord.h"
#include "board/movegen.h"
#include "frontend/console.h"
#include "frontend/game.h"
#include "frontend/input.h"
#include "frontend/options.h"
#include "frontend/report.h"
#include "frontend/setup.h"
#include "search/computermove.h"
#include "timectl/timecontrol.h"

namespace {

constexpr int kNameBuffer = 256;
// An EPD line of up to 254 characters and its line end.
constexpr int kEpdLine = 256;
// Characters the prompt row shows on an 80-column terminal.
constexpr int kPromptWidth = 79;
const char* const kBlanks23 = "                       ";
const char* const kBlanks57 = "                                                         ";

void ask(const char* text, char* answer, int size) {
    textAn(1, 20, text);
    readInputLine(answer, size);
}

// Opens the input file and creates the result file `result`; false (with
// nothing left open) when either fails.
bool openSuite(const char* input, const char* result) {
    pAnalysisFileIn = std::fopen(input, "r");
    if (pAnalysisFileIn == nullptr) {
        if (!bXBoard) showMessageFormat("Die Datei %s fehlt oder kann nicht gelesen werden.", shortFileName(input));
        return false;
    }
    pAnalysisFileOut = std::fopen(result, "w+");
    if (pAnalysisFileOut == nullptr) {
        // Every result would be lost: the suite is not run.
        std::fprintf(stderr, "Can't create result file \"%s\"!\n", result);
        if (!bXBoard) showMessageFormat("Die Ergebnisdatei %s kann nicht angelegt werden.", result);
        std::fclose(pAnalysisFileIn);
        pAnalysisFileIn = nullptr;
        return false;
    }
    bAnalysisToFile = 1;
    return true;
}

// Closes both files. The board holds the last position with the computer's
// move made: it becomes the current game position, with its ply-1 moves.
void finishSuite(int* board) {
    std::fclose(pAnalysisFileIn);
    std::fclose(pAnalysisFileOut);
    pAnalysisFileIn = pAnalysisFileOut = nullptr;
    bAnalysisToFile = 0;
    stellungSpeichern(spielzugnr - 1, board);
    spielliste[spielzugnr - 1][kPlayedMove] = 0;
    alleZuege(board, 1);
}

// Sets up the position just read as a new game and lets the computer move,
// with `prompt` on the prompt line. `gameReset` tells that reading the
// position has reset the game already: a second reset would clear the tables
// again for nothing, which with a large table is a noticeable part of a short
// suite position.
void analysePosition(int* board, const char* blanks, const char* prompt, bool gameReset) {
    if (gameReset)
        positionStepAfterReset(board);
    else
        newPositionStep(board);
    // Each position starts from a clean screen: no line of the one before stays.
    if (bXBoard)
        brettZeichnen(board);
    else
        redrawConsole(board);
    textAn(1, 20, blanks);
    textAn(1, 20, prompt);
    setCursor(10, 20);
    computerZug();
    std::fputc('\n', pAnalysisFileOut);
    writeStatisticsLines(pAnalysisFileOut);
}

}  // namespace

bool readEpdLine(std::FILE* f, char* line, int size) {
    if (std::fgets(line, size, f) == nullptr) return false;
    bool complete = false;
    for (const char* p = line; *p; ++p) complete = *p == '\n';
    if (!complete)
        for (int c = std::fgetc(f); c != '\n' && c != EOF; c = std::fgetc(f)) {
        }
    return true;
}

void testsuiteBt(int* board) {
    eroeffnung = 0;
    char name[kNameBuffer];
    textAn(1, 20, "Dateiname:   ");
    if (!readFileName(name, sizeof name) || !openSuite(name, "bt_out.erg")) return;
    int tenths = 0;
    if (std::fscanf(pAnalysisFileIn, "%d", &tenths) != 1) tenths = 0;
    gesamtZeitMinuten = tenths;
    zeitProZugZuege = 1;
    char fileName[kNameBuffer];
    while (std::fscanf(pAnalysisFileIn, "%255s", fileName) == 1) {
        // The checked loader of "load": a file that holds no playable
        // position counts as one that cannot be read.
        if (readPositionFile(fileName, board)) {
            std::fprintf(pAnalysisFileOut, "%s:\n", fileName);
            // The prompt row holds 79 characters: a longer name is cut.
            char prompt[kNameBuffer + 16];
            std::snprintf(prompt, sizeof prompt, "Anlysiere: %s", fileName);
            prompt[kPromptWidth] = '\0';
            analysePosition(board, kBlanks23, prompt, false);
        }
        std::fputs("\n\n", pAnalysisFileOut);
    }
    finishSuite(board);
}

void testsuiteTest(int* board) {
    eroeffnung = 0;
    char name[kNameBuffer];
    textAn(1, 20, "Dateiname:   ");
    if (!readFileName(name, sizeof name) || !openSuite(name, "testout.erg")) return;
    char answer[kLineBuffer];
    ask("Sekunden pro Stellung: ", answer, sizeof answer);
    // Seconds beyond what the period (in tenths) can hold are cut to the largest period.
    const long seconds = std::strtol(answer, nullptr, 10);
    gesamtZeitMinuten = static_cast<int>(std::clamp(seconds, long{INT_MIN / 10}, long{INT_MAX / 10})) * 10;
    zeitProZugZuege = 1;

    char line[kEpdLine];
    readEpdLine(pAnalysisFileIn, line, sizeof line);  // the first line is a heading
    for (int nr = 1; readEpdLine(pAnalysisFileIn, line, sizeof line); ++nr) {
        char solution[kEpdLine];
        if (!epdLesen(board, line, solution, sizeof solution)) {
            // A line that describes no position keeps its number and, like an
            // unreadable position file of "bt", adds only two line ends.
            std::fputs("\n\n", pAnalysisFileOut);
            continue;
        }
        std::fprintf(pAnalysisFileOut, "Stellung: %d, L\x94sung: %s\n", nr, solution);
        // The prompt row holds 79 characters: a longer solution is cut.
        char prompt[kEpdLine + 48];
        std::snprintf(prompt, sizeof prompt, "Analysiere Stellung: %d, L\x94sung: %s", nr, solution);
        prompt[kPromptWidth] = '\0';
        // epdLesen has set the position up as a new game.
        analysePosition(board, kBlanks57, prompt, true);
        std::fputs("\n\n", pAnalysisFileOut);
    }
    finishSuite(board);
    textAn(1, 20, kBlanks57);
}
