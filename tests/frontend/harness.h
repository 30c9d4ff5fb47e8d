// Runs the real program in a scratch directory with input from a file and
// collects everything it writes to standard output.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
    std::string output;
    int exitCode;
    std::string errorOutput;  // what it wrote to standard error
};

// The data directory every run is given (MORVIK_DATA): one that does not
// exist, so that an installed book never takes part in a test.
inline const char* const kNoDataDirectory = "/nonexistent/morvik-data";

// A fresh scratch directory for one run (and the files it should find).
std::string scratchDirectory();

// Writes `content` to the file `name` in directory `dir`.
void writeFile(const std::string& dir, const std::string& name, const std::string& content);

// Reads the file `name` of directory `dir` (empty when missing).
std::string readFile(const std::string& dir, const std::string& name);

// The content of the log files "morvik-*" in `dir`.
std::string logFileText(const std::string& dir);

// Runs morvik with `args` in `dir` (a fresh one when empty), `input` on
// standard input and `env` (assignments like "LANG=de_DE.UTF-8") added to a
// locale-free environment. The run is killed after ten seconds.
ProgramRun runMorvik(const std::string& input, const std::string& args = "", std::string dir = "",
                           const std::string& env = "");

// What the program wrote after the start banner and the settings report.
std::string afterStartReport(const std::string& output);

// Board words 0..122 and the side to move of a position file written by "save".
struct SavedPosition {
    int words[124];
    bool wasRead;
    // Piece code on a square named like "e4".
    int square(const char* name) const { return words[(name[0] - 'a' + 2) * 10 + (name[1] - '0')]; }
    int sideToMove() const { return words[123]; }
};
SavedPosition positionFromFile(const std::string& dir, const std::string& name);

// The input lines that save the position to `name`.
std::string saveAs(const std::string& name);

// The position saved at the end of a run of `input` (in `dir`, or a fresh one).
SavedPosition positionAfter(const std::string& input, const std::string& args = "", std::string dir = "");

// Expects two runs to end in the same position, side to move included.
void samePositionAfter(const std::string& input, const std::string& reference, const std::string& args = "");

// The lines of `text` without their line ends (a last line without one included).
std::vector<std::string> linesOf(const std::string& text);

// How the ten statistics lines after a search begin, in their order.
extern const char* const kStatisticsStarts[10];
