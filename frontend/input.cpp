// Line input and the end of the program.
#include "frontend/input.h"

#include <cstdlib>

#include "frontend/console.h"
#include "frontend/options.h"
#include "hash/learnfile.h"

bool dateiZeileLesen(std::FILE* stream, char* line, int size) {
    int n = 0;
    int c = std::fgetc(stream);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(stream))
        if (n < size - 1) line[n++] = static_cast<char>(c);
    if (n > 0 && line[n - 1] == '\r') --n;
    line[n] = '\0';
    return true;
}

void eingabeLesen(char* line, int size) {
    std::fflush(stdout);
    if (!dateiZeileLesen(stdin, line, size)) programmBeenden();
    if (bUtf8Konsole && !bXBoard) eingabeNachCp437(line);
}

void programmBeenden() {
    if (bXBoard) {
        std::puts("quit");
        std::fflush(stdout);
    }
    if (ftable != nullptr) {
        std::fclose(ftable);
        ftable = nullptr;
    }
    std::exit(0);
}
