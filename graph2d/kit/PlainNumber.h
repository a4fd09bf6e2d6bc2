#pragma once
// The numbers of fields that take no formula (view bounds and segment counts in some
// programs): an optional sign, digits with at most one decimal point, an optional
// exponent, blanks around them allowed. Such fields are never reported: an empty text
// and a text that spells no such number both read as 0. Plain C++.

#include <cstdint>
#include <string>

namespace graph2d {

// The double nearest to the number, read in the C locale with a 64-bit mantissa first.
// A number beyond the range of a double is the overflow fault; one too small is 0.
double ReadPlainNumber(const std::string& text);

// The same number cut toward zero; a count outside the signed 32-bit range is the
// integer overflow fault.
std::int32_t ReadPlainCount(const std::string& text);

}  // namespace graph2d
