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
