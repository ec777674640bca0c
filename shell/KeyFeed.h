#pragma once

#include "Keyboard.h"

#include <array>
#include <set>

// Feeds the game's keyboard table from several inputs at once: a key is down
// while any input holds it, so letting go of D does not stop a walk that the
// right arrow or a gamepad's stick still holds. Each input names itself with
// a number of its own (a keyboard key's code, a gamepad's button).
class TKeyFeed {
public:
    explicit TKeyFeed(TKeyboard& keyboard) : FKeyboard(keyboard) {}

    void Hold(int virtualKey, int input);
    void LetGo(int virtualKey, int input);
    // Every input and every key let go, as when the window loses the focus.
    void LetGoAll();

private:
    TKeyboard& FKeyboard;
    std::array<std::set<int>, 256> FHolders;
};
