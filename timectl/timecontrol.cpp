// Time control: level settings and the clock of the current move.
#include "timectl/timecontrol.h"

#include <ctime>

int zeitZugGrenze = 1;
int gesamtZeitMinuten = 2;
int gesamtZeitSekunden = 0;
int zeitProZugZuege = 0;
std::int64_t zeitProZugInc = 0;
std::int64_t statischZeitProZug = 0;
int tiefeGrenze = 0;

namespace {
std::clock_t moveStart = 0;
}

// Scaffolding: the time allotment is not computed yet.
void setTimeControl() {}

// Scaffolding: the remaining time is not kept yet.
void setRemainingTime(std::int64_t /*tenths*/) {}

void startMoveClock() { moveStart = std::clock(); }

std::int64_t elapsedTenths() {
    return static_cast<std::int64_t>(std::clock() - moveStart) * 10 / CLOCKS_PER_SEC;
}
