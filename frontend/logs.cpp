// The log file.
#include "frontend/logs.h"

#include <cstdlib>
#include <unistd.h>

#include "board/gamerecord.h"
#include "frontend/options.h"
#include "frontend/report.h"

std::FILE* pLogFile = nullptr;
int bAnalysisToFile = 0;
std::FILE* pAnalysisFileIn = nullptr;
std::FILE* pAnalysisFileOut = nullptr;

void logDateiAnlegen() {
    // The name is made and the file created in one exclusive step, so no other
    // file of that name can be opened in its place.
    char name[] = "morvik-XXXXXX.log";
    const int fd = mkstemps(name, 4);
    if (fd >= 0) pLogFile = fdopen(fd, "w+");
    if (pLogFile == nullptr) {
        if (fd >= 0) close(fd);
        bLogFile = 0;
    }
}

void logEingabe(const char* line) {
    if (!bLogFile || pLogFile == nullptr) return;
    std::fprintf(pLogFile, "%s\n", line);
}

void logGegnerZug(int move) {
    if (!bLogFile || pLogFile == nullptr) return;
    std::fprintf(pLogFile, spielzugnr % 2 == 1 ? "\n%d. ... " : "\n%d. ", spielzugnr / 2 + 1);
    zugAusgeben(move, pLogFile);
    std::fputs(" (opponent's move)\n\n", pLogFile);
}
