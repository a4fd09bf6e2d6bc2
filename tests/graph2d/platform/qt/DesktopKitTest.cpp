// The kit's sample program as the desktop shows it: the Qt widgets where the form puts
// them with their texts and the machine's fonts for the face names, a field left only
// for another control, the canvas's drawing on the screen, and the windows closed by
// the user.
#include "tests/graph2d/kit/SamplePanel.h"
#include "tests/graph2d/platform/qt/DesktopToolkit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

namespace {

using desktop_support::Desktop;
using desktop_support::Named;
using desktop_support::ViewOf;
using sample::Draw2D;

class DesktopKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = std::make_unique<sample::TSamplePanel>();
        panel->Show();
        view = &ViewOf(*panel);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    }
    std::unique_ptr<sample::TSamplePanel> panel;
    QWidget* view = nullptr;
};

TEST_F(DesktopKitTest, ControlsSitWhereTheFormPutsThem) {
    for (const sample::TSampleControl& c : sample::SampleControls) {
        auto* control = view->findChild<QWidget*>(c.Name);
        ASSERT_NE(control, nullptr) << c.Name;
        EXPECT_EQ(control->geometry(), QRect(c.Geometry.Left, c.Geometry.Top, c.Geometry.Width, c.Geometry.Height))
            << c.Name;
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(control)) text = b->text();
        if (auto* e = qobject_cast<QLineEdit*>(control)) text = e->text();
        EXPECT_EQ(text.toStdString(), c.Text) << c.Name;
    }
    auto* label = qobject_cast<QLabel*>(&Named(*view, "Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->pos(), QPoint(13, 10));
    EXPECT_EQ(label->text(), "f(x)=");
}

TEST_F(DesktopKitTest, FontsComeFromTheFaceNames) {
    const QFont edit = Named(*view, "Edit1").font();
    EXPECT_EQ(edit.family(), "Liberation Serif");
    EXPECT_TRUE(edit.italic());
    EXPECT_EQ(edit.pixelSize(), 19);
    EXPECT_EQ(QFontInfo(edit).family(), "Liberation Serif");  // installed, not substituted
    EXPECT_TRUE(QFontInfo(edit).italic());
    EXPECT_EQ(Named(*view, "CheckBox1").font().family(), "Liberation Sans");  // the form's own font
}

// Typed and left for another control, the field runs its handler on what was typed;
// another window taking the focus does not leave the field.
TEST_F(DesktopKitTest, AFieldIsLeftOnlyForAnotherControl) {
    auto* edit = qobject_cast<QLineEdit*>(&Named(*view, "Edit1"));
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, "-2^3");
    EXPECT_EQ(panel->Edit1->Text(), "-2^3");
    QFocusEvent next(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &next);
    EXPECT_EQ(panel->Exits, std::vector<std::string>{"-2^3"});
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(edit, &away);
    EXPECT_EQ(panel->Exits.size(), 1u);
}

// What the canvas draws is on screen once messages are processed, with no repaint asked.
TEST_F(DesktopKitTest, CanvasDrawingReachesTheScreen) {
    QWidget& plotView = ViewOf(*Draw2D);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plotView));
    QCoreApplication::processEvents();
    Draw2D->Canvas().PenColor = {200, 0, 0};
    Draw2D->Canvas().MoveTo(2, 3);
    Draw2D->Canvas().LineTo(9, 3);
    QCoreApplication::processEvents();
    const QPoint at = Named(plotView, "Image1").mapTo(&plotView, QPoint(5, 3));
    const QImage screen = plotView.screen()->grabWindow(plotView.winId()).toImage();
    EXPECT_EQ(screen.pixelColor(at), QColor(200, 0, 0));
    EXPECT_EQ(screen.pixelColor(at + QPoint(0, 1)), QColor(255, 255, 255));
}

// The plot window is the main window: closed by the user when idle, the program ends
// once the loop comes round; the control window closed only hides.
TEST_F(DesktopKitTest, ClosingThePlotWindowWhenIdleQuits) {
    ViewOf(*Draw2D).close();
    EXPECT_TRUE(Desktop().QuitRequested);
    EXPECT_FALSE(Desktop().Finished);
}

TEST_F(DesktopKitTest, ClosingTheControlWindowOnlyHidesIt) {
    view->close();
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(Desktop().QuitRequested);
    EXPECT_TRUE(ViewOf(*Draw2D).isVisible());
}

}  // namespace
