// Fuzz target: position files. The input is the file "stellung.pos"; the
// test suite "bt" lists it (one second) and searches it when the loader
// accepts it, then "load" reads it again.
#include <cstddef>
#include <cstdint>

#include "board/board.h"
#include "frontend/setup.h"
#include "frontend/testsuites.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startHarness(argc, argv, 0.1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::reset();
    fuzz::writeFile("stellung.pos", data, size);
    fuzz::writeFile("bt.lst", "10\nstellung.pos\n");
    fuzz::setInput("bt.lst\nstellung.pos\n");
    const int status = fuzz::catchEnd([] {
        testsuiteBt(brett);
        loadPositionFile(brett);
    });
    fuzz::require(status == -1, "the suite and load return");
    fuzz::require(isValidPosition(brett), "the board holds a playable position");
    return 0;
}
