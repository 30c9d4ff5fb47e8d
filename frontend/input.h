// Reading lines from standard input and from text files, and ending the program.
#pragma once

#include <cstddef>
#include <cstdio>

// Size of the command loop's line buffer: at most 79 characters and the zero.
constexpr int kLineBuffer = 80;
// Room for "setboard" and the longest FEN; other lines count up to 79 characters.
constexpr int kSetboardLine = 256;

// Reads one line of standard input into line[size] without its line end; a
// longer line is cut after size - 1 characters and the rest dropped. In the
// console dialogue on a UTF-8 terminal the line is translated to code page
// 437. At the end of input, and once SIGTERM has come, the program ends as
// on "quit". Standard input is read byte by byte from its descriptor, never
// through the stdio buffer.
void readInputLine(char* line, int size);

// A line of standard input collected as its bytes arrive, into a buffer of
// its owner: a line not yet complete stays in the buffer for the next call.
// A line longer than the buffer is cut after capacity - 1 bytes and the rest
// dropped; the line end ("\n" or "\r\n") is not kept.
class LineCollector {
public:
    // What the end of input does to a line still being collected: dropped
    // (it stays unread), or it counts as a whole line.
    enum class AtEnd { kLineDropped, kLineCounts };

    constexpr LineCollector(char* buffer, int capacity, AtEnd atEnd)
        : buffer_(buffer), capacity_(capacity), atEnd_(atEnd) {}

    // Collects bytes until a whole line is in the buffer (true, the line
    // zero-terminated); without `wait`, false as soon as no byte is waiting.
    // At the end of input inputEnded() turns true and the call returns false,
    // or true once more with a last line cut short where that counts; every
    // later call returns false.
    bool collect(bool wait);
    // The line collect() has completed.
    const char* line() const { return buffer_; }
    // True once the end of input has come.
    bool inputEnded() const { return inputEnded_; }
    // True while the bytes of a line not yet complete wait in the buffer.
    bool lineBegun() const { return length_ > 0; }
    // Hands over the bytes of a line not yet complete (they stay in the
    // buffer, at its start) and collects the next line from scratch.
    int takeBegunLine() {
        const int length = length_;
        length_ = 0;
        return length;
    }
    // Forgets a line begun and the end of input.
    void reset() {
        length_ = 0;
        inputEnded_ = false;
    }

private:
    char* buffer_;
    int capacity_;
    AtEnd atEnd_;
    int length_ = 0;
    bool inputEnded_ = false;
};

// Lines of standard input read while the computer searches its move, which
// the command loop is to carry out once the search is over. readInputLine
// returns them first, in the order they came, and then goes on with a line
// the search had begun to read.
// Reads a line of standard input into line[size] if a whole one has come,
// without waiting; the bytes of a line not yet complete are kept for the
// next read. False when no whole line is there (see standardInputEnded).
bool lineWithoutWaiting(char* line, int size);
// True once standard input has ended (or SIGTERM has come) during
// lineWithoutWaiting.
bool standardInputEnded();
// Keeps `line` for the command loop; false (the line not kept) when the
// lines kept already fill the room for them.
bool keepLineForCommandLoop(const char* line);
// True while lines kept for the command loop, or the start of one, wait.
bool linesReadAhead();
// True when no further line can be kept for the command loop.
bool readAheadFull();
// True when standard input is a regular file: a script whose lines are all
// there from the start, none of them sent during a search.
bool standardInputIsAFile();

// Reads one line of `stream` into line[size] the same way; false at the end
// of the stream with nothing read.
bool readFileLine(std::FILE* stream, char* line, int size);

// One byte of standard input straight from its descriptor: EOF at the end of
// input, on a read error and once SIGTERM has come. Without `waitForByte`,
// kNoByte when no byte is waiting.
constexpr int kNoByte = -2;
int inputByte(bool waitForByte);

// Where inputByte takes its bytes from: a source answers as it does
// (a byte, EOF, or kNoByte when not waiting and nothing is there).
// Null, the default, reads descriptor 0; tests and fuzz targets install
// one that serves input from memory.
using InputSource = int (*)(bool waitForByte);
void setInputSource(InputSource source);

// Ends the program as "quit" does: the echo in XBoard mode (not in UCI), the
// console's terminal left with default colours and the cursor below the
// picture, the learning file closed, exit code 0.
[[noreturn]] void endProgram();
