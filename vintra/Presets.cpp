#include "vintra/Presets.h"

namespace vintra {

// The circle ends at the number 6.2833, a little past a full turn, not at the formula
// the form starts with.
const std::array<TPreset, 4> Presets{{
    {"3*cos(t)", "3*sin(t)", "-4", "4", "-4", "4", "0", "6.2833"},
    {"14*t*cos(80*pi/180)", "14*t*sin(80*pi/180)-5*t^2", "-0.5", "10", "-0.5", "10", "0", "3"},
    {"3*t/(1+t^3)", "3*t^2/(1+t^3)", "-3", "3", "-3", "3", "-20", "20"},
    {"-1/(1+0.8*cos(t))*cos(t)", "-1/(1+0.8*cos(t))*sin(t)", "-1", "6", "-3.5", "3.5", "-pi", "pi"},
}};

}  // namespace vintra
