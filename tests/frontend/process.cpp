// The running program.
#include "process.h"

#include <cstdlib>

#include "harness.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

// Runs the program under test as a child process: send writes to its standard input, and what it
// prints gathers in output_, which waitFor searches. Output is taken from the pipe only inside
// readFor, so output_ grows only while one of the waiting methods runs. A waitpid call that
// returns pid_ has reaped the child and sets ended_, which keeps the destructor from signalling a
// process number that is no longer the child's. Deadlines are points on this steady clock, so
// changes to the system time do not move them.
double nowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

RunningProgram::RunningProgram(const std::string& dir, bool captureStderr) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        if (captureStderr) dup2(out[1], 2);
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        if (chdir(dir.c_str()) != 0) _exit(127);
        setenv("MORVIK_DATA", kNoDataDirectory, 1);
        execl(MORVIK_PROGRAM_PATH, MORVIK_PROGRAM_PATH, static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves out the exit handlers and buffered output
        // copied from the test process, which exit would run and flush a second time.
        _exit(127);
    }
    // The parent must not keep the child's ends: with out[1] open here, reading would never report
    // end of file.
    close(in[0]);
    close(out[1]);
    inputFd_ = in[1];
    outputFd_ = out[0];
    // A write after the program has ended must fail, not kill the test.
    ::signal(SIGPIPE, SIG_IGN);
}

RunningProgram::~RunningProgram() {
    if (pid_ > 0 && !ended_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (inputFd_ >= 0) close(inputFd_);
    if (outputFd_ >= 0) close(outputFd_);
}

void RunningProgram::send(const std::string& text) {
    if (write(inputFd_, text.data(), text.size()) < 0) std::perror("write");
}

// Does one poll and one read of at most 4096 bytes. False covers timeout, end of file and error
// alike.
bool RunningProgram::readFor(double seconds) {
    pollfd p{outputFd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(seconds * 1000)) <= 0) return false;
    char buffer[4096];
    const ssize_t n = read(outputFd_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(n));
    return true;
}

bool RunningProgram::waitFor(const std::string& text, double seconds, std::size_t from) {
    const double deadline = nowSeconds() + seconds;
    while (output_.find(text, from) == std::string::npos) {
        const double rest = deadline - nowSeconds();
        if (rest <= 0) return false;
        // Slices of at most 50 ms let the loop notice an ended child before the deadline. waitpid
        // is asked only when a slice brought nothing.
        if (!readFor(rest < 0.05 ? rest : 0.05) && waitpid(pid_, nullptr, WNOHANG) == pid_) {
            ended_ = true;
            return output_.find(text, from) != std::string::npos;
        }
    }
    return true;
}

void RunningProgram::signal(int sig) { kill(pid_, sig); }

int RunningProgram::waitForEnd(double seconds) {
    const double deadline = nowSeconds() + seconds;
    while (nowSeconds() < deadline) {
        readFor(0.02);
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            ended_ = true;
            // The pipe keeps what the child wrote before it ended, so it is emptied before
            // returning.
            while (readFor(0)) {
            }
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    return -1;
}

long RunningProgram::cpuTime() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fields after the command name in parentheses: state is field 3,
    // utime and stime fields 14 and 15.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
}

bool RunningProgram::quietFor(double seconds) {
    const long cpuBefore = cpuTime();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    readFor(0);
    // Up to two ticks are tolerated: from 100 to 102 is quiet, to 103 is not.
    return cpuTime() - cpuBefore <= 2;  // clock ticks: a search uses all of them
}
