#pragma once
// Decimal numbers read into Extended: the digits' exact value rounded once to the x87
// format, to nearest with ties to even, as strtold rounds where long double is that
// format. In integers, so that every build, whatever its long double, reads the same bits.

#include "graph2d/engine/elementary/Extended.h"

namespace graph2d {

struct TDecimalRead {
    const char* End = nullptr;  // just past the number; where it would begin when there is none
    bool Valid = false;         // a number was there
    bool TooLarge = false;      // beyond the largest Extended; the value is then 0
    Extended Value = 0;         // below the normal Extended numbers it is 0 (a double's 0 anyway)
};

// Digits with at most one point among them and at least one digit; then, where
// exponentAllowed, an exponent (e or E, an optional sign, digits), taken only when whole.
// No sign and no blanks before the number.
TDecimalRead ReadDecimal(const char* first, const char* last, bool exponentAllowed);

}  // namespace graph2d
