#pragma once
// The static label of an interval field pair: "x ∈ ⟨", the two edit fields of the pair
// laid over it, a separator between them and "⟩" after the second.

#include "graph2d/kit/Controls.h"

#include <string>

namespace lumora {

// Places a picture in parent (before its fields, so they lie on top of it); the fields'
// places are given in the parent's coordinates, as the form lists them.
graph2d::TGroup* AddIntervalPicture(graph2d::TWidget& parent, const char* name, const std::string& variable,
                                    graph2d::TPlace place, int firstFieldLeft, int secondFieldLeft, int fieldWidth);

}  // namespace lumora
