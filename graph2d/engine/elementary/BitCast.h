#pragma once
// std::bit_cast, which the web toolchain's standard library lacks: the builtin it is
// made of in the standard libraries that have it, constexpr as it is.

namespace graph2d {

template <class TTo, class TFrom>
constexpr TTo BitCast(const TFrom& from) {
    static_assert(sizeof(TTo) == sizeof(TFrom));
    return __builtin_bit_cast(TTo, from);
}

}  // namespace graph2d
