#pragma once

#include <array>
#include <cstdint>

// Virtual-key codes the game asks about.
constexpr int VkShift = 16;
constexpr int VkEscape = 27;
constexpr int VkSpace = 32;
constexpr int VkLeft = 37;
constexpr int VkRight = 39;

// A snapshot table of 256 key entries, bit 7 set while a key is down. The
// window fills it from its key events; tests, the command-line player and the
// solver set it directly.
class TKeyboard {
public:
    static constexpr std::uint8_t DownBit = 0x80;

    bool Down(int virtualKey) const { return (FKeys[std::uint8_t(virtualKey)] & DownBit) != 0; }
    void Press(int virtualKey) { FKeys[std::uint8_t(virtualKey)] |= DownBit; }
    void Release(int virtualKey) { FKeys[std::uint8_t(virtualKey)] &= std::uint8_t(~DownBit); }
    void Set(int virtualKey, bool down) { down ? Press(virtualKey) : Release(virtualKey); }
    void Clear() { FKeys.fill(0); }

private:
    std::array<std::uint8_t, 256> FKeys{};
};
