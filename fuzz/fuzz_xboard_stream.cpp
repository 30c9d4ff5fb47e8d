// Fuzz target: an XBoard session with its searches (the computer's moves,
// "go", pondering after "hard", the test suites), each cut to a few hundred
// nodes by the node limit. Byte 0 chooses how the lines arrive (odd: all at
// once, so that pondering sees the next line at once; even: each only when
// the program waits for it); the rest are the GUI's lines, changed as in the
// command-loop targets (fuzz/commandcheck.h).
//
// What is checked, as the session runs:
//  - every time the command loop begins and ends, the board is a playable,
//    consistent position with its keys, and an opponent's move that ended the
//    loop was legal (as in the command-loop targets);
//  - a computer's move that moves announces exactly that move ("N. ... m"),
//    legal by the reference generator in the position its search began from,
//    and leaves the board in the position it leads to; one that does not
//    move announces nothing;
//  - every move of every thinking line is legal in turn from the position
//    searched (for pondering: the expected move in parentheses first);
//    pondering leaves the board as it found it and announces nothing;
//  - once "quit" has been read and the program ends, it has written nothing
//    but the echo "quit".
#include <stdio.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "board/board.h"
#include "frontend/mainloop.h"
#include "fuzz/checks.h"
#include "fuzz/commandcheck.h"
#include "fuzz/harness.h"
#include "fuzz/positions.h"
#include "search/searchstate.h"
#include "timectl/timecontrol.h"

extern "C" void __real__Z11computerZugv();
extern "C" void __real__Z6ponderv();
extern "C" void __real__Z15befehlsSchleifev();

namespace {

constexpr std::uint64_t kNodes = 400;

struct Session {
    bool searching = false;
    ref::Position searched;        // the position the running search started from
    std::vector<std::string> announced;
    std::string output;            // an output line not yet complete
    bool quitRead = false;
    std::string afterQuit;         // written since a "quit" line was read
};
Session s;

bool isMoveText(const std::string& t) {
    return t.size() == 4 && t[0] >= 'a' && t[0] <= 'h' && t[1] >= '1' && t[1] <= '8' && t[2] >= 'a' && t[2] <= 'h' &&
           t[3] >= '1' && t[3] <= '8';
}

// The legal move of `p` with these four characters (a promotion: the queen).
bool moveOf(const ref::Position& p, const std::string& text, ref::Move* out) {
    return ref::uciMove(p, text, out);
}

void thinkingLine(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string t; in >> t;) w.push_back(t);
    // depth, score, time, nodes, then the moves.
    if (w.size() < 4) return;
    ref::Position p = s.searched;
    for (std::size_t i = 4; i < w.size(); ++i) {
        std::string t = w[i];
        if (t.size() == 6 && t.front() == '(' && t.back() == ')') t = t.substr(1, 4);
        ref::Move m;
        if (!isMoveText(t) || !moveOf(p, t, &m)) {
            std::string board;
            for (int r = 7; r >= 0; --r) {
                for (int f = 0; f < 8; ++f) board += s.searched.square[r * 8 + f] ? s.searched.square[r * 8 + f] : '.';
                board += r ? '/' : ' ';
            }
            dprintf(2, "thinking line: %s\nfrom %s%c\n", line.c_str(), board.c_str(), s.searched.whiteToMove ? 'w' : 'b');
            fuzz::require(false, "every move of a thinking line is legal");
        }
        ref::play(p, m);
    }
}

void outputLine(const std::string& line) {
    if (!s.searching) return;
    // "N. ... m": the computer's move.
    const std::size_t dots = line.find(". ... ");
    if (dots != std::string::npos && dots > 0 && line.find_first_not_of("0123456789") == dots) {
        s.announced.push_back(line.substr(dots + 6));
        return;
    }
    // A thinking line: " %2d %6d ..." with the depth first.
    if (line.size() > 4 && line[0] == ' ' && (line[2] >= '0' && line[2] <= '9')) thinkingLine(line);
}

void written(const char* data, std::size_t size) {
    if (s.quitRead) s.afterQuit.append(data, size);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] != '\n') {
            s.output += data[i];
            continue;
        }
        outputLine(s.output);
        s.output.clear();
    }
}

void lineRead(const std::string& line) {
    // A "quit" the program read as data (in the edit mode, as a file name)
    // did not end it. A "quit" its own search read ahead ends the program
    // only after the lines read before it, which may still answer.
    s.quitRead = !s.searching && (line == "quit" || line == "quit\r");
    s.afterQuit.clear();
}

// A program that reads on after a "quit" took it as data (the answer to a
// question such as that of "hash", which asks again until it gets one it
// knows); the end of the input then ends it.
void endRead() {
    if (!s.searching) s.quitRead = false;
}

}  // namespace

extern "C" void __wrap__Z11computerZugv() {
    fuzz::require(!s.searching, "one search at a time");
    const ref::Position before = fuzz::referenceOf(brett);
    s.searched = before;
    s.searching = true;
    s.announced.clear();
    __real__Z11computerZugv();
    s.searching = false;
    const ref::Position after = fuzz::referenceOf(brett);
    const bool moved = std::memcmp(before.square, after.square, sizeof after.square) != 0 ||
                       before.whiteToMove != after.whiteToMove;
    if (!moved) {
        fuzz::require(s.announced.empty(), "a computer's move that does not move announces nothing");
        return;
    }
    fuzz::require(s.announced.size() == 1, "a computer's move announces one move");
    // FUZZ_TRACE=1 shows the moves checked, for following a finding.
    if (std::getenv("FUZZ_TRACE") != nullptr) dprintf(2, "computer's move %s\n", s.announced[0].c_str());
    ref::Move m;
    fuzz::require(isMoveText(s.announced[0]) && moveOf(before, s.announced[0], &m), "the announced move is legal");
    ref::Position q = before;
    ref::play(q, m);
    fuzz::require(std::memcmp(q.square, after.square, sizeof q.square) == 0 && q.whiteToMove == after.whiteToMove,
                  "the announced move is the move made");
}

extern "C" void __wrap__Z6ponderv() {
    fuzz::require(!s.searching, "one search at a time");
    const ref::Position before = fuzz::referenceOf(brett);
    int board[kBoardWords];
    std::memcpy(board, brett, sizeof board);
    // The ponder search's thinking lines begin with the expected reply in
    // parentheses: they are read from the position before it.
    s.searched = before;
    s.searching = true;
    s.announced.clear();
    __real__Z6ponderv();
    s.searching = false;
    fuzz::require(std::memcmp(board, brett, kSquareWords * sizeof(int)) == 0 && board[kSideToMove] == brett[kSideToMove],
                  "pondering leaves the board as it found it");
    fuzz::require(s.announced.empty(), "pondering announces no move");
}

extern "C" void __wrap__Z15befehlsSchleifev() { fuzz::checkedCommandLoop(__real__Z15befehlsSchleifev); }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startHarness(argc, argv, 0.01);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::reset(true, false);
    knotenGrenze = kNodes;
    fuzz::keepCommandFiles();
    fuzz::setInput(fuzz::commandInput(data + 1, size - 1),
                        data[0] & 1 ? fuzz::Delivery::kEager : fuzz::Delivery::kPatient);
    s = Session{};
    fuzz::setLineObserver(lineRead);
    fuzz::setEndObserver(endRead);
    fuzz::captureOutput(written);
    const int status = fuzz::catchEnd([] { mainLoop(); });
    fuzz::captureOutput(nullptr);
    knotenGrenze = 0;
    fuzz::require(status == 0, "the program ends with exit code 0");
    fuzz::require(!s.quitRead || s.afterQuit.empty() || s.afterQuit == "quit\n", "after quit only its echo");
    return 0;
}
