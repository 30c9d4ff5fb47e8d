// Fuzz target: the lines of standard input, read by the main loop and the
// command loop of either dialect (commands, moves, editor lines, answers to
// the questions of "hash", "loadepd", "save", "load", "bt", "test").
//
// The first byte chooses the dialect (odd: the console dialogue, even:
// XBoard); the rest are the input lines. The program runs its main loop
// until the input ends, which ends the program as "quit" does; both return
// here. Some lines are changed before the program sees them: "makebook"
// lines are dropped (the book compiler has a target of its own, and every
// compilation writes 50 MB); so are the lines that set the threads or the
// table size (fuzz::resizesTheEngine); and "/" is removed so that file names
// typed at the questions stay inside the working directory.
//
// The working directory holds a small EPD file "suite.epd", a position file
// "stellung.pos" and a list "bt.lst" for "bt", so that the file commands
// find something to read.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "board/board.h"
#include "fuzz/commandcheck.h"
#include "fuzz/harness.h"
#include "fuzz/positions.h"
#include "frontend/mainloop.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startHarness(argc, argv, 3.0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::reset((data[0] & 1) == 0, false);
    fuzz::keepCommandFiles();
    fuzz::setInput(fuzz::commandInput(data + 1, size - 1, true));
    // The main loop ends only with the program: at the latest when the input ends.
    const int status = fuzz::catchEnd([] { mainLoop(); });
    fuzz::require(status == 0, "the program ends with exit code 0");
    return 0;
}
