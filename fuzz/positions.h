// Positions the fuzz targets start from.
#pragma once

#include <string>

namespace fuzz {

// EPD lines (placement, side to move, rest): the starting position, a rich
// middlegame, a rook ending with passed pawns, a position with promotions
// ahead, and one with the side to move in check.
extern const char* const kEpdPositions[];
extern const int kEpdPositionCount;

// A file of EPD positions as "loadepd" and "test" read it: a heading line,
// then the positions above.
extern const char* const kEpdFile;

// The 496 bytes that "save" writes for the starting position.
std::string startPositionFile();

// Sets up kEpdPositions[n] on brett as a new position (half-move 1).
void setUpPosition(int n);

}  // namespace fuzz
