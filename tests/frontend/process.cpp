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

double jetztSekunden() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

LaufendesProgramm::LaufendesProgramm(const std::string& dir, bool stderrMitlesen) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        if (stderrMitlesen) dup2(out[1], 2);
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        if (chdir(dir.c_str()) != 0) _exit(127);
        setenv("MORVIK_DATA", kKeinDatenVerzeichnis, 1);
        execl(MORVIK_PROGRAM_PATH, MORVIK_PROGRAM_PATH, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    eingabe_ = in[1];
    ausgang_ = out[0];
    // A write after the program has ended must fail, not kill the test.
    ::signal(SIGPIPE, SIG_IGN);
}

LaufendesProgramm::~LaufendesProgramm() {
    if (pid_ > 0 && !beendet_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (eingabe_ >= 0) close(eingabe_);
    if (ausgang_ >= 0) close(ausgang_);
}

void LaufendesProgramm::schreiben(const std::string& text) {
    if (write(eingabe_, text.data(), text.size()) < 0) std::perror("write");
}

bool LaufendesProgramm::lesen(double sekunden) {
    pollfd p{ausgang_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(sekunden * 1000)) <= 0) return false;
    char buffer[4096];
    const ssize_t n = read(ausgang_, buffer, sizeof buffer);
    if (n <= 0) return false;
    ausgabe_.append(buffer, static_cast<std::size_t>(n));
    return true;
}

bool LaufendesProgramm::warteAuf(const std::string& text, double sekunden, std::size_t from) {
    const double ende = jetztSekunden() + sekunden;
    while (ausgabe_.find(text, from) == std::string::npos) {
        const double rest = ende - jetztSekunden();
        if (rest <= 0) return false;
        if (!lesen(rest < 0.05 ? rest : 0.05) && waitpid(pid_, nullptr, WNOHANG) == pid_) {
            beendet_ = true;
            return ausgabe_.find(text, from) != std::string::npos;
        }
    }
    return true;
}

void LaufendesProgramm::signal(int sig) { kill(pid_, sig); }

int LaufendesProgramm::warteEnde(double sekunden) {
    const double ende = jetztSekunden() + sekunden;
    while (jetztSekunden() < ende) {
        lesen(0.02);
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            beendet_ = true;
            while (lesen(0)) {
            }
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    return -1;
}

long LaufendesProgramm::prozessorZeit() const {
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

bool LaufendesProgramm::ruhtFuer(double sekunden) {
    const long vorher = prozessorZeit();
    std::this_thread::sleep_for(std::chrono::duration<double>(sekunden));
    lesen(0);
    return prozessorZeit() - vorher <= 2;  // clock ticks: a search uses all of them
}
