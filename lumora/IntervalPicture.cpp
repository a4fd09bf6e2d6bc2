#include "lumora/IntervalPicture.h"

namespace lumora {

using graph2d::TAlign;

// Three texts in the picture's own coordinates: the opening right-aligned against the
// first field, the separator centred between the fields, the closing after the second.
graph2d::TGroup* AddIntervalPicture(graph2d::TWidget& parent, const char* name, const std::string& variable,
                                    graph2d::TPlace place, int firstFieldLeft, int secondFieldLeft, int fieldWidth) {
    auto* picture = new graph2d::TGroup(parent, name, place);
    const int gap = 3, h = place.Height;
    const int firstLeft = firstFieldLeft - place.Left, secondLeft = secondFieldLeft - place.Left;
    graph2d::TLabel* texts[] = {
        graph2d::AddLabel(*picture, "Opening", variable + " ∈ ⟨", {0, 0, firstLeft - gap, h}, TAlign::Right),
        graph2d::AddLabel(*picture, "Separator", ";",
                          {firstLeft + fieldWidth, 0, secondLeft - firstLeft - fieldWidth, h}, TAlign::Center),
        graph2d::AddLabel(*picture, "Closing", "⟩", {secondLeft + fieldWidth + gap, 0, place.Width, h}, TAlign::Left),
    };
    for (graph2d::TLabel* text : texts) text->SetOverhangs(true);
    return picture;
}

}  // namespace lumora
