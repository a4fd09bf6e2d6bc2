#pragma once
// lumora's own refusals, in the manner of the formula engine's messages.

namespace lumora::messages {

// A view whose left bound is not below its right one, or its bottom not below its top.
inline constexpr const char* BadView = "Nepřípustné rozměry výstupního okna";
// t1 = t2: the parameter would never move.
inline constexpr const char* EmptyInterval = "Nulový interval parametru";
// A step that would take more than MaxSamples samples, or too small to move the variable.
inline constexpr const char* TooManySamples = "Příliš mnoho bodů křivky";
// Followed by the reason the file system gives.
inline constexpr const char* SaveFailed = "Obrázek nelze uložit: ";

}  // namespace lumora::messages
