// The level settings, the clock of the current move and the time allotment.
#pragma once

#include <cstdint>

extern int zeitZugGrenze;
extern int gesamtZeitMinuten;
extern int gesamtZeitSekunden;
extern int zeitProZugZuege;
extern std::int64_t zeitProZugInc;
extern std::int64_t statischZeitProZug;
extern int tiefeGrenze;

// Starts a new time-control period from the level settings.
void setTimeControl();

// Makes `tenths` (tenths of a second) the remaining time of the period.
void setRemainingTime(std::int64_t tenths);

// Starts the clock of the current move.
void startMoveClock();

// Processor time since startMoveClock, in tenths of a second.
std::int64_t elapsedTenths();
