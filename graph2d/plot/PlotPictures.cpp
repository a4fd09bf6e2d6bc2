/*
 * Turns a plot's bitmap into a clipboard image or a PNG file, from two window shortcuts or by
 * direct call. Saving asks for a name, completes it with an extension, writes, and shows an error
 * box only when the write gives back a reason.
 */
#include "graph2d/plot/PlotPictures.h"

#include "graph2d/platform/Platform.h"

#include <optional>

namespace graph2d {
namespace {

std::string SaveFailedText(TLanguage language, const std::string& name, const std::string& reason) {
    if (language == TLanguage::Czech) return "Obrázek nelze uložit do souboru „" + name + "“: " + reason;
    return "Cannot save the picture to \"" + name + "\": " + reason;
}

}  // namespace

void BindPictureKeys(TWindow& window, const TBitmap24& bitmap, const TLanguage& language) {
    // Both handlers hold references, so bitmap and language must live as long as the shortcuts can
    // fire.
    window.AddShortcut('C', [&bitmap] { CopyPlotPicture(bitmap); });
    window.AddShortcut('S', [&window, &bitmap, &language] { SavePlotPicture(window, bitmap, language); });
}

void CopyPlotPicture(const TBitmap24& bitmap) { App().CopyPicture(bitmap); }

void SavePlotPicture(TWindow& window, const TBitmap24& bitmap, TLanguage language) {
    const std::optional<std::string> chosen = App().ChooseSavePng(&window);
    if (!chosen || chosen->empty()) return;
    const std::string fileName = WithPngExtension(*chosen);
    if (const std::optional<std::string> failure = App().SavePng(bitmap, fileName))
        App().ShowErrorBox(&window, SaveFailedText(language, fileName, *failure));
}

// An extension is what follows the last dot of the name's last part; "a." has none.
std::string WithPngExtension(const std::string& fileName) {
    // The directory is cut off first, so "runs.v2/plot" becomes "runs.v2/plot.png".
    const std::size_t slash = fileName.find_last_of('/');
    const std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const std::size_t dot = base.find_last_of('.');
    // npos + 1 wraps to 0, so npos needs its own test; "a." becomes "a..png".
    const bool hasExtension = dot != std::string::npos && dot + 1 < base.size();
    return hasExtension ? fileName : fileName + ".png";
}

}  // namespace graph2d
