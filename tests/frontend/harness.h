// Runs the real program in a scratch directory with input from a file and
// collects everything it writes to standard output.
#pragma once

#include <string>
#include <vector>

struct ProgrammLauf {
    std::string ausgabe;
    int exitCode;
    std::string fehler;  // what it wrote to standard error
};

// The data directory every run is given (MORVIK_DATA): one that does not
// exist, so that an installed book never takes part in a test.
inline const char* const kKeinDatenVerzeichnis = "/nonexistent/morvik-data";

// A fresh scratch directory for one run (and the files it should find).
std::string arbeitsVerzeichnis();

// Writes `content` to the file `name` in directory `dir`.
void dateiSchreiben(const std::string& dir, const std::string& name, const std::string& content);

// Reads the file `name` of directory `dir` (empty when missing).
std::string dateiLesen(const std::string& dir, const std::string& name);

// The content of the log files "morvik-*" in `dir`.
std::string logDatei(const std::string& dir);

// Runs morvik with `args` in `dir` (a fresh one when empty), `input` on
// standard input and `env` (assignments like "LANG=de_DE.UTF-8") added to a
// locale-free environment. The run is killed after ten seconds.
ProgrammLauf morvikStarten(const std::string& input, const std::string& args = "", std::string dir = "",
                           const std::string& env = "");

// What the program wrote after the start banner and the settings report.
std::string nachStartbericht(const std::string& ausgabe);

// Board words 0..122 and the side to move of a position file written by "save".
struct GespeicherteStellung {
    int wort[124];
    bool gelesen;
    // Piece code on a square named like "e4".
    int feld(const char* name) const { return wort[(name[0] - 'a' + 2) * 10 + (name[1] - '0')]; }
    int amZug() const { return wort[123]; }
};
GespeicherteStellung stellungAusDatei(const std::string& dir, const std::string& name);

// The input lines that save the position to `name`.
std::string sichern(const std::string& name);

// The position saved at the end of a run of `input` (in `dir`, or a fresh one).
GespeicherteStellung stellungNach(const std::string& input, const std::string& args = "", std::string dir = "");

// Expects two runs to end in the same position, side to move included.
void gleicheStellung(const std::string& input, const std::string& reference, const std::string& args = "");

// The lines of `text` without their line ends (a last line without one included).
std::vector<std::string> zeilenVon(const std::string& text);

// How the ten statistics lines after a search begin, in their order.
extern const char* const kStatistikAnfaenge[10];
