// The scale of the desktop's windows: the session asks Qt for one of its own (the main
// sets it), the toolkit replaces it by the program's zoom, and every window of a program
// shows each of its pixels as that many device pixels across.
#include "nodrel/ControlPanel.h"
#include "tests/graph2d/platform/qt/DesktopToolkit.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTest>

namespace {

TEST(DesktopScale, TheProgramsZoomReplacesTheSessionsScaling) {
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray::number(PLANE_DESKTOP_ZOOM));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"));
    EXPECT_EQ(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), "0");
    nodrel::TControl_Panel panel;
    panel.Show();
    for (const graph2d::TWindow* window :
         {static_cast<graph2d::TWindow*>(&panel), static_cast<graph2d::TWindow*>(nodrel::Draw2D)}) {
        QWidget& view = desktop_support::ViewOf(*window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        EXPECT_EQ(view.devicePixelRatio(), PLANE_DESKTOP_ZOOM) << window->Caption();
    }
}

}  // namespace
