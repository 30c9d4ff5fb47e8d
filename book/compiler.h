// The opening book compiler: "schach.boo" into "schach.bin".
#pragma once

// Compiles the text book into the binary book.
void buchErstellen();
