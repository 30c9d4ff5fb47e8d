// The learning file "position.lrn".
#pragma once

#include <cstdint>
#include <cstdio>

// The open learning file, or null.
extern std::FILE* ftable;
extern std::uint64_t nFTableInsW, nFTableInsB, nFTableUnresolvedCollisions;

// Makes sure "position.lrn" exists with the expected size.
void prepareLearnFile();

// Loads the learned positions into the transposition table.
void loadLearnFile();

// Writes a deep search result of the opening phase to the learning file.
void storeLearnFile(int side, int score, int depth, int ply, int alpha, int beta, int move, std::uint8_t flags);
