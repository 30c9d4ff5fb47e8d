// Score conventions and the flag bits of a transposition-table entry, shared
// by the table, the learning file, the search and the protocol output.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------- scores

// Beyond every score a search returns; the window of a full-width search.
constexpr int kInfinity = 32000;
// A side mated at ply p scores p - kMateValue, from its own view.
constexpr int kMateValue = 10000;
// Scores of larger magnitude are mate scores.
constexpr int kMateScoreLimit = 9000;

// ---------------------------------------------------------------- table flags

// The bound kind of an entry: exactly one of these three.
constexpr std::uint8_t kTTExact = 1;
constexpr std::uint8_t kTTLowerBound = 2;
constexpr std::uint8_t kTTUpperBound = 4;
// The search's hints about the node: internal deepening found no move, and
// the null move failed (the node showed no mate threat).
constexpr std::uint8_t kNoMoveHint = 8;
constexpr std::uint8_t kNullMoveFailedHint = 16;
constexpr std::uint8_t kHintBits = kNoMoveHint | kNullMoveFailedHint;
// The entry came from the learning file.
constexpr std::uint8_t kTTLearned = 0x20;
