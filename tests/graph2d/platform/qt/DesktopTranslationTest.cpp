// Qt's own Czech for the standard dialogs and buttons of the Czech programs; English
// programs load nothing and stay English.
#include "graph2d/platform/qt/QtToolkit.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>

namespace {

QString ButtonText(QDialogButtonBox::StandardButton button) {
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    return box.button(button)->text();
}
QString CancelText() { return ButtonText(QDialogButtonBox::Cancel); }

// The cancel button of Qt's own colour dialog, as the programs show it.
QString ColourDialogCancelText() {
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
}

TEST(DesktopTranslation, CzechProgramsGetQtsCzechButtonsAndDialogs) {
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_cs.qm";
    if (!QFileInfo::exists(file)) GTEST_SKIP() << "no " << file.toStdString() << ": qt6-translations-l10n is missing";
    {
        const auto translator = graph2d::InstallQtTranslation(graph2d::TLanguage::Czech);
        ASSERT_NE(translator, nullptr);
        EXPECT_EQ(CancelText(), QString::fromUtf8("Zrušit"));
        EXPECT_EQ(ColourDialogCancelText(), QString::fromUtf8("Zrušit"));
        // The error box keeps its one button "OK".
        EXPECT_EQ(ButtonText(QDialogButtonBox::Ok), "OK");
    }
    // The translator is gone with its owner: the texts are English again.
    EXPECT_EQ(CancelText(), "Cancel");
    EXPECT_EQ(ColourDialogCancelText(), "Cancel");
}

TEST(DesktopTranslation, EnglishProgramsLoadNone) {
    EXPECT_EQ(graph2d::InstallQtTranslation(graph2d::TLanguage::English), nullptr);
    EXPECT_EQ(CancelText(), "Cancel");
}

}  // namespace
