#pragma once
// A face name of the forms, its pixel height and style. The backend maps the face
// names onto fonts of the machine, in one place.

#include <string>

namespace graph2d {

struct TFontFace {
    std::string Face = "MS Sans Serif";
    int PixelHeight = 11;
    bool Italic = false;
    bool Bold = false;
    friend bool operator==(const TFontFace&, const TFontFace&) = default;
};

}  // namespace graph2d
