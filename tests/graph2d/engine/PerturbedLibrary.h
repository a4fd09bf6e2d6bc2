#pragma once
// The C library's long double functions, interposed in the test binary that links
// PerturbedLibrary.cpp: each answers one unit in the last place above the library's value,
// so that any result that hangs on one of them changes.

namespace graph2d::testing {

// How many times any of them was called.
long PerturbedCalls();

// logl through the interposed symbol, and the library's own.
long double InterposedLog(long double x);
long double LibraryLog(long double x);

}  // namespace graph2d::testing
