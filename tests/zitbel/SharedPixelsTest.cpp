// The drawings whose pixels the browser's edition must show too (tests/pixels): each is
// held to its file here, on the desktop, and the file to pixels worked out by hand.
#include "tests/support/Controls.h"
#include "tests/support/ExpectedPixels.h"
#include "tests/support/ScriptedPlatform.h"
#include "zitbel/ControlPanel.h"

#include <gtest/gtest.h>

#include <memory>

namespace zitbel {
namespace {

using testing_support::ScriptedPlatform;
using testing_support::TShownDrawing;
using testing_support::TTextRecorder;

class ZitbelSharedPixels : public ::testing::Test {
protected:
    // A program start: the generator's seed is 0 again.
    void Start() {
        form.reset();
        RandomSeed = 0;
        form = std::make_unique<TForm1>();
        form->Show();
    }
    ScriptedPlatform platform;
    std::unique_ptr<TForm1> form;
};

TEST_F(ZitbelSharedPixels, StartUp) {
    EXPECT_TRUE(testing_support::MatchesSharedPixels("zitbel-startup.pixels",
                                                     "zitbel as it starts: the plot in its background colour",
                                                     [&](TTextRecorder& recorder) {
                                                         Start();
                                                         return recorder.Shown(Draw2D->Image1->Bitmap);
                                                     }));
}

TEST_F(ZitbelSharedPixels, TheFirstFrame) {
    EXPECT_TRUE(testing_support::MatchesSharedPixels(
        "zitbel-frame1.pixels",
        "zitbel: \"Brownian Motion\" pressed right after the start: the first frame as shown,\n"
        "the 5000 particles where they were placed and the ball after their first jumps",
        [&](TTextRecorder& recorder) {
            Start();
            TShownDrawing first;
            platform.Then([&] {
                first = recorder.Shown(Draw2D->Image1->Bitmap);
                testing_support::Click(*form, "Button2");
            });
            testing_support::Click(*form, "Button1");
            return first;
        }));
}

// The generator's first eight numbers, seed := seed * 134775813 + 1 from 0, place the
// first particles at (0, 15), (430, 101), (136, 335) and (159, 80): 500 * seed / 2^32.
TEST(ZitbelSharedPixelsFiles, HoldPixelsWorkedOutByHand) {
    EXPECT_TRUE(testing_support::HasSamples(testing_support::ReadSharedPixels("zitbel-startup.pixels"),
                                            {{0, 0, Background}, {499, 499, Background}, {250, 250, Background}}));
    const testing_support::TExpectedPixels frame = testing_support::ReadSharedPixels("zitbel-frame1.pixels");
    EXPECT_TRUE(testing_support::HasSamples(
        frame,
        {{0, 15, ParticleColor}, {430, 101, ParticleColor}, {136, 335, ParticleColor}, {159, 80, ParticleColor}}));
    const std::size_t particles = testing_support::PixelsOf(frame, ParticleColor).size();
    EXPECT_GT(particles, 4900u);  // a few share a pixel, and the ball hides a few
    EXPECT_LE(particles, 5000u);
}

}  // namespace
}  // namespace zitbel
