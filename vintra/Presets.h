#pragma once
// The four prepared curves the radio buttons offer: the texts they write into the
// formula, view and parameter fields.

#include <array>

namespace vintra {

struct TPreset {
    const char* X;   // EditEq1
    const char* Y;   // EditEq2
    const char* X1;  // EditX1 ... EditY2: the view
    const char* X2;
    const char* Y1;
    const char* Y2;
    const char* T1;  // EditT1, EditT2: the parameter range
    const char* T2;
};

// In the order of RadioButton1 ... RadioButton4: circle, oblique throw, folium of
// Descartes, planet orbit.
extern const std::array<TPreset, 4> Presets;

}  // namespace vintra
