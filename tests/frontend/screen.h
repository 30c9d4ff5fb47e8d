// A small ANSI terminal for the console tests: it replays what the program
// wrote (cursor moves, clearing, colours, text) onto a grid of cells, so a
// test can read the screen as the player sees it at the end of a run.
#pragma once

#include <string>
#include <vector>

class Screen {
public:
    static constexpr int kColumns = 80;
    static constexpr int kRows = 25;

    // Replays `output` (code page 437 text and ANSI sequences) from a blank screen.
    explicit Screen(const std::string& output);

    // The text of `row` (from 1), trailing blanks removed.
    std::string rowText(int row) const;
    // `count` characters from (column, row), both counted from 1.
    std::string text(int column, int row, int count) const;
    // True when a character was written past the last column, where a real
    // terminal of this width wraps it onto the next row.
    bool overflows() const { return overflow_; }
    // The foreground colour the cell at (column, row) was written in.
    int foregroundColour(int column, int row) const;

    // The piece letters of the drawn board, one string per rank from 8 down
    // to 1: "TSLDKLST" style, upper case for white letters, lower case for
    // blue (Black) ones, '.' for an empty square.
    std::vector<std::string> brett() const;

private:
    struct Cell {
        char character = ' ';
        int colour = 37;
    };
    Cell& cell(int column, int row);
    const Cell& cell(int column, int row) const;
    void escapeSequence(const std::string& params, char final);

    std::vector<Cell> cells_;
    int column_ = 1, row_ = 1, colour_ = 37;
    bool overflow_ = false;
};
