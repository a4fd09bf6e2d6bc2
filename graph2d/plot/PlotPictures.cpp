/*
 * Takes pictures from the image's bitmap, not from the screen, so parts covered by other windows
 * come out too. BindPictureKeys ties the two actions to their shortcuts. Saving goes from the
 * dialog through the extension rule to the PNG writer, and an error box follows only when the
 * writer returns a reason.
 */
#include "graph2d/plot/PlotPictures.h"

#include "graph2d/platform/Form.h"
#include "graph2d/platform/Pictures.h"
#include "graph2d/platform/Platform.h"
#include "graph2d/plot/PlotWindow.h"
#include "graph2d/raster/PngFile.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <optional>

namespace graph2d {
namespace {

std::string SaveFailedText(TLanguage language, const QString& fileName, const std::string& reason) {
    const std::string name = fileName.toStdString();
    if (language == TLanguage::Czech) return "Obrázek nelze uložit do souboru „" + name + "“: " + reason;
    return "Cannot save the picture to \"" + name + "\": " + reason;
}

void BindKey(TPlotWindow& window, QKeyCombination key, void (*action)(TPlotWindow&)) {
    // The window is the shortcut's parent, so the reference captured by the handler does not
    // outlive its target.
    auto* shortcut = new QShortcut(QKeySequence(key), &window);
    shortcut->setContext(Qt::WindowShortcut);
    Bind(shortcut, &QShortcut::activated, [&window, action] { action(window); });
}

}  // namespace

void BindPictureKeys(TPlotWindow& window) {
    BindKey(window, Qt::CTRL | Qt::Key_C, CopyPlotPicture);
    BindKey(window, Qt::CTRL | Qt::Key_S, SavePlotPicture);
}

void CopyPlotPicture(TPlotWindow& window) { CopyImageToClipboard(window.Image1->Bitmap.Image()); }

void SavePlotPicture(TPlotWindow& window) {
    const std::optional<std::string> chosen = App().ChooseSavePng(&window);
    // No name, or an empty one, ends the action before anything is written.
    if (!chosen || chosen->empty()) return;
    const QString fileName = WithPngExtension(QString::fromStdString(*chosen));
    if (const std::optional<std::string> failure = SavePngFile(window.Image1->Bitmap, fileName))
        App().ShowErrorBox(&window, SaveFailedText(window.Language, fileName, *failure));
}

QString WithPngExtension(const QString& fileName) {
    // Any suffix counts: "curve" becomes "curve.png", while "curve.v2" stays as it is.
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + ".png" : fileName;
}

}  // namespace graph2d
