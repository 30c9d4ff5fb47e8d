// The real program as a running child process with pipes on standard input
// and output, for tests that talk to it as a GUI does: write a line, wait for
// an answer, send a signal, watch whether it is thinking.
#pragma once

#include <sys/types.h>

#include <string>

class RunningProgram {
public:
    // Starts morvik (XBoard mode) in `dir`; with `captureStderr` standard
    // error goes to the same pipe as standard output, as with a GUI.
    explicit RunningProgram(const std::string& dir, bool captureStderr = false);
    // Kills the program if it still runs.
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    void send(const std::string& text);
    // Reads output until it contains `text` after position `from`, at most
    // `seconds`; true when found.
    bool waitFor(const std::string& text, double seconds, std::size_t from = 0);
    void signal(int sig);
    // Waits at most `seconds` for the end; the exit code, or -1 (still
    // running, or ended by a signal).
    int waitForEnd(double seconds);
    // True when the program has used no processor time for `seconds`
    // (it waits for input instead of searching).
    bool quietFor(double seconds);

    const std::string& output() const { return output_; }

private:
    bool readFor(double seconds);
    long cpuTime() const;

    pid_t pid_ = -1;
    int inputFd_ = -1;
    int outputFd_ = -1;
    bool ended_ = false;
    std::string output_;
};

// Seconds of the steady clock, for measuring how long an answer takes.
double nowSeconds();
