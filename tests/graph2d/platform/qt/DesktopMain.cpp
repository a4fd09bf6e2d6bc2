// Main of the tests of the programs' real windows on the desktop: the toolkit made as
// a program makes it, at the zoom the build names, for the whole run. The session asks
// Qt for a scaling of its own, which the toolkit's must replace.
#include "tests/graph2d/platform/qt/DesktopToolkit.h"

#include <gtest/gtest.h>

#include <QtGlobal>

namespace {

// Each test starts with no box, no end and no answer left by another.
class TFreshStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { desktop_support::Desktop().Reset(); }
};

}  // namespace

int main(int argc, char** argv) {
    // Headless even when run by hand or listed by ctest outside the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "3");
    qputenv("QT_SCREEN_SCALE_FACTORS", "1.5;2");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "1");
    desktop_support::TDesktopToolkit toolkit(argc, argv, PLANE_DESKTOP_ZOOM);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TFreshStart);
    return RUN_ALL_TESTS();
}
