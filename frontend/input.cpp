// Line input and the end of the program.
#include "frontend/input.h"

#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>

#include "frontend/console.h"
#include "frontend/options.h"
#include "frontend/signals.h"
#include "hash/learnfile.h"

namespace {

// Collects one line from `next` (a byte, or EOF) into line[size]; false when
// the source ended before a single byte.
template <typename Source>
bool zeileSammeln(Source next, char* line, int size) {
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
constexpr int kWarteSchritt = 100;

// One byte of standard input, waiting for it.
int stdinZeichen() { return eingabeZeichen(true); }

InputSource inputSource = nullptr;

}  // namespace

void setInputSource(InputSource source) { inputSource = source; }

// Nothing is read ahead into a buffer, so eingabeWartet sees exactly the
// unread input.
int eingabeZeichen(bool warten) {
    if (inputSource != nullptr) return bBeendenAngefordert ? EOF : inputSource(warten);
    for (;;) {
        if (bBeendenAngefordert) return EOF;
        pollfd p{0, POLLIN, 0};
        if (poll(&p, 1, warten ? kWarteSchritt : 0) == 0) {
            if (!warten) return kKeinZeichen;
            continue;
        }
        unsigned char c = 0;
        const ssize_t n = read(0, &c, 1);
        if (n == 1) return c;
        if (n == 0 || (errno != EINTR && errno != EAGAIN)) return EOF;
    }
}

bool dateiZeileLesen(std::FILE* stream, char* line, int size) {
    return zeileSammeln([stream] { return std::fgetc(stream); }, line, size);
}

void eingabeLesen(char* line, int size) {
    std::fflush(stdout);
    const bool gelesen = zeileSammeln(stdinZeichen, line, size);
    if (!gelesen || bBeendenAngefordert) programmBeenden();
    if (bUtf8Konsole && !bXBoard) eingabeNachCp437(line);
}

void programmBeenden() {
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
