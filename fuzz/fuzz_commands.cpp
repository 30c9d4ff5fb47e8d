// Fuzz target: the command loop's reading of commands and moves, built twice:
// fuzz_console_commands (the console dialogue, with its editor) and
// fuzz_xboard_commands (XBoard, with its edit mode). The input is the lines
// of standard input for the main loop; the computer's move and pondering
// stop where a search would begin (fuzz/nosearch.cpp). Lines are changed
// as in fuzz_befehle ("makebook" dropped, "/" removed), and "uci" is dropped
// too: as a first line it would switch to the UCI dialect, which has its own
// targets.
//
// Every time the command loop begins and ends, the board must be a
// playable, consistent position whose keys are those of its squares; when
// the loop ended with a move of the opponent, that move must be legal by the
// reference generator in the position it was played from and lead to the
// board.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "board/board.h"
#include "board/gamerecord.h"
#include "board/invariants.h"
#include "frontend/commands.h"
#include "frontend/mainloop.h"
#include "frontend/setup.h"
#include "fuzz/checks.h"
#include "fuzz/harness.h"
#include "fuzz/positions.h"
#include "hash/keys.h"

#ifndef FUZZ_XBOARD
#error "FUZZ_XBOARD selects the dialect"
#endif

extern "C" void __real__Z15befehlsSchleifev();

namespace {

void stablePosition(const char* when) {
    fuzz::pruefen(stellungGueltig(brett) && brettKonsistent(brett), when);
    std::uint64_t key = 0, check = 0;
    schluesselBerechnen(brett, &key, &check);
    fuzz::pruefen(key == hashkey && check == hashbd, "the keys are those of the board");
}

std::string programInput(const std::uint8_t* data, std::size_t size) {
    std::string out;
    std::size_t i = 0;
    while (i < size) {
        std::size_t end = i;
        while (end < size && data[end] != '\n') ++end;
        std::string line(reinterpret_cast<const char*>(data + i), end - i);
        i = end + 1;
        if (line.compare(0, 8, "makebook") == 0 || line == "uci" || line == "uci\r") continue;
        std::string kept;
        for (char c : line)
            if (c != '/') kept += c;
        out += kept;
        out += '\n';
    }
    return out;
}

}  // namespace

// The command loop with the checks around it.
extern "C" void __wrap__Z15befehlsSchleifev() {
    stablePosition("the command loop begins on a playable position");
    __real__Z15befehlsSchleifev();
    stablePosition("the command loop ends on a playable position");
    // The loop ends after the opponent's move or the computer's turn; the
    // position it was in is in the game record's entry before the move.
    const int entry = spielzugnr - 1;
    int before[kBoardWords];
    std::memcpy(before, brett, sizeof before);
    // Loading an entry sets the keys too.
    const std::uint64_t key = hashkey, check = hashbd;
    stellungLaden(entry, before);
    hashkey = key;
    hashbd = check;
    if (std::memcmp(before, brett, kSquareWords * sizeof(int)) == 0) return;
    const int move = spielliste[entry][kPlayedMove];
    const int saved = spielzugnr;
    spielzugnr = entry + 1;
    const ref::Position p = fuzz::referenceOf(before);
    spielzugnr = saved;
    const ref::Position after = fuzz::referenceOf(brett);
    bool found = false;
    for (const ref::Move& m : ref::legalMoves(p)) {
        if (ref::engineCode(m) != move) continue;
        ref::Position q = p;
        ref::play(q, m);
        found = found || (std::memcmp(q.square, after.square, sizeof q.square) == 0 && q.whiteToMove == after.whiteToMove);
    }
    fuzz::pruefen(found, "the opponent's move is legal and leads to the board");
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::starten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::zuruecksetzen(FUZZ_XBOARD != 0, false);
    fuzz::dateiSchreiben("suite.epd", fuzz::kEpdDatei);
    fuzz::dateiSchreiben("stellung.pos", fuzz::startStellungsDatei());
    fuzz::dateiSchreiben("bt.lst", "10\nstellung.pos\n");
    fuzz::eingabeSetzen(programInput(data, size));
    const int status = fuzz::endeAbfangen([] { hauptSchleife(); });
    fuzz::pruefen(status == 0, "the program ends with exit code 0");
    return 0;
}
