// The learning file "position.lrn".
#include "hash/learnfile.h"

std::FILE* ftable = nullptr;

// Scaffolding: learning is off by default and the file format is not read
// yet, so there is nothing to load or store.
void loadLearnFile() {}
void storeLearnFile(int, int, int, int, int, int, int, std::uint8_t) {}
