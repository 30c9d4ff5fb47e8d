// Fuzz target: EPD lines. The input, behind a heading line, is the EPD file
// of the test suite "test" (one second a position): every line is read by
// the EPD parser and every position it accepts is searched; then "loadepd"
// sets up position 1 of the same file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "board/board.h"
#include "board/invariants.h"
#include "frontend/setup.h"
#include "frontend/testsuites.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::starten(argc, argv, 0.1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::zuruecksetzen();
    std::string datei = "EPD\n";
    datei.append(reinterpret_cast<const char*>(data), size);
    fuzz::dateiSchreiben("suite.epd", datei);
    fuzz::eingabeSetzen("suite.epd\n1\nsuite.epd\n1\n");
    const int status = fuzz::endeAbfangen([] {
        testsuiteTest(brett);
        epdDateiLaden(brett);
    });
    fuzz::pruefen(status == -1, "the suite and loadepd return");
    fuzz::pruefen(stellungGueltig(brett), "the board holds a playable position");
    return 0;
}
