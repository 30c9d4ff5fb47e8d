// Principal-variation table and the search's shared flags.
#include "search/searchstate.h"

// Storage for the state that the nodes of one search thread share. Each variable is thread_local
// and starts at zero, so a new helper sees none of the main thread's values until it copies them;
// constinit guarantees static initialisation.
thread_local constinit int schachFlag[kMaxPly];
thread_local constinit int schlagFlag[kMaxPly];
thread_local constinit int promotionsFlag[kMaxPly];
thread_local constinit int letztesZielFeld[kMaxPly];
thread_local constinit int bauernDrohung[kMaxPly];
thread_local constinit int oneReply[kMaxPly];
thread_local constinit int nullMove[kMaxPly];
thread_local constinit int fullWidth[kMaxPly];
thread_local constinit int plyMaterial[kMaxPly];

// Row and column are both plies: the line from ply p starts at HVar[p][p]. Helpers overwrite their
// table with the main thread's when a search starts.
thread_local constinit int HVar[kMaxPly][kMaxPly];
thread_local constinit int PV = 0;
thread_local constinit int PVNachVorne = 0;
thread_local constinit int bisherBestenNehmen = 0;
thread_local constinit int aktuelleWertung = 0;
thread_local constinit std::uint64_t varianten = 0;
thread_local constinit std::uint64_t nVarianten = 0, eVarianten = 0, qVarianten = 0;
thread_local constinit int aktRechenTiefe = 0;
thread_local constinit int minAlpha = 0;
thread_local constinit int noNullNext = 0;
thread_local constinit int verifyActive = 0;
thread_local constinit int failLowActive = 0;
thread_local constinit std::uint64_t extensionCount[kExtensionRules];
thread_local constinit int maxPlyReached = 0;
