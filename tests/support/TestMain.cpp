// Main of the tests that need widgets: one application object for the whole run.
#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
    // Headless even when run by hand or listed by ctest outside the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
