// The opening-book probe.
#pragma once

// Looks the position on `board` up in the binary book; returns 1 and the
// chosen book move in *move, or 0 (with *move 0) when the book has none.
int buchZugSuchen(int* board, int* move);
