// Fuzz target: the FEN reader. The input is one FEN string. When the reader
// accepts it, the board must be a playable position that the fuzz targets'
// own FEN reader sees the same way (squares, side to move, castling rights,
// en-passant square), and the engine's legal moves in it must be those of
// the reference generator. A refusal must come with a reason.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "board/board.h"
#include "board/fen.h"
#include "board/gamerecord.h"
#include "frontend/setup.h"
#include "fuzz/checks.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startHarness(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fen(reinterpret_cast<const char*>(data), size);
    int board[kBoardWords];
    int doubleStep = -1;
    const char* error = nullptr;
    if (!fenLesen(fen.c_str(), board, &doubleStep, &error)) {
        fuzz::require(error != nullptr && *error != '\0', "a refused FEN has a reason");
        return 0;
    }
    fuzz::require(isValidPosition(board), "an accepted FEN is a playable position");
    // En passant at ply 1 looks at the move before the position.
    spielzugnr = 2;
    spielliste[0][kPlayedMove] = doubleStep;
    ref::Position own;
    fuzz::require(ref::fromFen(fen.c_str(), &own), "the reference FEN reader accepts what the engine accepts");
    const ref::Position engine = fuzz::referenceOf(board);
    fuzz::require(std::memcmp(own.square, engine.square, sizeof own.square) == 0, "the same squares");
    fuzz::require(own.whiteToMove == engine.whiteToMove, "the same side to move");
    fuzz::require(std::memcmp(own.castle, engine.castle, sizeof own.castle) == 0, "the same castling rights");
    fuzz::require(own.enPassant == engine.enPassant, "the same en-passant square");
    fuzz::sameMovesAsReference(board);
    return 0;
}
