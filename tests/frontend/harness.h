// Runs the real program in a scratch directory with input from a file and
// collects everything it writes to standard output.
#pragma once

#include <string>

struct ProgrammLauf {
    std::string ausgabe;
    int exitCode;
};

// A fresh scratch directory for one run (and the files it should find).
std::string arbeitsVerzeichnis();

// Writes `content` to the file `name` in directory `dir`.
void dateiSchreiben(const std::string& dir, const std::string& name, const std::string& content);

// Reads the file `name` of directory `dir` (empty when missing).
std::string dateiLesen(const std::string& dir, const std::string& name);

// Runs morvik with `args` in `dir` (a fresh one when empty), `input` on
// standard input and `env` (assignments like "LANG=de_DE.UTF-8") added to a
// locale-free environment. The run is killed after ten seconds.
ProgrammLauf morvikStarten(const std::string& input, const std::string& args = "", std::string dir = "",
                           const std::string& env = "");
