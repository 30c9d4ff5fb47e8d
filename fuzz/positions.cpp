// Positions the fuzz targets start from.
#include "fuzz/positions.h"

#include <cstring>

#include "board/board.h"
#include "frontend/setup.h"
#include "fuzz/harness.h"

namespace fuzz {

const char* const kEpdPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - bm e2e4;",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - bm e2a6;",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - bm b4f4;",
    "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - bm b2b1q;",
    "4k3/8/8/8/8/8/4q3/4K3 w - - bm e1e2;",
};
const int kEpdPositionCount = sizeof kEpdPositions / sizeof kEpdPositions[0];

const char* const kEpdFile =
    "Morvik fuzz positions\n"
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - bm e2e4;\n"
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - bm e2a6;\n"
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - bm b4f4;\n"
    "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - bm b2b1q;\n";

// The 496 bytes are 124 four-byte ints in the machine's own byte order: the board words from 0 up
// to and including kWhiteKingSquare, hence the + 1, and then the side to move, fetched from its
// own index.
std::string startPositionFile() {
    int board[kBoardWords];
    grundstellungAufbauen(board);
    std::string bytes(reinterpret_cast<const char*>(board), (kWhiteKingSquare + 1) * sizeof(int));
    bytes.append(reinterpret_cast<const char*>(&board[kSideToMove]), sizeof(int));
    return bytes;
}

// n has to lie between 0 and kEpdPositionCount - 1; it is not range-checked. epdLesen fills brett
// before newPositionStep works on it, and a refused line stops the run at require.
void setUpPosition(int n) {
    char rest[256];
    require(epdLesen(brett, kEpdPositions[n], rest, sizeof rest), "a fuzz position is accepted");
    newPositionStep(brett);
}

}  // namespace fuzz
