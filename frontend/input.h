// Reading lines from standard input and from text files, and ending the program.
#pragma once

#include <cstddef>
#include <cstdio>

// Size of the command loop's line buffer: at most 79 characters and the zero.
constexpr int kLineBuffer = 80;

// Reads one line of standard input into line[size] without its line end; a
// longer line is cut after size - 1 characters and the rest dropped. In the
// console dialogue on a UTF-8 terminal the line is translated to code page
// 437. At the end of input, and once SIGTERM has come, the program ends as
// on "quit". Standard input is read byte by byte from its descriptor, never
// through the stdio buffer.
void eingabeLesen(char* line, int size);

// Reads one line of `stream` into line[size] the same way; false at the end
// of the stream with nothing read.
bool dateiZeileLesen(std::FILE* stream, char* line, int size);

// One byte of standard input straight from its descriptor: EOF at the end of
// input, on a read error and once SIGTERM has come. Without `warten`,
// kKeinZeichen when no byte is waiting.
constexpr int kKeinZeichen = -2;
int eingabeZeichen(bool warten);

// Where eingabeZeichen takes its bytes from: a source answers as it does
// (a byte, EOF, or kKeinZeichen when not waiting and nothing is there).
// Null, the default, reads descriptor 0; tests and fuzz targets install
// one that serves input from memory.
using InputSource = int (*)(bool warten);
void setInputSource(InputSource source);

// Ends the program as "quit" does: the echo in XBoard mode (not in UCI), the
// learning file closed, exit code 0.
[[noreturn]] void programmBeenden();
