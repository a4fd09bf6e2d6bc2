#pragma once
// The coordinate readout's cases, for the model's plot window and the desktop's alike.
// Scales that are powers of two keep every bound and value exact; the texts are worked
// by hand: column 144 and row 264 of the plot.
//   64 px/unit from x = -2: -2 + 144/64 = 0.25, two decimals (64 <= 100)
//   32 px/unit down from y = 3: 3 - 264/32 = -5.25, two decimals
//   1/1024 px/unit from x = 0: 144 * 1024 = 147456, no decimals
//   4096 px/unit down from y = 0: -264/4096 = -0.064453125, four decimals (4096 <= 10^4)

#include <vector>

namespace testing_support {

inline constexpr int ReadoutColumn = 144, ReadoutRow = 264;

struct TReadoutView {
    double X1, X2, Y1, Y2;
    const char* Text;
};

// The views for a plot of w × h pixels.
inline std::vector<TReadoutView> ReadoutViews(double w, double h) {
    return {
        {-2, -2 + w / 64, 3 - h / 32, 3, "x = 0.25  y = -5.25"},
        {0, w * 1024, -h / 4096, 0, "x = 147456  y = -0.0645"},
    };
}

}  // namespace testing_support
