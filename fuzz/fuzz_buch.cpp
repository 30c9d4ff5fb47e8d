// Fuzz target: the text book "schach.boo". The input is compiled as
// "makebook" compiles it, from a new game, into a table of the binary
// book's size (the table is not written out: the 50 MB of file writes per
// compilation would be most of the time). Afterwards the board holding the
// last book line must be a consistent, playable position.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board/board.h"
#include "book/compiler.h"
#include "frontend/game.h"
#include "frontend/setup.h"
#include "fuzz/harness.h"

namespace {
BuchEintrag* tabelle = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::starten(argc, argv);
    tabelle = static_cast<BuchEintrag*>(std::calloc(kBookRecords, sizeof(BuchEintrag)));
    fuzz::pruefen(tabelle != nullptr, "the book table");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::zuruecksetzen();
    fuzz::dateiSchreiben("schach.boo", data, size);
    std::FILE* text = std::fopen("schach.boo", "r");
    fuzz::pruefen(text != nullptr, "the text book opens");
    std::memset(tabelle, 0, kBookRecords * sizeof(BuchEintrag));
    neuesSpiel(brett);
    const BuchStatistik s = buchUebersetzen(text, tabelle);
    std::fclose(text);
    fuzz::pruefen(stellungGueltig(brett), "the last book line leaves a playable position");
    fuzz::pruefen(s.positionen >= 0 && s.kollisionen >= 0, "the counts");
    return 0;
}
