// Fuzz target: the text book "schach.boo". The input is the whole book,
// compiled as "makebook" compiles it, from a new game, into a table of the
// binary book's size (in memory: the 24 MB file is not written). Afterwards
// the board must hold the last book line as a consistent, playable position:
// its keys those of the board, every move of the line legal by the reference
// generator and the position they lead to the board's.
#include <stdio.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "book/compiler.h"
#include "fuzz/bookcheck.h"
#include "fuzz/booktable.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startHarness(argc, argv);
    fuzz::bookTable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::compileBook(data, size);
    return 0;
}
