#pragma once

#include <QString>

#include <array>
#include <optional>

class QSettings;

// What the player can do with keys and gamepad buttons.
enum class TAction { WalkLeft, WalkRight, Jump, Leave, Pause, Restart };
constexpr int ActionCount = 6;

struct TActionRow {
    TAction Action;
    const char* Title;        // "Walk left", as the Controls dialog shows it
    const char* SettingsKey;  // "walkLeft"
    int VirtualKey;           // the game's key it holds; 0 where the game reads none
};

// In the order of TAction.
const std::array<TActionRow, ActionCount>& ActionTable();
const TActionRow& ActionRow(TAction action);

// Which keys do what: up to two keys an action, no key for two things.
// Arrows and WASD both walk and jump by default.
class TInputMap {
public:
    static constexpr int KeysPerAction = 2;
    using TKeys = std::array<int, KeysPerAction>;  // Qt key codes, 0 for none

    TInputMap();

    std::optional<TAction> ActionOf(int key) const;
    const TKeys& Keys(TAction action) const { return FKeys[std::size_t(action)]; }

    // Puts the key in the action's slot. A key that another slot holds, or
    // that the window keeps for itself, is refused: the map stays as it was
    // and the reason is returned. Empty on success.
    QString Bind(TAction action, int slot, int key);
    void Clear(TAction action, int slot);

    // The keys the window uses itself: M mutes, T shows the game's time,
    // G its ghost, F1 the credits, F3 frame times, F11 fullscreen,
    // Shift belongs to the editor's brush, and modifiers alone are no keys.
    static bool Reserved(int key);
    static QString KeyName(int key);

    // A missing action gets its default keys; keys that cannot be read,
    // are reserved or are taken already are dropped.
    static TInputMap Load(const QSettings& settings);
    void Save(QSettings& settings) const;

    bool operator==(const TInputMap&) const = default;

private:
    std::array<TKeys, ActionCount> FKeys{};
};
