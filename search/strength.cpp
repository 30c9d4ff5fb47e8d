// Rating table of the playing-strength reduction.
#include "search/strength.h"

#include "frontend/options.h"

int eloMaxtiefeFullwidth = 0;
int eloMaxtiefeQuiesce = 0;

namespace {

struct StrengthLimits {
    int fullWidth;
    int quiesce;
};

// Rows for the rating buckets 11 (1050..1149) to 22 (2150..2249).
constexpr int kFirstBucket = 11;
constexpr StrengthLimits kLimits[] = {
    {2, 6}, {3, 8}, {4, 6}, {4, 8}, {5, 10}, {6, 12}, {7, 14}, {8, 16}, {9, 18}, {10, 20}, {11, 22}, {12, 24},
};
constexpr int kLastBucket = kFirstBucket + static_cast<int>(sizeof kLimits / sizeof kLimits[0]) - 1;

}  // namespace

void staerkeSetzen() {
    if (nStrengthReduction < 1 || bReduceStrength == 0) {
        bReduceStrength = 0;
        return;
    }
    // Ratings up to the largest int: the rounding must not overflow.
    const long long bucket = (static_cast<long long>(nStrengthReduction) + 50) / 100;
    if (bucket < kFirstBucket || bucket > kLastBucket) {
        bReduceStrength = 0;
        return;
    }
    eloMaxtiefeFullwidth = kLimits[bucket - kFirstBucket].fullWidth;
    eloMaxtiefeQuiesce = kLimits[bucket - kFirstBucket].quiesce;
}
