// The UCI session check.
#include "fuzz/ucicheck.h"

#include <stdio.h>
#include <strings.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory_resource>
#include <span>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "board/fen.h"
#include "board/gamerecord.h"
#include "frontend/setup.h"
#include "fuzz/checks.h"
#include "fuzz/harness.h"
#include "hash/keys.h"

namespace fuzz::uci {

namespace {

constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

// The words of a line. The checker splits several lines for every line
// the program reads or writes; their lists come from a pool that keeps its
// memory, so that splitting costs no allocation once the pool has grown.
std::pmr::unsynchronized_pool_resource wordPool;
using Words = std::pmr::vector<std::string_view>;

Words words(std::string_view line) {
    Words out(&wordPool);
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t a = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > a) out.push_back(line.substr(a, i - a));
    }
    return out;
}

bool same(std::string_view a, const char* b) {
    return a.size() == std::strlen(b) && strncasecmp(a.data(), b, a.size()) == 0;
}

// The command of a line: its first word that is one; words before it are skipped.
constexpr const char* kCommands[] = {"uci",  "isready",   "ucinewgame", "position", "go",      "setoption",
                                     "quit", "ponderhit", "stop",       "debug",    "register"};
std::string commandOf(const Words& w, std::size_t* at) {
    for (std::size_t i = 0; i < w.size(); ++i)
        for (const char* c : kCommands)
            if (same(w[i], c)) {
                *at = i;
                return c;
            }
    return "";
}

// A whole number as the program reads one, or `fallback`.
long number(std::string_view w, long fallback) {
    char text[24];
    if (w.empty() || w.size() >= sizeof text) return fallback;
    std::memcpy(text, w.data(), w.size());
    text[w.size()] = '\0';
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    return *end == '\0' ? v : fallback;
}

ref::Position startPosition() {
    ref::Position p;
    ref::fromFen(kStartFen, &p);
    return p;
}

void show(const char* what, const ref::Position& p) {
    std::string t;
    for (int r = 7; r >= 0; --r) {
        for (int f = 0; f < 8; ++f) t += p.square[r * 8 + f] ? p.square[r * 8 + f] : '.';
        t += r ? '/' : ' ';
    }
    dprintf(2, "%s: %s%c castle %d%d%d%d ep %d\n", what, t.c_str(), p.whiteToMove ? 'w' : 'b', p.castle[0], p.castle[1],
            p.castle[2], p.castle[3], p.enPassant);
}

bool samePosition(const ref::Position& a, const ref::Position& b) {
    return std::memcmp(a.square, b.square, sizeof a.square) == 0 && a.whiteToMove == b.whiteToMove &&
           std::memcmp(a.castle, b.castle, sizeof a.castle) == 0 && a.enPassant == b.enPassant;
}

// A move of a "position" line: the engine takes a fifth letter q, r, b or n
// (any case) after a move that is no promotion too, and ignores it there.
bool lineMove(const ref::Position& p, std::string_view text, ref::Move* out) {
    if (ref::uciMove(p, text, out)) return true;
    if (text.size() != 5 || std::string_view("qrbnQRBN").find(text[4]) == std::string_view::npos) return false;
    return ref::uciMove(p, text.substr(0, 4), out) && out->promotion == 0;
}

// The position a "position" line sends (the words after the command word),
// or false when the program refuses the line as a whole.
bool positionOfLine(const Words& w, std::size_t i, ref::Position* out) {
    ref::Position p = startPosition();
    if (i < w.size() && same(w[i], "fen")) {
        std::string fen;
        for (++i; i < w.size() && !same(w[i], "moves"); ++i) fen += (fen.empty() ? "" : " ") + std::string(w[i]);
        if (fen.empty()) return false;
        if (fen.compare(0, std::strlen(kStartFen), kStartFen) != 0) {
            int board[kBoardWords];
            int doubleStep = 0;
            const char* error = nullptr;
            if (!fenLesen(fen.c_str(), board, &doubleStep, &error)) return false;
            require(ref::fromFen(fen, &p), "the reference reads every FEN the engine accepts");
        }
    } else if (i < w.size() && same(w[i], "startpos")) {
        ++i;
        if (i < w.size() && !same(w[i], "moves")) return false;
    } else {
        return false;
    }
    if (i < w.size()) ++i;  // "moves"
    for (; i < w.size(); ++i) {
        ref::Move m;
        if (!lineMove(p, w[i], &m)) break;
        ref::play(p, m);
    }
    *out = p;
    return true;
}

// The session.
struct Session {
    bool searches = false;
    ref::Position sent;
    // A "position" or "ucinewgame" carried out, to be compared once done.
    bool pendingPosition = false;
    bool pendingAccepted = false;
    ref::Position pendingExpected;
    int boardBefore[kBoardWords];
    int openGos = 0;
    bool goWaits = false;  // the running "go" answers only after "stop" or "ponderhit"
    ref::Position searchPosition;
    std::vector<std::string> deferred;
    int pendingReady = 0;
    bool quitRead = false;
    std::string output;  // an output line not yet complete
};
Session s;

void positionCarriedOut(std::string_view line) {
    const Words w = words(line);
    std::size_t at = 0;
    const std::string c = commandOf(w, &at);
    std::memcpy(s.boardBefore, brett, sizeof s.boardBefore);
    s.pendingPosition = true;
    if (c == "ucinewgame") {
        s.pendingAccepted = true;
        s.pendingExpected = startPosition();
    } else {
        s.pendingAccepted = positionOfLine(w, at + 1, &s.pendingExpected);
    }
    if (s.pendingAccepted) s.sent = s.pendingExpected;
}

// Compares the board with what the last "position" line sent.
void positionDone() {
    if (!s.pendingPosition) return;
    s.pendingPosition = false;
    if (!s.pendingAccepted) {
        require(std::memcmp(s.boardBefore, brett, kSquareWords * sizeof(int)) == 0 &&
                    s.boardBefore[kSideToMove] == brett[kSideToMove],
                "a refused position line leaves the board as it was");
        return;
    }
    // A game too long for the record ends the moves early.
    if (spiellisteVoll()) return;
    const ref::Position board = referenceOf(brett);
    if (!samePosition(board, s.pendingExpected)) {
        show("engine", board);
        show("sent", s.pendingExpected);
        require(false, "after a position line the board is the position it sends");
    }
}

// Whether a "go" line's search answers only after "stop" or "ponderhit",
// read as the program reads its limits for the side to move.
bool goWaits(const Words& w, std::size_t at) {
    // A word after a parameter is its value, whether it is a number or not
    // ("go mate wtime 0" names no clock); the last value of a parameter
    // counts, and a clock of either side or a move time of any value limits
    // the search, as does a depth, a node count or a mate to find.
    constexpr long kNone = LONG_MIN;
    long time[2] = {kNone, kNone}, moveTime = kNone, depth = 0, nodes = 0, mate = 0;
    bool infinite = false, ponder = false;
    for (std::size_t i = at + 1; i < w.size(); ++i) {
        auto next = [&](long fallback) { return i + 1 < w.size() ? number(w[++i], fallback) : fallback; };
        if (same(w[i], "infinite")) infinite = true;
        else if (same(w[i], "ponder")) ponder = true;
        else if (same(w[i], "wtime")) time[1] = next(kNone);
        else if (same(w[i], "btime")) time[0] = next(kNone);
        else if (same(w[i], "winc") || same(w[i], "binc") || same(w[i], "movestogo")) next(0);
        else if (same(w[i], "movetime")) moveTime = next(kNone);
        else if (same(w[i], "depth")) depth = next(0);
        else if (same(w[i], "nodes")) nodes = next(0);
        else if (same(w[i], "mate")) mate = next(0);
    }
    const bool limited = moveTime != kNone || time[0] != kNone || time[1] != kNone || depth > 0 || nodes > 0 || mate > 0;
    return infinite || ponder || !limited;
}

// A "go" is carried out: its search starts from the position sent.
void goStarts(std::string_view line) {
    const Words w = words(line);
    std::size_t at = 0;
    commandOf(w, &at);
    ++s.openGos;
    s.goWaits = goWaits(w, at);
    s.searchPosition = s.sent;
}

// Carries out, in the checker, a line the program carries out now.
void carriedOut(std::string_view line, const std::string& c) {
    if (c == "position" || c == "ucinewgame") positionCarriedOut(line);
    if (c == "go") goStarts(line);
}

// The line as the program holds it: at most 16383 bytes, without a last
// carriage return, up to its first zero byte.
std::string_view asProgramReads(std::string_view line) {
    if (line.size() > 16383) line = line.substr(0, 16383);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line.substr(0, line.find('\0'));
}

void lineRead(const std::string& raw) {
    require(!s.quitRead, "nothing is read after quit");
    const std::string_view line = asProgramReads(raw);
    positionDone();
    require(s.pendingReady == 0, "every isready is answered before the next line is read");
    const Words w = words(line);
    std::size_t at = 0;
    const std::string c = commandOf(w, &at);
    if (c == "isready") ++s.pendingReady;
    if (c == "quit") s.quitRead = true;
    if (s.openGos > 0) {
        // Patiently fed, a search with limits answers before the next line.
        require(s.goWaits || (s.searches && inputEager()), "a go with limits answers before the next line is read");
        if (c == "uci" || c == "ucinewgame" || c == "position" || c == "go" || c == "setoption") {
            require(s.deferred.empty(), "a line that waits for the search to end is not overwritten by another");
            s.deferred.emplace_back(line);
        }
        return;
    }
    carriedOut(line, c);
}

void movesLegal(ref::Position p, std::span<const std::string_view> moves, const char* what) {
    for (std::string_view text : moves) {
        ref::Move m;
        if (!ref::uciMove(p, text, &m)) {
            dprintf(2, "move %.*s\n", static_cast<int>(text.size()), text.data());
            require(false, what);
        }
        ref::play(p, m);
    }
}

void bestMove(const Words& w) {
    require(s.openGos > 0, "no bestmove without a go");
    require(w.size() == 2 || (w.size() == 4 && w[2] == "ponder"), "bestmove is a move, perhaps a ponder move");
    if (w[1] == "0000") {
        require(!s.searches || ref::legalMoves(s.searchPosition).empty() || spiellisteVoll(),
                "bestmove 0000 only without a legal move");
    } else {
        const std::string_view moves[] = {w[1], w.size() == 4 ? w[3] : std::string_view()};
        movesLegal(s.searchPosition, std::span(moves, w.size() == 4 ? 2 : 1),
                   "the best move and the ponder move are legal");
    }
    --s.openGos;
    // The line that ended the search is carried out now.
    if (!s.deferred.empty()) {
        const std::string line = s.deferred.front();
        s.deferred.clear();
        const Words dw = words(line);
        std::size_t at = 0;
        carriedOut(line, commandOf(dw, &at));
    }
}

void outputLine(const std::string& line) {
    const Words w = words(line);
    if (w.empty()) return;
    if (w[0] == "readyok") {
        require(s.pendingReady > 0, "no readyok without isready");
        --s.pendingReady;
    } else if (w[0] == "bestmove") {
        bestMove(w);
    } else if (w[0] == "info" && (w.size() < 2 || w[1] != "string")) {
        for (std::size_t i = 1; i < w.size(); ++i)
            if (w[i] == "pv") {
                require(s.openGos > 0, "a principal variation only during a search");
                movesLegal(s.searchPosition, std::span(w).subspan(i + 1),
                           "every move of a principal variation is legal");
                break;
            }
    }
}

void written(const char* data, std::size_t size) {
    require(!s.quitRead, "nothing is written after quit");
    while (size > 0) {
        const char* end = static_cast<const char*>(std::memchr(data, '\n', size));
        if (end == nullptr) {
            s.output.append(data, size);
            return;
        }
        s.output.append(data, static_cast<std::size_t>(end - data));
        // Only these lines are checked: the rest need not be split.
        const char c = s.output.empty() ? 0 : s.output[0];
        if (c == 'r' || c == 'b' || c == 'i') outputLine(s.output);
        s.output.clear();
        size -= static_cast<std::size_t>(end - data) + 1;
        data = end + 1;
    }
}

}  // namespace

void begin(bool searches) {
    s = Session{};
    s.searches = searches;
    s.sent = startPosition();
    setLineObserver(lineRead);
    captureOutput(written);
}

void searchStarts() {
    require(s.openGos > 0, "a search starts only for a go");
    require(isValidPosition(brett), "a search starts from a playable position");
    std::uint64_t key = 0, check = 0;
    schluesselBerechnen(brett, &key, &check);
    require(key == hashkey && check == hashbd, "a search starts with the keys of its board");
    const ref::Position board = referenceOf(brett);
    if (!samePosition(board, s.sent)) {
        show("engine", board);
        show("sent", s.sent);
        require(false, "a search starts from the position last sent");
    }
}

void end() {
    positionDone();
    captureOutput(nullptr);
    require(s.pendingReady == 0, "every isready is answered");
    // Only the search that the end of input or "quit" interrupted may go
    // without an answer.
    require(s.openGos <= 1, "every go but the one running at the end is answered");
    // The session's memory goes with its input: libFuzzer runs an input
    // again with the leak check whenever it allocated more than it freed.
    s = Session{};
}

std::string programInput(const std::string& raw) {
    std::string out;
    std::size_t i = 0;
    while (i < raw.size()) {
        std::size_t e = raw.find('\n', i);
        if (e == std::string::npos) e = raw.size();
        const std::string_view line = std::string_view(raw).substr(i, e - i);
        i = e + 1;
        const std::string_view read = asProgramReads(line);
        const Words w = words(read);
        std::size_t at = 0;
        // "setoption name Hash|HASH_SIZE value V" with any V but the start-up's.
        bool table = false;
        if (commandOf(w, &at) == "setoption" && at + 2 < w.size() && same(w[at + 1], "name")) {
            const bool keeps = at + 4 < w.size() && same(w[at + 3], "value") && number(w[at + 4], 0) == kHashSizeSetting;
            table = same(w[at + 2], "Hash") || (same(w[at + 2], "HASH_SIZE") && !keeps);
        }
        if (!table && !resizesTheEngine(std::string(read))) {
            out += line;
            out += '\n';
        }
    }
    return out;
}

}  // namespace fuzz::uci
