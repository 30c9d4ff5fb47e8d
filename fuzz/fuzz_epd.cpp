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
    fuzz::startHarness(argc, argv, 0.1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::reset();
    std::string fileText = "EPD\n";
    fileText.append(reinterpret_cast<const char*>(data), size);
    fuzz::writeFile("suite.epd", fileText);
    fuzz::setInput("suite.epd\n1\nsuite.epd\n1\n");
    const int status = fuzz::catchEnd([] {
        testsuiteTest(brett);
        loadEpdFile(brett);
    });
    fuzz::require(status == -1, "the suite and loadepd return");
    fuzz::require(isValidPosition(brett), "the board holds a playable position");
    return 0;
}
