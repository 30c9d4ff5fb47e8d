// Compiling a text book in the book targets, and what must hold after it.
#pragma once

#include <cstddef>

namespace fuzz {

// Compiles `text` from a new game into the emptied book table and checks the
// result: the board a playable position with the keys computed from it, the
// last book line legal move by move in the reference generator and ending
// in the board's position, the counts within what the text can give.
void compileBook(const void* text, std::size_t size);

}  // namespace fuzz
