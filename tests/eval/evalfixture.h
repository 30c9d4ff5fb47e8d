// Shared set-up of the evaluation tests: a position from FEN on brett.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "board/board.h"
#include "board/fen.h"
#include "eval/evaluate.h"
#include "frontend/startup.h"

// Sets up the engine and the position as the root of a search; fails the
// test on a malformed FEN. Evaluating it at the root gives the trade term the
// root's piece and pawn counts of this position, not of an earlier test's.
inline void setPosition(const std::string& fen) {
    startInitialisierung(brett);
    int doubleStep = 0;
    const char* error = "";
    ASSERT_TRUE(fenLesen(fen.c_str(), brett, &doubleStep, &error)) << fen << ": " << error;
    installPosition(brett, doubleStep);
    evaluatePosition(brett, 1);
}

// The FEN with the colours exchanged, the ranks mirrored and the other side
// to move (castling rights and the en-passant square follow).
inline std::string mirroredFen(const std::string& fen) {
    const std::size_t space = fen.find(' ');
    std::string placement = fen.substr(0, space);
    std::string rest = fen.substr(space + 1);
    std::string ranks[8];
    int r = 0;
    for (char ch : placement) {
        if (ch == '/') {
            ++r;
            continue;
        }
        ranks[r] += std::isupper(static_cast<unsigned char>(ch)) ? static_cast<char>(std::tolower(ch))
                    : std::islower(static_cast<unsigned char>(ch)) ? static_cast<char>(std::toupper(ch))
                                                                     : ch;
    }
    std::string out;
    for (int i = 7; i >= 0; --i) out += ranks[i] + (i > 0 ? "/" : "");
    // Fields: side, castling, en passant, clocks.
    std::string side, castling, ep, clocks;
    const std::size_t a = rest.find(' ');
    side = rest.substr(0, a);
    const std::size_t b = rest.find(' ', a + 1);
    castling = rest.substr(a + 1, b - a - 1);
    const std::size_t c = rest.find(' ', b + 1);
    ep = rest.substr(b + 1, c == std::string::npos ? std::string::npos : c - b - 1);
    clocks = c == std::string::npos ? "" : rest.substr(c);
    std::string swapped;
    for (char ch : castling)
        swapped += ch == '-' ? ch : std::isupper(static_cast<unsigned char>(ch)) ? static_cast<char>(std::tolower(ch))
                                                                                  : static_cast<char>(std::toupper(ch));
    // Keep the usual order KQkq.
    std::string ordered;
    for (char ch : std::string("KQkq-"))
        if (swapped.find(ch) != std::string::npos) ordered += ch;
    if (ep != "-") ep[1] = static_cast<char>('1' + ('8' - ep[1]));
    return out + " " + (side == "w" ? "b" : "w") + " " + ordered + " " + ep + clocks;
}

// The value of one evaluation group for the position `fen`, evaluated at ply 0.
inline int groupValue(const std::string& fen, EvalGroup group) {
    setPosition(fen);
    evaluatePosition(brett, 0);
    return evalGroups[group];
}
