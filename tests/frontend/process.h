// The real program as a running child process with pipes on standard input
// and output, for tests that talk to it as a GUI does: write a line, wait for
// an answer, send a signal, watch whether it is thinking.
#pragma once

#include <sys/types.h>

#include <string>

class LaufendesProgramm {
public:
    // Starts morvik (XBoard mode) in `dir`; with `stderrMitlesen` standard
    // error goes to the same pipe as standard output, as with a GUI.
    explicit LaufendesProgramm(const std::string& dir, bool stderrMitlesen = false);
    // Kills the program if it still runs.
    ~LaufendesProgramm();
    LaufendesProgramm(const LaufendesProgramm&) = delete;
    LaufendesProgramm& operator=(const LaufendesProgramm&) = delete;

    void schreiben(const std::string& text);
    // Reads output until it contains `text` after position `from`, at most
    // `sekunden`; true when found.
    bool warteAuf(const std::string& text, double sekunden, std::size_t from = 0);
    void signal(int sig);
    // Waits at most `sekunden` for the end; the exit code, or -1 (still
    // running, or ended by a signal).
    int warteEnde(double sekunden);
    // True when the program has used no processor time for `sekunden`
    // (it waits for input instead of searching).
    bool ruhtFuer(double sekunden);

    const std::string& ausgabe() const { return ausgabe_; }

private:
    bool lesen(double sekunden);
    long prozessorZeit() const;

    pid_t pid_ = -1;
    int eingabe_ = -1;
    int ausgang_ = -1;
    bool beendet_ = false;
    std::string ausgabe_;
};

// Seconds of the steady clock, for measuring how long an answer takes.
double jetztSekunden();
