#pragma once
// Qt's own translations of its standard dialogs and buttons, for a program that speaks
// Czech; an English program loads none.

#include "graph2d/platform/Language.h"

#include <QTranslator>
#include <memory>

namespace graph2d {

// Installs Qt's translation for the language into the application object and answers
// it (it must live as long as the application); none for English or when the
// translation files are missing, and then Qt's texts stay English.
std::unique_ptr<QTranslator> InstallQtTranslation(TLanguage language);

}  // namespace graph2d
