// Shared set-up of the fuzz targets: a private working directory, the
// program started once, the per-input reset, standard input from a string,
// a clock that runs fast, and the end of the program caught so that an input
// that ends the program ("quit", the end of standard input) returns to the
// fuzzer instead of ending the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace fuzz {

// Once per process: creates the working directory (removed at exit) and
// changes into it, sends the program's standard output and error to
// /dev/null, installs the fuzz clock and runs the program's start-up in the
// XBoard dialect with a transposition table of 4096 entries. `seconds`
// is how far the clock moves per reading. The fuzzer's arguments (corpus
// directories, input files, -artifact_prefix, -dict, -exact_artifact_path)
// are made absolute first, as the fuzzer reads them after the change of
// directory; crash files go to the directory the fuzzer was started in.
void startHarness(int* argc, char*** argv, double seconds = 1.0);

// Per input: closes the files a run left open, removes every file of the
// working directory unless nothing there changed since keepFixedFiles wrote
// the fixed files, and brings the program back to the state right after its
// start (options, time control, a new game, random seed 1). `xboard`
// chooses the dialect. With `firstHalfMove` the game is where the command
// loop reads the first line (half-move 1), for the targets that call
// commands directly; without, at half-move 0, where the main loop begins.
// Without `startNewGame` no new game is started, for a target whose program
// part starts one itself. Tables of another size than the start-up's are
// replaced by tables of that size.
void reset(bool xboard = true, bool firstHalfMove = true, bool startNewGame = true);

// Writes `content` to `name` in the working directory.
void writeFile(const char* name, const void* content, std::size_t size);
void writeFile(const char* name, const std::string& content);

// After reset: the working directory holds just `files` (name and
// content), the same for every input of a target. They are written only
// when reset removed them or nothing was written yet; a target that
// calls it must call it with the same files for every input.
void keepFixedFiles(std::initializer_list<std::pair<const char*, std::string>> files);

// How the input reaches the program. kEager: every byte is there at once, so
// a search that looks at waiting input sees the next line at its first look
// (a GUI that sends without waiting). kPatient: bytes arrive only when the
// program waits for them (a GUI that waits for each answer), so searches run
// to their own limit.
enum class Delivery { kEager, kPatient };

// Makes `text` the program's standard input from its first character on,
// served from memory.
void setInput(const std::string& text, Delivery delivery = Delivery::kEager);

// True when the input is delivered eagerly.
bool inputEager();

// Called with each input line (without its end) when the program takes its
// last byte; null for none. Reset by reset.
using LineObserver = void (*)(const std::string& line);
void setLineObserver(LineObserver observer);

// Called whenever the program reads at the end of its input; null for none.
// Reset by reset.
using EndObserver = void (*)();
void setEndObserver(EndObserver observer);

// Sends the program's standard output to `sink` unbuffered, byte for byte
// as written; null sends it to /dev/null again.
using OutputSink = void (*)(const char* data, std::size_t size);
void captureOutput(OutputSink sink);

// Runs `run` and returns -1 when it returns, or the exit status when the
// program ends inside it.
int catchEnd(void (*run)());

// Stops with a message (a finding) unless `ok`.
void require(bool ok, const char* was);

// The transposition-table size the targets run with.
constexpr int kHashSizeSetting = 12;

// True for a line that sets the number of search threads or the size of the
// tables ("cores", "memory", the UCI options "Threads" and "Hash", in either
// dialect's spelling). The session targets leave them out: searches on
// several threads have no tree an input fixes, each thread's caches count
// whole against the fuzzer's memory limit under AddressSanitizer (a
// "cores 422" once took 3.5 GB), and a table may take the machine's memory.
bool resizesTheEngine(const std::string& line);

}  // namespace fuzz
