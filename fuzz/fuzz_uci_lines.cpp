// Fuzz target: the UCI dialect's reading of its lines ("position" with its
// FEN and moves, "setoption", "go" with its numbers, the rest), with the
// computer's move stopped where its search would begin (fuzz/nosearch.cpp is
// not linked: the wrapper here also checks the position the search would
// start from). The input is the interface's lines, the program in the UCI
// dialect from the first; fuzz/ucicheck.h lists what is checked.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frontend/uci.h"
#include "fuzz/harness.h"
#include "fuzz/ucicheck.h"

extern "C" void __wrap__Z11computerZugv() { fuzz::uci::searchStarts(); }
extern "C" void __wrap__Z6ponderv() {}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startHarness(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The dialect starts its own new game.
    fuzz::reset(true, true, false);
    fuzz::setInput(fuzz::uci::programInput(std::string(reinterpret_cast<const char*>(data), size)));
    fuzz::uci::begin(false);
    const int status = fuzz::catchEnd([] { uciLoop(); });
    fuzz::uci::end();
    fuzz::require(status == 0, "the program ends with exit code 0");
    return 0;
}
