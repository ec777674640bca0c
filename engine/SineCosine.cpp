#include "SineCosine.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The 80 significant bits of an extended-precision value: the whole key.
struct TAngleBits {
    std::uint64_t Mantissa = 0;
    std::uint16_t SignAndExponent = 0;
    bool operator==(const TAngleBits&) const = default;
};

TAngleBits BitsOf(long double angle)
{
    static_assert(sizeof(long double) >= 10, "extended precision expected");
    TAngleBits bits;
    std::memcpy(&bits.Mantissa, &angle, sizeof bits.Mantissa);
    std::memcpy(&bits.SignAndExponent, reinterpret_cast<const char*>(&angle) + sizeof bits.Mantissa,
                sizeof bits.SignAndExponent);
    return bits;
}

struct TEntry {
    TAngleBits Angle;
    bool Known = false;
    TSineCosine Value{};
};

// One answer per slot, the slot chosen by the angle's bits; a new angle
// simply replaces what was there.
constexpr std::size_t Slots = 4096;

std::size_t SlotOf(const TAngleBits& bits)
{
    std::uint64_t h = bits.Mantissa ^ (std::uint64_t(bits.SignAndExponent) << 48);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return std::size_t(h % Slots);
}

}  // namespace

TSineCosine SineCosineOf(long double angle)
{
    thread_local std::array<TEntry, Slots> remembered{};
    const TAngleBits bits = BitsOf(angle);
    TEntry& entry = remembered[SlotOf(bits)];
    if (!entry.Known || !(entry.Angle == bits)) {
        entry.Angle = bits;
        entry.Known = true;
        entry.Value = {sinl(angle), cosl(angle)};
    }
    return entry.Value;
}
