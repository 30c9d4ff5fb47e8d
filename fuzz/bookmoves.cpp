// For the book targets: the compiler plays every book move through the game
// record's move routine (the targets are linked with --wrap for it); the
// wrapper notes the position each move reaches, whose slots are the only
// records the compiler then writes, so that emptying the table afterwards
// costs those records rather than every page the input touched.
#include "fuzz/booktable.h"

extern "C" void __real__Z19partieZugAusfuehrenPiii(int* board, int move, int score);

extern "C" void __wrap__Z19partieZugAusfuehrenPiii(int* board, int move, int score) {
    __real__Z19partieZugAusfuehrenPiii(board, move, score);
    fuzz::bookPositionReached();
}
