// Definitions of the option variables, initialised to their defaults.
#include "frontend/options.h"

#define MORVIK_DEFINE_OPTION(type, name, value, key) type name = value;
MORVIK_OPTIONS(MORVIK_DEFINE_OPTION)
#undef MORVIK_DEFINE_OPTION

int bXBoard = 1;
int bUci = 0;

void presetOptions() {
#define MORVIK_RESET_OPTION(type, name, value, key) name = value;
    MORVIK_OPTIONS(MORVIK_RESET_OPTION)
#undef MORVIK_RESET_OPTION
}
