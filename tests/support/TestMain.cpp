// Main of the tests of the programs and the plot: no toolkit shows their windows, but
// the axis labels' glyphs come from the desktop's fonts, so the desktop's text painter
// draws them, with the application object it needs.
#include "graph2d/platform/qt/QtTextPainter.h"

#include <gtest/gtest.h>
#include <QGuiApplication>

int main(int argc, char** argv) {
    // Headless even when run by hand or listed by ctest outside the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", "1");
    QGuiApplication app(argc, argv);
    const std::unique_ptr<graph2d::TTextPainter> painter = graph2d::MakeQtTextPainter();
    graph2d::SetTextPainter(painter.get());
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    graph2d::SetTextPainter(nullptr);
    return result;
}
