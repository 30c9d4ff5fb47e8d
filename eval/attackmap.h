// Square distances and square colours used by the evaluation.
#pragma once

#include <array>

// Read as [120][120] with index a * 120 + b for square indices a and b.
constexpr int kDistanceTableSize = 120 * 120;
extern int SZAbstand[kDistanceTableSize];     // files plus ranks (Manhattan)
extern int minSZAbstand[kDistanceTableSize];  // the smaller of the two
extern int maxSZAbstand[kDistanceTableSize];  // the larger: king moves (Chebyshev)

// Fills the three distance tables for all 120 x 120 pairs of indices.
void abstandsTabellenFuellen();

// 1 for a light square (file digit plus rank even), 0 for dark and off-board.
constexpr std::array<int, 120> makeSquareColourTable() {
    std::array<int, 120> t{};
    for (int s = 0; s < 120; ++s)
        t[s] = (s / 10 >= 2 && s / 10 <= 9 && s % 10 >= 1 && s % 10 <= 8 && (s / 10 + s % 10) % 2 == 0) ? 1 : 0;
    return t;
}
inline constexpr std::array<int, 120> squareColour = makeSquareColourTable();
