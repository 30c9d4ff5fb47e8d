// The test-suite commands.
#include "frontend/testsuites.h"

// Scaffolding: the suite of position files is not run yet.
void testsuiteBt(int* /*board*/) {}

// Scaffolding: the EPD suite is not run yet.
void testsuiteTest(int* /*board*/) {}
