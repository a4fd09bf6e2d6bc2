// Projector zoom: how the factor is chosen from the command line and the environment.
#include "graph2d/platform/Zoom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TZoomCase {
    std::vector<const char*> Args;  // after the program's name
    const char* Variable;           // KRIVKY_ZOOM; nullptr: not set
    int Factor;
    const char* Complaint;
};

#define REFUSED(value) "--zoom needs a whole number from 1 to 8, not \"" value "\"; starting at normal size."

const TZoomCase ZoomCases[] = {
    {{}, nullptr, 1, ""},
    {{}, "", 1, ""},
    {{"--zoom", "2"}, nullptr, 2, ""},
    {{"--zoom=8"}, nullptr, 8, ""},
    {{}, "3", 3, ""},
    {{"--zoom", "2"}, "3", 2, ""},                                      // the command line over the variable
    {{"--zoom", "1"}, "5", 1, ""},                                      // also back to normal size
    {{"--zoom", "2", "-platform", "xcb", "--zoom=4"}, nullptr, 4, ""},  // the last one
    {{"--zoom", "3"}, "two", 3, ""},                                    // the variable is not read at all
    {{"--zoomed", "3", "-zoom", "3"}, nullptr, 1, ""},                  // not ours
    {{"--zoom", "9"}, nullptr, 1, REFUSED("9")},
    {{"--zoom", "0"}, "2", 1, REFUSED("0")},  // a refused option leaves no zoom
    {{"--zoom", "1.5"}, nullptr, 1, REFUSED("1.5")},
    {{"--zoom", "-2"}, nullptr, 1, REFUSED("-2")},
    {{"--zoom", "+2"}, nullptr, 1, REFUSED("+2")},
    {{"--zoom", " 2"}, nullptr, 1, REFUSED(" 2")},
    {{"--zoom", "2x"}, nullptr, 1, REFUSED("2x")},
    {{"--zoom", "4294967298"}, nullptr, 1, REFUSED("4294967298")},  // 2 beyond 32 bits
    {{"--zoom="}, nullptr, 1, REFUSED("")},
    {{"--zoom"}, "2", 1, "--zoom needs a whole number from 1 to 8; starting at normal size."},
    {{}, "two", 1, "KRIVKY_ZOOM needs a whole number from 1 to 8, not \"two\"; starting at normal size."},
    {{}, "12", 1, "KRIVKY_ZOOM needs a whole number from 1 to 8, not \"12\"; starting at normal size."},
};

std::string Describe(const TZoomCase& c) {
    std::string text = "args:";
    for (const char* arg : c.Args) text += std::string(" [") + arg + "]";
    return text + " variable: " + (c.Variable ? c.Variable : "(not set)");
}

TEST(ZoomChoice, WholeNumbersFromOneToEightFromTheCommandLineOrElseTheVariable) {
    for (const TZoomCase& c : ZoomCases) {
        std::vector<const char*> argv{"flokat"};
        argv.insert(argv.end(), c.Args.begin(), c.Args.end());
        const graph2d::TZoom zoom = graph2d::ChooseZoom(static_cast<int>(argv.size()), argv.data(), c.Variable);
        EXPECT_EQ(zoom.Factor, c.Factor) << Describe(c);
        EXPECT_EQ(zoom.Complaint, c.Complaint) << Describe(c);
    }
}

}  // namespace
