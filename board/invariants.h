// Consistency check of a board record, for debug and sanitizer builds.
#pragma once

#include <cassert>

// True when border squares hold the off-board value, the king words name the
// kings' squares, words 145..193 agree with a recount and the side to move is
// 1 or -1.
bool brettKonsistent(const int* board);

#ifndef NDEBUG
// Asserts that a move kept a board consistent that was consistent before it.
#define MORVIK_BOARD_CHECK_BEFORE(board) const bool morvikBoardWasConsistent = brettKonsistent(board)
#define MORVIK_BOARD_CHECK_AFTER(board) assert(!morvikBoardWasConsistent || brettKonsistent(board))
#else
#define MORVIK_BOARD_CHECK_BEFORE(board) ((void)0)
#define MORVIK_BOARD_CHECK_AFTER(board) ((void)0)
#endif
