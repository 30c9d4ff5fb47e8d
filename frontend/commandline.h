// The command-line words that are no dialect: the usage, the version and the
// plain ASCII picture.
#pragma once

// Answers "--help"/"-h" (the usage) and "--version"/"-v" as the first
// argument on standard output and ends the program with exit code 0; any
// other command line returns at once.
void answerInfoArguments(int argc, char** argv);

// True when some argument is "--ascii": the console draws its picture in
// plain ASCII whatever the locale.
bool asciiRequested(int argc, char** argv);

// The program's name and version, "Morvik 0.5.14a".
extern const char* const kVersionText;
