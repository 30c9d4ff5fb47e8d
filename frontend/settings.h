// The settings file "chess.ini" and the settings report.
#pragma once

#include <cstdio>

// Reads "chess.ini" from the working directory and applies every known key.
void einstellungenLesen();

// Applies the key-value pairs of an open settings stream (keys of any letter case).
void applySettings(std::FILE* stream);

// Writes the settings report to `stream`.
void einstellungenAusgeben(std::FILE* stream);
