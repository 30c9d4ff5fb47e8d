// Fuzz target: a UCI session with its searches, each cut to a few hundred
// nodes by the node limit (the clock never decides). Byte 0 chooses how the
// lines arrive (odd: all at once, so that searches read them while they run;
// even: each only when the program waits for input, as from an interface
// that waits for every answer); the rest are the interface's lines.
// fuzz/ucicheck.h lists what is checked after every line and every answer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frontend/uci.h"
#include "fuzz/harness.h"
#include "fuzz/ucicheck.h"
#include "timectl/timecontrol.h"

namespace {
constexpr std::uint64_t kNodes = 400;
}

extern "C" void __real__Z11computerZugv();
extern "C" void __wrap__Z11computerZugv() {
    fuzz::uci::searchStarts();
    const std::uint64_t limit = knotenGrenze;
    if (knotenGrenze == 0 || knotenGrenze > kNodes) knotenGrenze = kNodes;
    __real__Z11computerZugv();
    knotenGrenze = limit;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startHarness(argc, argv, 0.01);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The dialect starts its own new game.
    fuzz::reset(true, true, false);
    const std::string lines(reinterpret_cast<const char*>(data) + 1, size - 1);
    fuzz::setInput(fuzz::uci::programInput(lines), data[0] & 1 ? fuzz::Delivery::kEager : fuzz::Delivery::kPatient);
    fuzz::uci::begin(true);
    const int status = fuzz::catchEnd([] { uciLoop(); });
    fuzz::uci::end();
    fuzz::require(status == 0, "the program ends with exit code 0");
    return 0;
}
