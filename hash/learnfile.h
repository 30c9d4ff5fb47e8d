// The learning file "position.lrn".
#pragma once

#include <cstdint>
#include <cstdio>

// The open learning file, or nullptr.
extern std::FILE* ftable;

// Loads the learned positions into the transposition table.
void loadLearnFile();

// Writes a deep search result of the opening phase to the learning file.
void storeLearnFile(int side, int score, int depth, int ply, int alpha, int beta, int move, std::uint8_t flags);
