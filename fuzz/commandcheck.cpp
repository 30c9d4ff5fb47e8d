// Checks of the command-loop targets.
#include "fuzz/commandcheck.h"

#include <cstring>

#include "board/board.h"
#include "board/gamerecord.h"
#include "board/invariants.h"
#include "frontend/setup.h"
#include "fuzz/checks.h"
#include "fuzz/harness.h"
#include "fuzz/positions.h"
#include "hash/keys.h"

namespace fuzz {

// Checks the global board and its keys around a run of the command loop, and prepares that loop's
// input text and files. After the loop the final position is judged first; then the opponent's
// move is replayed in the reference generator, which must arrive at the same position.
void stablePosition(const char* when) {
    require(isValidPosition(brett) && brettKonsistent(brett), when);
    std::uint64_t key = 0, check = 0;
    schluesselBerechnen(brett, &key, &check);
    require(key == hashkey && check == hashbd, "the keys are those of the board");
}

void opponentMoveLegal() {
    const int entry = spielzugnr - 1;
    int before[kBoardWords];
    std::memcpy(before, brett, sizeof before);
    // Loading an entry sets the keys too.
    const std::uint64_t key = hashkey, check = hashbd;
    stellungLaden(entry, before);
    // brett itself has not changed, so the keys must go back to describing it instead of the
    // loaded entry.
    hashkey = key;
    hashbd = check;
    if (std::memcmp(before, brett, kSquareWords * sizeof(int)) == 0) return;
    const int move = spielliste[entry][kPlayedMove];
    const int saved = spielzugnr;
    spielzugnr = entry + 1;
    // With spielzugnr 5, entry is 4 and the previous move is read from entry 3, the one before the
    // loaded position.
    const ref::Position p = referenceOf(before);
    spielzugnr = saved;
    const ref::Position after = referenceOf(brett);
    bool found = false;
    for (const ref::Move& m : ref::legalMoves(p)) {
        if (ref::engineCode(m) != move) continue;
        ref::Position q = p;
        ref::play(q, m);
        // Promotions to different pieces share a code, so one match that gives the board suffices.
        // En passant is not compared, because after was read with the same previous move as p.
        found = found || (std::memcmp(q.square, after.square, sizeof q.square) == 0 && q.whiteToMove == after.whiteToMove);
    }
    require(found, "the opponent's move is legal and leads to the board");
}

std::string commandInput(const std::uint8_t* data, std::size_t size, bool keepUci) {
    std::string out;
    std::size_t i = 0;
    while (i < size) {
        std::size_t end = i;
        while (end < size && data[end] != '\n') ++end;
        // The slashes go first, so that the lines left out are judged as
        // the program would read them ("/makebook" is "makebook").
        std::string line;
        for (std::size_t k = i; k < end; ++k)
            if (data[k] != '/') line += static_cast<char>(data[k]);
        i = end + 1;
        const bool uciLine = line == "uci" || line == "uci\r";
        // A prefix is enough for makebook, so "makebook x" goes too, while uci must be the whole
        // line.
        if (line.compare(0, 8, "makebook") == 0 || (uciLine && !keepUci) || resizesTheEngine(line)) continue;
        out += line;
        out += '\n';
    }
    return out;
}

void keepCommandFiles() {
    keepFixedFiles({{"suite.epd", kEpdFile}, {"stellung.pos", startPositionFile()}, {"bt.lst", "10\nstellung.pos\n"}});
}

void checkedCommandLoop(void (*loop)()) {
    stablePosition("the command loop begins on a playable position");
    loop();
    stablePosition("the command loop ends on a playable position");
    opponentMoveLegal();
}

}  // namespace fuzz
