// The learning file "position.lrn".
#include "hash/learnfile.h"

std::FILE* ftable = nullptr;
std::uint64_t nFTableInsW = 0, nFTableInsB = 0, nFTableUnresolvedCollisions = 0;

// Scaffolding: the file is not created or sized yet.
void prepareLearnFile() {}

// Scaffolding: the file format is not read yet, so there is nothing to load.
void loadLearnFile() {}
void storeLearnFile(int, int, int, int, int, int, int, std::uint8_t) {}
