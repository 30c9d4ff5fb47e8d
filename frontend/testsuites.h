// The test-suite commands "bt" (position files) and "test" (EPD file): the
// computer thinks about each position for a set time and the analysis
// lines and statistics go to a result file.
#pragma once

// Runs the suite of position files; results go to "bt_out.erg".
void testsuiteBt(int* board);

// Runs the EPD suite; results go to "testout.erg".
void testsuiteTest(int* board);
