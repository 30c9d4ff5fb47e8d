// Checks of the command-loop targets, around each run of the command loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The board is a playable, consistent position whose keys are those of its
// squares; `when` names the moment in the finding.
void stablePosition(const char* when);

// After the command loop returned: when it ended with the opponent's move,
// that move is legal by the reference generator in the game record's entry
// it was played from and leads to the board.
void opponentMoveLegal();

// The lines of a command-loop input as the targets hand them over: "makebook"
// lines (50 MB of writes), "uci" lines (another dialect, with targets of its
// own) and the lines that set the threads or the table size
// (resizesTheEngine) are dropped, and "/" is removed, so that file names stay
// in the working directory.
// With `keepUci` the "uci" lines stay, for the whole-program target whose
// first byte may choose that dialect.
std::string commandInput(const std::uint8_t* data, std::size_t size, bool keepUci = false);

// The fixed files of the command targets, through keepFixedFiles: a small EPD
// file "suite.epd", a position file "stellung.pos" and a list "bt.lst" for
// "bt", so that the file commands find something to read.
void keepCommandFiles();

// Runs the command loop `loop` with the checks around it: a playable,
// consistent position when it begins and ends (stablePosition), and a legal
// opponent's move when it ended with one (opponentMoveLegal).
void checkedCommandLoop(void (*loop)());

}  // namespace fuzz
