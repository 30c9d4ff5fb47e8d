// Finding the opening book.
#include "frontend/booklocation.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <unistd.h>

#include "book/probe.h"
#include "frontend/console.h"

#ifndef MORVIK_DATA_DIR
#define MORVIK_DATA_DIR "/usr/local/share/morvik"
#endif
#ifndef MORVIK_DATA_SUBDIR
#define MORVIK_DATA_SUBDIR "share/morvik"
#endif

namespace {

constexpr int kPathBuffer = 4096;

bool readable(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return false;
    std::fclose(f);
    return true;
}

// The data directory beside the running program, <prefix>/share/morvik for
// <prefix>/bin/morvik, so that an installation moved to another prefix (or
// installed with --prefix) still finds its book; empty when unknown.
void dataDirectoryOfProgram(char* out, std::size_t size) {
    out[0] = '\0';
    char executable[kPathBuffer];
    const ssize_t n = readlink("/proc/self/exe", executable, sizeof executable - 1);
    if (n <= 0) return;
    executable[n] = '\0';
    for (int cut = 0; cut < 2; ++cut) {
        char* slash = std::strrchr(executable, '/');
        if (slash == nullptr) return;
        *slash = '\0';
    }
    if (std::strlen(executable) + sizeof MORVIK_DATA_SUBDIR + 1 > size) return;
    std::memcpy(out, executable, std::strlen(executable));
    std::snprintf(out + std::strlen(executable), size - std::strlen(executable), "/%s", MORVIK_DATA_SUBDIR);
}

char chosenDataDirectory[kPathBuffer] = MORVIK_DATA_DIR;

}  // namespace

const char* dataDirectory() { return chosenDataDirectory; }

bool chooseBookFile() {
    if (readable("schach.bin")) {
        setBookFile("schach.bin");
        return true;
    }
    char besideProgram[kPathBuffer];
    dataDirectoryOfProgram(besideProgram, sizeof besideProgram);
    const char* configured = MORVIK_DATA_DIR;
    // MORVIK_DATA names the one data directory to look in instead.
    if (const char* chosen = std::getenv("MORVIK_DATA"); chosen != nullptr && chosen[0] != '\0') {
        besideProgram[0] = '\0';
        configured = chosen;
        std::snprintf(chosenDataDirectory, sizeof chosenDataDirectory, "%s", chosen);
    }
    for (const char* dir : {static_cast<const char*>(besideProgram), configured}) {
        if (dir[0] == '\0') continue;
        char path[kPathBuffer + 16];
        std::snprintf(path, sizeof path, "%s/schach.bin", dir);
        if (readable(path)) {
            std::snprintf(chosenDataDirectory, sizeof chosenDataDirectory, "%s", dir);
            setBookFile(path);
            return true;
        }
    }
    // Messages name the directory an installed program looks in first.
    if (besideProgram[0] != '\0' && access(besideProgram, F_OK) == 0)
        std::snprintf(chosenDataDirectory, sizeof chosenDataDirectory, "%s", besideProgram);
    // The working directory's book is still the one a "makebook" there writes.
    setBookFile("schach.bin");
    return false;
}

void writeXBoardStartHints(bool bookFound) {
    std::puts("# XBoard protocol: type quit to leave, or start with console for the German dialogue");
    if (!bookFound)
        std::printf("# No opening book: schach.bin is neither in the working directory nor in %s\n", dataDirectory());
}

void reportMissingBook() {
    showMessage("Kein Er\x94" "ffnungsbuch schach.bin gefunden: Morvik spielt ohne Buch.");
}
