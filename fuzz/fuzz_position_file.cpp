// Fuzz target: the reader of position files (those "save" writes, "load" and
// "bt" read). The input is the file. An accepted file must give a playable
// position whose legal moves are the reference generator's; a refused one
// must leave the board as it was and give a reason.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "board/board.h"
#include "board/gamerecord.h"
#include "frontend/setup.h"
#include "fuzz/checks.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startHarness(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeFile("stellung.pos", data, size);
    int board[kBoardWords];
    std::memcpy(board, brett, sizeof board);
    int before[kBoardWords];
    std::memcpy(before, board, sizeof before);
    Refusal refusal;
    if (!readPositionFile("stellung.pos", board, &refusal)) {
        fuzz::require(std::memcmp(before, board, sizeof before) == 0, "a refused file leaves the board as it was");
        fuzz::require(refusal.text[0] != '\0', "a refused file has a reason");
        return 0;
    }
    fuzz::require(isValidPosition(board), "an accepted file is a playable position");
    // The callers start a game on the position, which counts its material
    // (the file holds squares, kings and side only); no move before it, so
    // no en passant.
    materialZaehlen(board);
    spielzugnr = 1;
    fuzz::sameMovesAsReference(board);
    return 0;
}
