// Protocol lines of the XBoard dialect that only the front end writes.
#pragma once

// The start banner that precedes the settings report.
void xboardBanner();

// The six feature lines that answer "protover".
void featureZeilen();

// The greeting after "new".
void kibitzGruss();
