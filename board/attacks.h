// Attack and check tests on a board record.
#pragma once

// 1 when a piece of `colour` (-1 Black, anything else White) attacks `square`
// directly; the content of the square itself is ignored.
int feldAngegriffen(const int* board, int square, int colour);

// 1 when the king of the side to move stands on an attacked square.
int imSchach(const int* board);
