#include "graph2d/kit/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace graph2d {

std::unique_ptr<QTranslator> InstallQtTranslation(TLanguage language) {
    if (language != TLanguage::Czech) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // qtbase holds the texts of the widgets: the colour and file dialogs, the buttons.
    if (!translator->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace graph2d
