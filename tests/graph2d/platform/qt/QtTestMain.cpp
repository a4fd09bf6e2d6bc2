// Main of the backend's widget tests: the desktop toolkit itself, made as a program
// makes it, for the whole run.
#include "graph2d/platform/Toolkit.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

int main(int argc, char** argv) {
    // Headless even when run by hand or listed by ctest outside the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto toolkit = graph2d::MakeToolkit(argc, argv, {"QtPeerTests"});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
