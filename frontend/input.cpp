// Line input and the end of the program.
#include "frontend/input.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "frontend/console.h"
#include "frontend/options.h"
#include "frontend/signals.h"
#include "frontend/startup.h"
#include "hash/learnfile.h"

namespace {

// Collects one line from `next` (a byte, or EOF) into line[size]; false when
// the source ended before a single byte.
template <typename Source>
bool collectLine(Source next, char* line, int size) {
    int n = 0;
    int c = next();
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = next())
        if (n < size - 1) line[n++] = static_cast<char>(c);
    if (n > 0 && line[n - 1] == '\r') --n;
    line[n] = '\0';
    return true;
}

// Milliseconds between two looks at the end request while waiting for input.
constexpr int kWaitStepMs = 100;

// One byte of standard input, waiting for it.
int stdinByte() { return inputByte(true); }

// Lines read ahead during a search, oldest first, and the start of a line
// that was still coming when the search last looked.
constexpr int kReadAheadLines = 16;
char readAhead[kReadAheadLines][kSetboardLine];
int readAheadFirst = 0;
int readAheadCount = 0;
char partialLine[kSetboardLine];
LineCollector readAheadCollector(partialLine, kSetboardLine, LineCollector::AtEnd::kLineDropped);

// Takes the oldest line read ahead into line[size].
void takeReadAheadLine(char* line, int size) {
    std::snprintf(line, static_cast<std::size_t>(size), "%s", readAhead[readAheadFirst]);
    readAheadFirst = (readAheadFirst + 1) % kReadAheadLines;
    --readAheadCount;
}

}  // namespace

bool LineCollector::collect(bool wait) {
    for (;;) {
        const int c = inputByte(wait);
        if (c == kNoByte) return false;
        if (c == EOF) {
            inputEnded_ = true;
            if (atEnd_ == AtEnd::kLineDropped || length_ == 0) return false;
        }
        if (c == EOF || c == '\n') {
            if (length_ > 0 && buffer_[length_ - 1] == '\r') --length_;
            buffer_[length_] = '\0';
            length_ = 0;
            return true;
        }
        if (length_ < capacity_ - 1) buffer_[length_++] = static_cast<char>(c);
    }
}

bool lineWithoutWaiting(char* line, int size) {
    if (!readAheadCollector.collect(false)) return false;
    std::snprintf(line, static_cast<std::size_t>(size), "%s", readAheadCollector.line());
    return true;
}

bool standardInputEnded() { return readAheadCollector.inputEnded(); }

bool keepLineForCommandLoop(const char* line) {
    if (readAheadFull()) return false;
    std::snprintf(readAhead[(readAheadFirst + readAheadCount) % kReadAheadLines], kSetboardLine, "%s", line);
    ++readAheadCount;
    return true;
}

bool linesReadAhead() { return readAheadCount > 0 || readAheadCollector.lineBegun(); }

bool readAheadFull() { return readAheadCount == kReadAheadLines; }

bool standardInputIsAFile() {
    struct stat s{};
    return fstat(0, &s) == 0 && S_ISREG(s.st_mode);
}

namespace {

// Where the bytes come from instead of standard input (set by a harness), or none.
InputSource inputSource = nullptr;

}  // namespace

void setInputSource(InputSource source) { inputSource = source; }

// Nothing is read ahead into a stdio buffer (what a search reads ahead is
// kept in the lines above), so eingabeWartet sees exactly the unread input.
int inputByte(bool waitForByte) {
    if (inputSource != nullptr) return bBeendenAngefordert ? EOF : inputSource(waitForByte);
    for (;;) {
        if (bBeendenAngefordert) return EOF;
        pollfd p{0, POLLIN, 0};
        if (poll(&p, 1, waitForByte ? kWaitStepMs : 0) == 0) {
            if (!waitForByte) return kNoByte;
            continue;
        }
        unsigned char c = 0;
        const ssize_t n = read(0, &c, 1);
        if (n == 1) return c;
        if (n == 0 || (errno != EINTR && errno != EAGAIN)) return EOF;
    }
}

bool readFileLine(std::FILE* stream, char* line, int size) {
    return collectLine([stream] { return std::fgetc(stream); }, line, size);
}

void readInputLine(char* line, int size) {
    std::fflush(stdout);
    if (readAheadCount > 0) {
        takeReadAheadLine(line, size);
        return;
    }
    // A line the search began to read goes on where it stopped.
    int taken = 0;
    const int begun = readAheadCollector.takeBegunLine();
    const bool lineRead = collectLine(
        [&taken, begun] {
            return taken < begun ? static_cast<unsigned char>(partialLine[taken++]) : stdinByte();
        },
        line, size);
    if (!lineRead || bBeendenAngefordert) endProgram();
    if (bUtf8Console && !bXBoard) inputToCp437(line);
}

void endProgram() {
    if (!bXBoard) restoreTerminal();
    // Input that ends before its first line leaves the run in XBoard mode.
    finishStartReport(true);
    if (bXBoard && !bUci) {
        std::puts("quit");
        std::fflush(stdout);
    }
    if (ftable != nullptr) {
        std::fclose(ftable);
        ftable = nullptr;
    }
    std::exit(0);
}
