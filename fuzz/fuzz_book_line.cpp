// Fuzz target: one line of the text book. The input is the line's tokens; its
// line ends become blanks, and a first line opens the book, so the whole
// input is compiled as one book line from the starting position, with the
// checks of the whole-book target.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/bookcheck.h"
#include "fuzz/booktable.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startHarness(argc, argv);
    fuzz::bookTable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = "!\n";
    for (std::size_t i = 0; i < size; ++i) text += data[i] == '\n' || data[i] == '\r' ? ' ' : static_cast<char>(data[i]);
    text += '\n';
    fuzz::compileBook(text.data(), text.size());
    return 0;
}
