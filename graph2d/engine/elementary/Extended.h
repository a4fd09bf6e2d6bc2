#pragma once
// The type every formula computes in before its result is rounded to a double: the x87
// extended format, with a 64-bit significand.

namespace graph2d {

using Extended = long double;

}  // namespace graph2d
