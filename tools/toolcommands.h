// Subcommands of the developer tool. Each returns the process exit code:
// 0 success, 1 a failed check, 2 bad usage or bad input.
#pragma once

constexpr int kToolExitMismatch = 1;
constexpr int kToolExitUsage = 2;

// Sets up the engine and the FEN position on brett; false after reporting
// the malformed FEN on standard error.
bool toolPositionSetUp(const char* fen);

// Prints the usage lines of every subcommand; returns kToolExitUsage.
int toolUsage();

int runPerft(int argc, char** argv);
int runKeys(int argc, char** argv);
// eval FEN: the evaluation of the position, term group by term group.
int runEval(int argc, char** argv);
// evalbench [ROUNDS]: full evaluations per second over a fixed set of positions.
int runEvalBench(int argc, char** argv);
// bench [DEPTH] [--threads N]: fixed-depth searches of a fixed position list;
// the total node count is the search's signature. With --threads, N search
// threads, each position's time and the main thread's nodes.
int runBench(int argc, char** argv);
