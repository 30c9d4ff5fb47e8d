// For the targets that fuzz the reading of commands: the computer's move and
// pondering end where the search would begin, and so does every iteration of
// the other searches, those of "hint" and of the analysis (the targets are
// linked with --wrap for all three), so that each input costs what its
// parsing costs. The computer's move plays no move; a hint's search finds
// none; the command loop then reads on. Nor is the board's picture drawn
// after the commands and editor lines that change the board: writing it is
// all it does, and the whole-program targets draw it.
#include "fuzz/nosearch.h"

namespace fuzz {
int searchesStarted = 0;
}

extern "C" void __wrap__Z11computerZugv() { ++fuzz::searchesStarted; }
extern "C" void __wrap__Z6ponderv() {}

// An iteration that searches nothing keeps the score it was given.
extern "C" int __wrap__Z15iterationSuchenii(int, int previous) { return previous; }

extern "C" void __wrap__Z13brettZeichnenPKi(const int*) {}
