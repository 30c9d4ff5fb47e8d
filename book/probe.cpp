// The opening-book probe.
#include "book/probe.h"

// Scaffolding until the book issue lands: there is no book move.
int buchZugSuchen(int* /*board*/, int* move) {
    *move = 0;
    return 0;
}
