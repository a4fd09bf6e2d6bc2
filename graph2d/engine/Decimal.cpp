#include "graph2d/engine/Decimal.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace graph2d {

namespace {

using TUint128 = unsigned __int128;

constexpr int Bias = 16383;
constexpr int MaxField = 0x7FFE;  // of the finite numbers
// Decimal exponents of a leading digit beyond which every value overflows, or lies below
// the normal numbers (about 1.19e4932 and 3.36e-4932).
constexpr std::int64_t LargestLeadingPlace = 4932;
constexpr std::int64_t SmallestLeadingPlace = -4932;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int BitLength(TUint128 v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    return high ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// q 2^exponent, plus a little more where sticky, rounded to 64 bits to nearest even. q
// has more than 64 bits wherever sticky is set.
TDecimalRead Rounded(TUint128 q, bool sticky, std::int64_t exponent) {
    TDecimalRead out;
    std::uint64_t significand;
    const int length = BitLength(q);
    if (length <= 64) {
        significand = static_cast<std::uint64_t>(q) << (64 - length);
        exponent -= 64 - length;
    } else {
        const int shift = length - 64;
        significand = static_cast<std::uint64_t>(q >> shift);
        const TUint128 rest = q & ((TUint128{1} << shift) - 1), half = TUint128{1} << (shift - 1);
        exponent += shift;
        if (rest > half || (rest == half && (sticky || (significand & 1)))) {
            if (++significand == 0) {
                significand = std::uint64_t{1} << 63;
                ++exponent;
            }
        }
    }
    const std::int64_t field = exponent + 63 + Bias;
    if (field > MaxField) {
        out.TooLarge = true;
    } else if (field >= 1) {
        out.Value = ExtendedFromBits({significand, static_cast<std::uint16_t>(field)});
    }
    return out;
}

// An unsigned integer of any size in 32-bit limbs, the least significant first, for the
// numbers whose digits or exponent do not fit the 128-bit way.
class TBig {
public:
    explicit TBig(std::uint32_t v) : limbs_{v} {}

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            carry += std::uint64_t{limb} * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void MultiplyByPowerOfTen(std::int64_t n) {
        for (; n >= 9; n -= 9) MultiplyAdd(1000000000, 0);
        for (; n > 0; --n) MultiplyAdd(10, 0);
    }

    void ShiftLeft(std::int64_t bits) {
        const auto limbs = static_cast<std::size_t>(bits / 32);
        const int rest = static_cast<int>(bits % 32);
        if (rest) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - rest);
                limb = (limb << rest) | carry;
                carry = next;
            }
            if (carry) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), limbs, 0);
    }

    void HalveExactly() {  // the lowest bit is 0
        for (std::size_t i = 0; i < limbs_.size(); ++i)
            limbs_[i] = (limbs_[i] >> 1) | (i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0);
        Trim();
    }

    std::int64_t BitLength() const {
        return limbs_.empty() ? 0 : 32 * static_cast<std::int64_t>(limbs_.size()) - std::countl_zero(limbs_.back());
    }

    bool IsZero() const { return limbs_.empty(); }

    friend bool operator>=(const TBig& a, const TBig& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() > b.limbs_.size();
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] > b.limbs_[i];
        return true;
    }

    TBig& operator-=(const TBig& b) {  // b <= *this
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t d = std::int64_t{limbs_[i]} - borrow - (i < b.limbs_.size() ? b.limbs_[i] : 0);
            borrow = d < 0;
            limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
        }
        Trim();
        return *this;
    }

private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// The significant digits: from the first to the last that is not 0, points skipped.
struct TDigits {
    const char* First;
    const char* Last;  // the last of them, not past it
    std::int64_t Count;

    template <class F>
    void ForEach(F f) const {
        for (const char* p = First; p <= Last; ++p)
            if (*p != '.') f(static_cast<std::uint32_t>(*p - '0'));
    }
};

// digits 10^exponent by the exact quotient of two integers, scaled so that it has 66 or
// 67 bits.
TDecimalRead ReadLong(const TDigits& digits, std::int64_t exponent) {
    TBig n(0), d(1);
    digits.ForEach([&](std::uint32_t digit) { n.MultiplyAdd(10, digit); });
    if (exponent > 0) n.MultiplyByPowerOfTen(exponent);
    if (exponent < 0) d.MultiplyByPowerOfTen(-exponent);
    // n 2^scale / d lies in (2^65, 2^67).
    const std::int64_t scale = 66 - (n.BitLength() - d.BitLength());
    if (scale > 0) n.ShiftLeft(scale);
    constexpr int QuotientBits = 67;
    d.ShiftLeft(QuotientBits - 1 + std::max<std::int64_t>(-scale, 0));
    TUint128 q = 0;
    for (int i = QuotientBits - 1; i >= 0; --i) {
        q <<= 1;
        if (n >= d) {
            n -= d;
            q |= 1;
        }
        if (i) d.HalveExactly();
    }
    return Rounded(q, !n.IsZero(), -scale);
}

constexpr std::uint64_t PowerOfTen(int n) {
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

}  // namespace

TDecimalRead ReadDecimal(const char* first, const char* last, bool exponentAllowed) {
    TDecimalRead out;
    out.End = first;
    const char* p = first;
    TDigits digits{nullptr, nullptr, 0};
    // Digits before the point, and all of them up to the last significant one.
    std::int64_t whole = 0, throughLast = 0, count = 0;
    bool point = false;
    for (; p != last && (IsDigit(*p) || (*p == '.' && !point)); ++p) {
        if (*p == '.') {
            point = true;
            continue;
        }
        ++count;
        if (!point) ++whole;
        if (*p == '0') continue;
        if (!digits.First) digits.First = p;
        digits.Last = p;
        throughLast = count;
    }
    if (count == 0) return out;
    // The decimal exponent of the last significant digit.
    std::int64_t exponent = whole - throughLast;
    if (exponentAllowed && p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool negative = q != last && *q == '-';
        if (q != last && (*q == '-' || *q == '+')) ++q;
        if (q != last && IsDigit(*q)) {
            std::int64_t e = 0;
            for (; q != last && IsDigit(*q); ++q) e = std::min<std::int64_t>(e * 10 + (*q - '0'), 1'000'000'000'000);
            exponent += negative ? -e : e;
            p = q;
        }
    }
    out.End = p;
    out.Valid = true;
    if (!digits.First) return out;
    digits.Count = 0;
    digits.ForEach([&](std::uint32_t) { ++digits.Count; });
    const std::int64_t leadingPlace = exponent + digits.Count - 1;
    TDecimalRead value;
    if (leadingPlace > LargestLeadingPlace) {
        value.TooLarge = true;
    } else if (leadingPlace < SmallestLeadingPlace) {
        // below the normal numbers: 0
    } else if (digits.Count <= 19 && exponent >= -17 && exponent <= 19) {
        // The digits and the power of ten each fit 64 bits, and so does their product or a
        // quotient of more than 66 bits.
        std::uint64_t n = 0;
        digits.ForEach([&](std::uint32_t digit) { n = n * 10 + digit; });
        if (exponent >= 0) {
            value = Rounded(TUint128{n} * PowerOfTen(static_cast<int>(exponent)), false, 0);
        } else {
            const int shift = std::countl_zero(n) + 64;
            const TUint128 numerator = TUint128{n} << shift;
            const std::uint64_t denominator = PowerOfTen(static_cast<int>(-exponent));
            value = Rounded(numerator / denominator, numerator % denominator != 0, -shift);
        }
    } else {
        value = ReadLong(digits, exponent);
    }
    out.TooLarge = value.TooLarge;
    out.Value = value.Value;
    return out;
}

}  // namespace graph2d
