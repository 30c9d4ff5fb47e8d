// Scaffolding for the output routines until the front end lands.
#include <cstdio>

#include "board/notation.h"
#include "frontend/report.h"

// Lets callers of report.h link against output routines with empty bodies; only zugAusgeben
// writes, passing the move's notation to the given stream. It cannot be linked together with
// display.cpp or logs.cpp, which define some of the same names.
int bAnalysisToFile = 0;
std::FILE* pAnalysisFileOut = nullptr;
std::FILE* pLogFile = nullptr;
void denkZeile(int, int) {}
void zugAnsagen(int) {}
void mattMelden(int, int) {}
void zugAusgeben(int move, std::FILE* stream) {
    char text[5];
    zugNotation(move, text);
    std::fputs(text, stream);
}
void analyseZeile(std::FILE*, int, int) {}
void hauptvarianteZeigen() {}
void tiefeZeigen(int) {}
void failMarkeZeigen(const char*) {}
void wurzelZugNummerZeigen(int) {}
void wurzelZugZeigen(int) {}
void wertungZeigen(int) {}
void statistikZeilen(std::FILE*) {}
