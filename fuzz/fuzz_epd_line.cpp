// Fuzz target: EPD lines as both file readers deliver them. The input is an
// EPD file; its lines are read as the test suite reads them (with the line
// end, the rest of a long line dropped) and as "loadepd" reads them (without
// the line end), and each line goes to the EPD parser. An accepted line must
// give a playable position whose legal moves are the reference generator's
// and a terminated rest; a refused one must leave the board as it was and
// give a reason.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "board/board.h"
#include "frontend/input.h"
#include "frontend/setup.h"
#include "frontend/testsuites.h"
#include "fuzz/checks.h"
#include "fuzz/harness.h"

namespace {

constexpr int kLine = 256;

// The boards of this input's accepted lines that were compared with the
// reference generator. The comparison depends on nothing but the board (an
// EPD line has no move before it), and every line is read twice, by both
// readers: a board compared before in the same input is not compared again.
constexpr int kRemembered = 64;
int compared[kRemembered][kBoardWords];
int comparedCount = 0;

bool comparedBefore(const int* board) {
    for (int i = 0; i < comparedCount; ++i)
        if (std::memcmp(compared[i], board, sizeof compared[i]) == 0) return true;
    if (comparedCount < kRemembered) std::memcpy(compared[comparedCount++], board, sizeof compared[0]);
    return false;
}

void parse(const char* line) {
    int before[kBoardWords];
    std::memcpy(before, brett, sizeof before);
    char rest[kLine];
    std::memset(rest, 'x', sizeof rest);
    Refusal refusal;
    if (!epdLesen(brett, line, rest, sizeof rest, &refusal)) {
        fuzz::require(std::memcmp(before, brett, sizeof before) == 0, "a refused line leaves the board as it was");
        fuzz::require(refusal.text[0] != '\0', "a refused line has a reason");
        return;
    }
    fuzz::require(std::memchr(rest, '\0', sizeof rest) != nullptr, "the rest of the line is terminated");
    fuzz::require(isValidPosition(brett), "an accepted line is a playable position");
    fuzz::require(fuzz::previousMove() == 0, "an accepted line has no move before it");
    if (!comparedBefore(brett)) fuzz::sameMovesAsReference(brett);
}

// Reads every line of `file` with `reader` and parses it.
template <typename Reader>
void readAll(const std::uint8_t* data, std::size_t size, Reader reader) {
    std::FILE* f = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
    fuzz::require(f != nullptr, "the file opens");
    char line[kLine];
    while (reader(f, line, sizeof line)) parse(line);
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startHarness(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // No reset between inputs: a line's outcome depends on nothing but the
    // line, and an accepted line starts a new game itself.
    comparedCount = 0;
    readAll(data, size, readEpdLine);
    readAll(data, size, readFileLine);
    return 0;
}
