// Playing-strength reduction.
#pragma once

// Sets the search limits for the target rating nStrengthReduction.
void staerkeSetzen();
