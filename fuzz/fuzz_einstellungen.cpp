// Fuzz target: the settings file "chess.ini". The input is the file; the
// program starts as it does from the command line (settings, log file,
// learning file, tables, strength reduction), then the computer plays a
// move from the starting position and one from a middlegame.
//
// "HASH_SIZE" n asks for 2^n table entries. The program ends with exit
// code 1 when the allocation fails; here allocations above 64 MB fail
// (see __asan_default_options), so the sizes a machine cannot give end as
// the program ends there instead of exhausting the fuzzer's memory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "board/board.h"
#include "board/gamerecord.h"
#include "frontend/options.h"
#include "frontend/setup.h"
#include "frontend/startup.h"
#include "fuzz/harness.h"
#include "fuzz/positions.h"
#include "hash/ttable.h"
#include "search/computermove.h"
#include "timectl/timecontrol.h"

extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1:max_allocation_size_mb=64"; }

namespace {
constexpr std::uint64_t kLargestTable = 64ULL << 20;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startHarness(argc, argv, 0.5);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::reset();
    fuzz::writeFile("chess.ini", data, size);
    const int status = fuzz::catchEnd([] {
        char program[] = "morvik", dialect[] = "xboard";
        char* argv[] = {program, dialect, nullptr};
        startProgram(2, argv);
    });
    if (status != -1) {
        // Only a table the machine cannot give may end the start-up. The
        // program would end here; the fuzzer goes on, so the start is
        // repeated with the working settings. A table refused by its
        // allocation had the old tables freed first (the table pointer is
        // then null); one refused for its byte count left them in place.
        fuzz::require(status == 1 && ttblsz > kLargestTable / sizeof(TTEntry), "the start-up ends only for a table too large");
        if (ttable == nullptr) etab[0] = etab[1] = nullptr;
        fuzz::writeFile("chess.ini", "HASH_SIZE " + std::to_string(fuzz::kHashSizeSetting) + "\n");
        fuzz::require(fuzz::catchEnd([] {
                          char program[] = "morvik", dialect[] = "xboard";
                          char* argv[] = {program, dialect, nullptr};
                          startProgram(2, argv);
                      }) == -1,
                      "the program starts again");
        return 0;
    }
    std::srand(1);
    // The fuzzer replays its inputs: the searches stay on one thread, whose
    // tree an input fixes (THREADS is read and reported all the same).
    nThreads = 1;
    // The main loop's first cycle, before the computer's move.
    ++zeitzugnr;
    ++spielzugnr;
    const int moveStatus = fuzz::catchEnd([] {
        computerZug();
        fuzz::setUpPosition(1);
        computerZug();
    });
    fuzz::require(moveStatus == -1, "the computer's moves return");
    fuzz::require(isValidPosition(brett), "the board holds a playable position");
    return 0;
}
