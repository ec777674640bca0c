#pragma once

#include "Colour.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// What can happen in a step of the game, for the window's listeners (sound,
// statistics) and for traces. Each event comes from a change the step makes
// anyway; noticing it changes nothing in the game.
enum class TGameEventKind : std::uint8_t {
    Jump,             // the player takes off
    Land,             // the player's feet meet ground after being in the air
    SwitchOff,        // a switch removes the blocks of its colour
    SwitchOn,         // a switch or a restore brings them back
    Hit,              // the player shows the hit splash
    Restart,          // the player is back at its start after a hit
    FellOut,          // the player fell out of the level and starts again
    Crown,            // the crown is touched
    Won,              // the celebration is over: the level is won
    Left,             // Escape left the game
    BubbleBurst,      // a bubble bursts and starts again from its flask
    BulletFired,      // a bullet starts again from its gun
    Lightning,        // a bolt starts again from its cloud
    CarrierCaught,    // a sneaker, bubble, cup or letter catches the player
    CarrierReleased,  // and no longer holds it
    LampLit,          // a lamp lights up
    NinjaCloses,      // a ninja star comes near and pulls harder
    ScissorsReturn,   // scissors re-enter from beyond the right edge
};

struct TGameEventInfo {
    TGameEventKind Kind;
    std::string_view Name;  // as traces print it
};

// One row per kind, in the enum's order.
inline constexpr std::array GameEventTable{
    TGameEventInfo{TGameEventKind::Jump, "jump"},
    TGameEventInfo{TGameEventKind::Land, "land"},
    TGameEventInfo{TGameEventKind::SwitchOff, "switch-off"},
    TGameEventInfo{TGameEventKind::SwitchOn, "switch-on"},
    TGameEventInfo{TGameEventKind::Hit, "hit"},
    TGameEventInfo{TGameEventKind::Restart, "restart"},
    TGameEventInfo{TGameEventKind::FellOut, "fell-out"},
    TGameEventInfo{TGameEventKind::Crown, "crown"},
    TGameEventInfo{TGameEventKind::Won, "won"},
    TGameEventInfo{TGameEventKind::Left, "left"},
    TGameEventInfo{TGameEventKind::BubbleBurst, "bubble-burst"},
    TGameEventInfo{TGameEventKind::BulletFired, "bullet-fired"},
    TGameEventInfo{TGameEventKind::Lightning, "lightning"},
    TGameEventInfo{TGameEventKind::CarrierCaught, "carrier-caught"},
    TGameEventInfo{TGameEventKind::CarrierReleased, "carrier-released"},
    TGameEventInfo{TGameEventKind::LampLit, "lamp-lit"},
    TGameEventInfo{TGameEventKind::NinjaCloses, "ninja-closes"},
    TGameEventInfo{TGameEventKind::ScissorsReturn, "scissors-return"},
};

constexpr bool EventTableFollowsTheEnum()
{
    for (std::size_t i = 0; i < GameEventTable.size(); ++i)
        if (std::size_t(GameEventTable[i].Kind) != i)
            return false;
    return true;
}
static_assert(EventTableFollowsTheEnum(), "the event table must list the kinds in the enum's order");

constexpr std::string_view EventName(TGameEventKind kind)
{
    return GameEventTable[std::size_t(kind)].Name;
}

// An event and where it happened, in Stage coordinates: the player's or the
// actor's (X, Y), or the pixel that was touched. Switch events carry the
// stage colour they remove or restore.
struct TGameEvent {
    TGameEventKind Kind = TGameEventKind::Jump;
    long double X = 0;
    long double Y = 0;
    TColour Colour = 0;

    bool operator==(const TGameEvent&) const = default;
};

// Told of every event of the running game, in the order they happened.
class TGameEventListener {
public:
    virtual ~TGameEventListener() = default;
    virtual void GameEventHappened(const TGameEvent& event) = 0;
};
