// The learning file "position.lrn".
#include "hash/learnfile.h"

// Scaffolding: learning is off by default and the file format is not read
// yet, so there is nothing to load.
void loadLearnFile() {}
