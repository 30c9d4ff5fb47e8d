// Fuzz target: the command loop's reading of commands and moves, built twice:
// fuzz_console_commands (the console dialogue, with its editor) and
// fuzz_xboard_commands (XBoard, with its edit mode). The input is the lines
// of standard input for the main loop; the computer's move and pondering
// stop where a search would begin (fuzz/nosearch.cpp). Lines are changed
// as in fuzz_befehle ("makebook" dropped, "/" removed), and "uci" is dropped
// too: as a first line it would switch to the UCI dialect, which has its own
// targets.
//
// Every time the command loop begins and ends, the board must be a
// playable, consistent position whose keys are those of its squares; when
// the loop ended with a move of the opponent, that move must be legal by the
// reference generator in the position it was played from and lead to the
// board.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frontend/mainloop.h"
#include "fuzz/commandcheck.h"
#include "fuzz/harness.h"
#include "fuzz/positions.h"

#ifndef FUZZ_XBOARD
#error "FUZZ_XBOARD selects the dialect"
#endif

extern "C" void __real__Z15befehlsSchleifev();

// The command loop with the checks around it.
extern "C" void __wrap__Z15befehlsSchleifev() { fuzz::checkedCommandLoop(__real__Z15befehlsSchleifev); }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startHarness(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::reset(FUZZ_XBOARD != 0, false);
    fuzz::keepCommandFiles();
    fuzz::setInput(fuzz::commandInput(data, size));
    const int status = fuzz::catchEnd([] { mainLoop(); });
    fuzz::require(status == 0, "the program ends with exit code 0");
    return 0;
}
