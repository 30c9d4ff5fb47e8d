// Playing-strength reduction.
#include "search/strength.h"

// Scaffolding: the rating table is not applied yet.
void staerkeSetzen() {}
