#pragma once
// The language a program speaks in its own texts and in Qt's standard dialogs.

namespace graph2d {

enum class TLanguage { English, Czech };

}  // namespace graph2d
