// The test terminal.
#include "screen.h"

#include <cctype>
#include <cstdlib>

// Replays terminal output onto a grid of 80 by 25 cells, which the reading methods then query in
// its final state. Escape sequences move the cursor, clear cells or set the colour; other
// characters are stored with the colour current at that moment. Rows and columns count from 1, and
// cell alone turns them into an index.
Screen::Screen(const std::string& output) : cells_(kColumns * kRows) {
    for (std::size_t i = 0; i < output.size(); ++i) {
        const char c = output[i];
        if (c == '\x1b' && i + 1 < output.size() && output[i + 1] == '[') {
            std::size_t j = i + 2;
            while (j < output.size() && !std::isalpha(static_cast<unsigned char>(output[j]))) ++j;
            // A sequence cut off by the end of the output is dropped.
            if (j == output.size()) break;
            escapeSequence(output.substr(i + 2, j - i - 2), output[j]);
            i = j;
        } else if (c == '\n') {
            column_ = 1;
            // Nothing scrolls: after a newline in row 25, later text overwrites that row.
            if (row_ < kRows) ++row_;
        } else {
            if (column_ <= kColumns)
                cell(column_, row_) = {c, colour_};
            else
                overflow_ = true;
            ++column_;
        }
    }
}

// Column 1, row 1 gives index 0; column 80, row 25 gives 1999. The range is not checked here.
Screen::Cell& Screen::cell(int column, int row) { return cells_[(row - 1) * kColumns + column - 1]; }

const Screen::Cell& Screen::cell(int column, int row) const {
    return cells_[(row - 1) * kColumns + column - 1];
}

void Screen::escapeSequence(const std::string& params, char final) {
    if (final == 'f' || final == 'H') {
        const std::size_t semi = params.find(';');
        // atoi stops at the semicolon, so "23;9" gives row 23, column 9. Empty parameters give 0,
        // raised to 1 below.
        row_ = std::atoi(params.c_str());
        column_ = semi == std::string::npos ? 1 : std::atoi(params.c_str() + semi + 1);
        if (row_ < 1) row_ = 1;
        if (row_ > kRows) row_ = kRows;
        if (column_ < 1) column_ = 1;
    } else if (final == 'J') {
        for (Cell& z : cells_) z = Cell{};
    } else if (final == 'K') {
        for (int col = column_; col <= kColumns; ++col) cell(col, row_) = Cell{};
    } else if (final == 'm') {
        // Only the first number counts; a background code such as 40 leaves the colour alone.
        const int code = std::atoi(params.c_str());
        if (code >= 30 && code <= 37) colour_ = code;
    }
}

std::string Screen::rowText(int row) const {
    std::string s = text(1, row, kColumns);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string Screen::text(int column, int row, int count) const {
    std::string s;
    for (int col = column; col < column + count && col <= kColumns; ++col) s += cell(col, row).character;
    return s;
}

int Screen::foregroundColour(int column, int row) const { return cell(column, row).colour; }

std::vector<std::string> Screen::brett() const {
    std::vector<std::string> ranks;
    for (int rank = 8; rank >= 1; --rank) {
        std::string line;
        for (int file = 1; file <= 8; ++file) {
            // Squares are four columns wide and two rows high, with the letter at column + 1: a1
            // is read at column 4, row 16, and h8 at column 32, row 2.
            const int column = 4 * file - 1, row = 18 - 2 * rank;
            const char letter = cell(column + 1, row).character;
            if (letter == ' ') {
                line += '.';
            } else {
                const bool blue = foregroundColour(column + 1, row) == 34;
                line += static_cast<char>(blue ? std::tolower(static_cast<unsigned char>(letter)) : letter);
            }
        }
        ranks.push_back(line);
    }
    return ranks;
}
