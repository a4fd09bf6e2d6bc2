#pragma once
// What the settings may hold: a segment count the point lists can take, and a step
// that repeated addition carries from one bound to the other within them. Plain C++.

#include <cstdint>
#include <optional>
#include <string>

namespace tesvik {

inline constexpr std::int32_t MaxSegments = 800;
inline constexpr int PointCapacity = 801;  // of Points1 and Points2

namespace messages {
inline constexpr const char* BadSegmentCount = "Počet segmentů musí být celé číslo od 1 do 800";
inline constexpr const char* TooManyPoints = "Příliš malý krok: bodů by bylo víc než 801";
}  // namespace messages

// The segment count typed: a plain decimal number (blanks around it allowed), cut to
// its whole part. Nothing when the text spells no number or the count lies outside
// 1 ... MaxSegments.
std::optional<std::int32_t> ReadSegmentCount(const std::string& text);

// How many x values x1, x1 + h, x1 + 2h, ... repeated addition of doubles finds up to the
// last one not beyond x2 (the first always counts). Counting stops at limit + 1, so a
// step that rounding loses against x ends too.
int CountSamples(double x1, double x2, double h, int limit);

}  // namespace tesvik
