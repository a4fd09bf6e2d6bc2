#pragma once
// The plot window's form as each program designs it: outer position and size,
// caption, and the places of its panel and image.

#include <QRect>

namespace graph2d {

struct TPlotForm {
    int Left, Top, Width, Height;  // outer window, frame included
    const char* Caption;
    QRect Panel;
    bool PanelFills;  // follows the form's client area until SetPlotSize
    QRect Image;
    bool ImageFills;  // follows the panel's client area until SetPlotSize
};

namespace forms {
extern const TPlotForm Lumora, Tesvik, Orbanel, Vintra, Nodrel, Flokat, Zitbel;
}

}  // namespace graph2d
