// Playing below full strength: a rating turned into two ply limits.
#pragma once

// Deepest ply of the full-width search (and last iteration depth) and of the
// quiescence search while bReduceStrength is set.
extern int eloMaxtiefeFullwidth;
extern int eloMaxtiefeQuiesce;

// Sets the two limits from nStrengthReduction; switches the reduction off
// for ratings outside 1050..2249 or when it is not requested.
void staerkeSetzen();
