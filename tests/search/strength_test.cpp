// Rating buckets of the playing-strength reduction.
#include <gtest/gtest.h>

#include "frontend/options.h"
#include "search/strength.h"

namespace {

TEST(StrengthReduction, RatingBuckets) {
    struct Case {
        int rating;
        bool on;
        int fullWidth, quiesce;
    };
    // Neighbouring ratings such as 1249/1250 and 2249/2250 lie on either side of a bucket edge, so
    // an edge shifted by one fails.
    const Case cases[] = {
        {1049, false, 0, 0}, {1050, true, 2, 6},   {1100, true, 2, 6},   {1249, true, 3, 8},
        {1250, true, 4, 6},  {1349, true, 4, 6},   {1350, true, 4, 8},   {1900, true, 9, 18},
        {2249, true, 12, 24}, {2250, false, 0, 0}, {0, false, 0, 0},     {-5, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Zeroed for each row because an out-of-range rating must leave 0, not the previous row's
        // limits; the flag is set again since such a rating clears it.
        eloMaxtiefeFullwidth = eloMaxtiefeQuiesce = 0;
        bReduceStrength = 1;
        nStrengthReduction = c.rating;
        staerkeSetzen();
        EXPECT_EQ(bReduceStrength, c.on ? 1 : 0) << c.rating;
        EXPECT_EQ(eloMaxtiefeFullwidth, c.fullWidth) << c.rating;
        EXPECT_EQ(eloMaxtiefeQuiesce, c.quiesce) << c.rating;
    }
    // Switching it off keeps the old limits.
    bReduceStrength = 1;
    // 1500 yields the limits 5 and 10, which the second call must leave alone.
    nStrengthReduction = 1500;
    staerkeSetzen();
    bReduceStrength = 0;
    staerkeSetzen();
    EXPECT_EQ(eloMaxtiefeFullwidth, 5);
    EXPECT_EQ(eloMaxtiefeQuiesce, 10);
    presetOptions();
}

}  // namespace
