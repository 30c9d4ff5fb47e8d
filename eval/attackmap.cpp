// Distance tables.
#include "eval/attackmap.h"

#include <algorithm>
#include <cstdlib>

int SZAbstand[kDistanceTableSize];
int minSZAbstand[kDistanceTableSize];
int maxSZAbstand[kDistanceTableSize];

void abstandsTabellenFuellen() {
    for (int a = 0; a < 120; ++a)
        for (int b = 0; b < 120; ++b) {
            const int df = std::abs(a / 10 - b / 10);
            const int dr = std::abs(a % 10 - b % 10);
            SZAbstand[a * 120 + b] = df + dr;
            minSZAbstand[a * 120 + b] = std::min(df, dr);
            maxSZAbstand[a * 120 + b] = std::max(df, dr);
        }
}
