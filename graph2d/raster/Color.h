#pragma once
#include <cstdint>

namespace graph2d {

// A colour as every drawing operation takes it: red, green, blue.
struct TColor {
    std::uint8_t R = 0, G = 0, B = 0;

    // The platform's colour value: red + 256 * green + 65536 * blue.
    constexpr std::uint32_t Value() const { return R + 256u * G + 65536u * B; }
    friend constexpr bool operator==(TColor, TColor) = default;
};

inline constexpr TColor White{255, 255, 255};
inline constexpr TColor Black{0, 0, 0};

}  // namespace graph2d
