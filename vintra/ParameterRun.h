#pragma once
// The parameter of a drawing: from t1 in steps of (t2 - t1) / n, a point at every
// step, while the parameter stays at most t2 + step. The test follows the step, so
// the drawing ends one step beyond t2. Plain arithmetic, so that the run can be
// counted before it is drawn.

#include <cstdint>
#include <string>

namespace vintra {

// The points of a drawing go into Points1 of the plot window, which holds 801.
inline constexpr int MaxPoints = 801;
// n + 2 points at most for n segments.
inline constexpr std::int32_t MaxSegments = MaxPoints - 2;

inline constexpr const char* TooManySegments = "Počet segmentů smí být nejvýše 799";
inline constexpr const char* StepMissesEnd = "S krokem (t2 - t1)/n parametr nedojde k t2";

struct TParameterRange {
    double T1 = 0, T2 = 0, Step = 0;
};

// The count field: a plain decimal number (blanks around it, an optional sign, digits
// with an optional fraction after a point) cut toward zero; a count beyond the 32-bit
// range is held at its end, to be refused with the others that are too large. Any
// other text, and an empty field, reads as 0: the drawing then stops with the division
// fault of the step.
std::int32_t ReadSegmentCount(const std::string& text);

// (t2 - t1) / n with a 64-bit mantissa, stored as a double. n = 0 is the division
// fault (the invalid operation when t1 = t2 too).
double ParameterStep(double t1, double t2, std::int32_t n);

// The next parameter: the sum formed with a 64-bit mantissa, stored as a double.
double NextParameter(double t, double step);

// Whether the drawing computes a point at t: t <= t2 + step, the bound with a 64-bit
// mantissa.
bool ParameterContinues(double t, const TParameterRange& range);

// The number of points the drawing computes, stopped at MaxPoints + 1.
int CountPoints(const TParameterRange& range);

// Why a drawing of n segments over the range is refused, or nullptr when its points
// fit Points1. A zero step, a step away from t2 or one too small to move the
// parameter would never end.
const char* RefuseRun(const TParameterRange& range, std::int32_t n);

}  // namespace vintra
