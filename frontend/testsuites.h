// The test-suite commands "bt" (position files) and "test" (EPD file): the
// computer thinks about each position for a set time and the analysis
// lines and statistics go to a result file.
#pragma once

#include <cstdio>

// Runs the suite of position files; results go to "bt_out.erg".
void testsuiteBt(int* board);

// Runs the EPD suite; results go to "testout.erg".
void testsuiteTest(int* board);

// Reads one line of a suite's EPD file into line[size] with its line end; the
// rest of a longer line is dropped. False at the end of the file.
bool readEpdLine(std::FILE* f, char* line, int size);
