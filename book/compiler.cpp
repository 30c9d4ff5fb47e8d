// The opening book compiler.
#include "book/compiler.h"

// Scaffolding: the book is not compiled yet.
void buchErstellen() {}
