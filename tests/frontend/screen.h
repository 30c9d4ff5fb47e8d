// A small ANSI terminal for the console tests: it replays what the program
// wrote (cursor moves, clearing, colours, text) onto a grid of cells, so a
// test can read the screen as the player sees it at the end of a run.
#pragma once

#include <string>
#include <vector>

class Bildschirm {
public:
    static constexpr int kSpalten = 80;
    static constexpr int kZeilen = 25;

    // Replays `ausgabe` (code page 437 text and ANSI sequences) from a blank screen.
    explicit Bildschirm(const std::string& ausgabe);

    // The text of `row` (from 1), trailing blanks removed.
    std::string zeile(int row) const;
    // `count` characters from (column, row), both counted from 1.
    std::string text(int column, int row, int count) const;
    // True when a character was written past the last column, where a real
    // terminal of this width wraps it onto the next row.
    bool ueberlaeuft() const { return ueberlauf_; }
    // The foreground colour the cell at (column, row) was written in.
    int vordergrund(int column, int row) const;

    // The piece letters of the drawn board, one string per rank from 8 down
    // to 1: "TSLDKLST" style, upper case for white letters, lower case for
    // blue (Black) ones, '.' for an empty square.
    std::vector<std::string> brett() const;

private:
    struct Zelle {
        char zeichen = ' ';
        int farbe = 37;
    };
    Zelle& zelle(int column, int row);
    const Zelle& zelle(int column, int row) const;
    void sequenz(const std::string& params, char final);

    std::vector<Zelle> zellen_;
    int spalte_ = 1, reihe_ = 1, farbe_ = 37;
    bool ueberlauf_ = false;
};
