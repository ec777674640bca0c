#include "GamepadSource.h"

#include "InputMap.h"
#include "KeyFeed.h"
#include "PiggybackTimer.h"

#include <SDL.h>

#include <array>

namespace {

constexpr std::size_t HeldCount = 4;  // walk left, walk right, jump, leave
// The feed tells inputs apart by number: each pad's buttons count from here,
// far above any keyboard key's code.
constexpr int PadInputBase = 0x7E000000;
constexpr int InputsPerPad = 16;

}  // namespace

struct TGamepadSource::TPad {
    SDL_GameController* Controller;
    std::array<bool, HeldCount> Held{};
    std::array<bool, 5> StepHeld{};  // by TPadStep
    bool StartHeld = false;
};

TGamepadSource::TGamepadSource(TKeyFeed& feed, QObject* parent) : QObject(parent), FFeed(feed), FTimer(new TPiggybackTimer(this))
{
    // No SDL window ever has the focus; the pads are read all the same.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // SDL would otherwise turn SIGINT and SIGTERM into events nobody reads,
    // and the program could no longer be ended that way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    FStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!FStarted)
        return;
    connect(FTimer, &TPiggybackTimer::Due, this, &TGamepadSource::PollWhenDue);
    FTimer->SetLongestGap(PlugCheckInterval);
}

TGamepadSource::~TGamepadSource()
{
    while (!FPads.empty())
        Close(FPads.begin()->first);
    if (FStarted)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void TGamepadSource::PollWhenDue()
{
    const std::chrono::milliseconds gap = FPads.empty() ? PlugCheckInterval : ShortestPollGap;
    if (!FSincePoll.isValid() || FSincePoll.elapsed() >= gap.count())
        Poll();
}

void TGamepadSource::Poll()
{
    if (!FStarted)
        return;
    FSincePoll.start();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_CONTROLLERDEVICEADDED)
            Open(event.cdevice.which);
        else if (event.type == SDL_CONTROLLERDEVICEREMOVED)
            Close(event.cdevice.which);
    }
    for (auto& [instanceId, pad] : FPads)
        Update(instanceId, *pad);
    FTimer->SetLongestGap(FPads.empty() ? PlugCheckInterval : PollInterval);
}

void TGamepadSource::Open(int deviceIndex)
{
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller)
        return;
    const int instanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (FPads.contains(instanceId)) {
        SDL_GameControllerClose(controller);
        return;
    }
    FPads[instanceId] = new TPad{controller};
}

// A pad pulled out lets go of whatever it held.
void TGamepadSource::Close(int instanceId)
{
    const auto found = FPads.find(instanceId);
    if (found == FPads.end())
        return;
    TPad* pad = found->second;
    for (std::size_t held = 0; held < HeldCount; ++held)
        FFeed.LetGo(ActionRow(TAction(held)).VirtualKey, PadInputBase + instanceId * InputsPerPad + int(held));
    SDL_GameControllerClose(pad->Controller);
    delete pad;
    FPads.erase(found);
}

void TGamepadSource::Update(int instanceId, TPad& pad)
{
    SDL_GameController* c = pad.Controller;
    auto button = [c](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(c, b) != 0; };
    const int stickX = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    const int stickY = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
    const bool left = button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || stickX < -StickDeadZone;
    const bool right = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || stickX > StickDeadZone;
    const bool up = button(SDL_CONTROLLER_BUTTON_DPAD_UP) || stickY < -StickDeadZone;
    const bool down = button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || stickY > StickDeadZone;
    const bool jump = button(SDL_CONTROLLER_BUTTON_A);

    // In the order of the actions: walk left, walk right, jump, leave.
    const std::array<bool, HeldCount> held{left, right, jump, button(SDL_CONTROLLER_BUTTON_BACK)};
    for (std::size_t i = 0; i < HeldCount; ++i) {
        if (held[i] == pad.Held[i])
            continue;
        const int virtualKey = ActionRow(TAction(i)).VirtualKey;
        const int input = PadInputBase + instanceId * InputsPerPad + int(i);
        held[i] ? FFeed.Hold(virtualKey, input) : FFeed.LetGo(virtualKey, input);
        pad.Held[i] = held[i];
    }

    const std::array<bool, 5> steps{left, right, up, down, jump};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] && !pad.StepHeld[i])
            emit Stepped(TPadStep(i));
        pad.StepHeld[i] = steps[i];
    }

    const bool start = button(SDL_CONTROLLER_BUTTON_START);
    if (start && !pad.StartHeld)
        emit PausePressed();
    pad.StartHeld = start;
}
