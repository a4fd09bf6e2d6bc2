#pragma once
// The fifteen prepared examples: each fills the control window's fields and settings
// for one curve or family and never draws; the user presses the panel's button.

namespace lumora {

class TControl_Panel;

inline constexpr int ExampleCount = 15;

// Example n (1 ... 15) into the control window; any other number does nothing.
void ApplyExample(int n, TControl_Panel& panel);

}  // namespace lumora
