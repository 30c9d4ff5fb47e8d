// For the targets that fuzz the reading of commands: the computer's move and
// pondering end where the search would begin (the targets are linked with
// --wrap for both), so that each input costs what its parsing costs. The
// computer's move plays no move; the command loop then reads on.
#include "fuzz/nosearch.h"

namespace fuzz {
int searchesStarted = 0;
}

extern "C" void __wrap__Z11computerZugv() { ++fuzz::searchesStarted; }
extern "C" void __wrap__Z6ponderv() {}
