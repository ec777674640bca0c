// Gamepads driven through SDL's virtual joystick: a pad the test plugs in,
// presses and pulls out, as a player would.
#include "FormTest.h"

#include "GamepadSource.h"
#include "GridCursor.h"
#include "LayerView.h"
#include "PictureView.h"
#include "Rectangle.h"

#include <QSignalSpy>
#include <QTest>

#include <SDL.h>

namespace {

// Opens the window past the credits and joins a gamepad source and a grid cursor to it. Each pad
// change is made through SDL's virtual joystick calls and then polled, so the game's keys can be
// checked at once.
class Gamepad : public TFormTest {
protected:
    void SetUp() override
    {
        TFormTest::SetUp();
        TZumbrelForm& form = OpenForm();
        // The credits timer is fired once by hand, as the other window tests do before they use
        // the level grid.
        form.CreditTimerTimer();
        // Pads is parented to the form, so it is deleted when TearDown resets the form.
        Pads = new TGamepadSource(form.KeyFeed, &form);
        Cursor = new TGridCursor(form, *Pads);
    }

    void TearDown() override
    {
        // Unplug polls Pads, so it must run before the base TearDown deletes the form and Pads
        // with it.
        Unplug();
        TFormTest::TearDown();
    }

    // A standard pad: every button and axis of SDL's game controller.
    void PlugIn()
    {
        // The description starts zeroed, and only version, type, counts and name are filled. The
        // MAX counts give every standard button and axis index a slot.
        SDL_VirtualJoystickDesc pad{};
        pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        pad.naxes = SDL_CONTROLLER_AXIS_MAX;
        pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        pad.name = "Zumbrel test pad";
        // A negative index means attaching failed, and the assertion prints SDL's error.
        DeviceIndex = SDL_JoystickAttachVirtualEx(&pad);
        ASSERT_GE(DeviceIndex, 0) << SDL_GetError();
        Joystick = SDL_JoystickOpen(DeviceIndex);
        ASSERT_NE(Joystick, nullptr) << SDL_GetError();
        // Polls at once so the source counts the new pad before the test goes on.
        Pads->Poll();
    }

    void Unplug()
    {
        // Does nothing when no pad is open, so TearDown can call it after a test has already
        // unplugged.
        if (!Joystick)
            return;
        // The joystick is closed before the virtual device is detached. The poll that follows lets
        // the source see the pad gone.
        SDL_JoystickClose(Joystick);
        SDL_JoystickDetachVirtual(DeviceIndex);
        Joystick = nullptr;
        Pads->Poll();
    }

    // Each state change is followed by a poll, so the game's keys show it synchronously.
    void Button(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(Joystick, button, down ? 1 : 0);
        Pads->Poll();
    }

    void Press(SDL_GameControllerButton button)
    {
        Button(button, true);
        Button(button, false);
    }

    // The values are cast to Sint16, so they must lie within -32768 to 32767.
    void Stick(int x, int y)
    {
        SDL_JoystickSetVirtualAxis(Joystick, SDL_CONTROLLER_AXIS_LEFTX, Sint16(x));
        SDL_JoystickSetVirtualAxis(Joystick, SDL_CONTROLLER_AXIS_LEFTY, Sint16(y));
        Pads->Poll();
    }

    const TKeyboard& Keys() const { return Form->Game.Keyboard; }

    TGamepadSource* Pads = nullptr;
    TGridCursor* Cursor = nullptr;
    int DeviceIndex = -1;
    SDL_Joystick* Joystick = nullptr;
};

}  // namespace

TEST_F(Gamepad, ButtonsAndStickHoldTheGamesKeys)
{
    PlugIn();
    ASSERT_EQ(Pads->PadCount(), 1);
    const struct {
        SDL_GameControllerButton Button;
        int VirtualKey;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, VkLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, VkRight},
        {SDL_CONTROLLER_BUTTON_A, VkSpace},
        {SDL_CONTROLLER_BUTTON_BACK, VkEscape},
    };
    for (const auto& c : cases) {
        Button(c.Button, true);
        EXPECT_TRUE(Keys().Down(c.VirtualKey)) << SDL_GameControllerGetStringForButton(c.Button);
        Button(c.Button, false);
        EXPECT_FALSE(Keys().Down(c.VirtualKey)) << SDL_GameControllerGetStringForButton(c.Button);
    }

    Stick(-30000, 0);
    EXPECT_TRUE(Keys().Down(VkLeft));
    // This leans 1000 less than the dead zone, so the stick counts as centred.
    Stick(-TGamepadSource::StickDeadZone + 1000, 0);
    EXPECT_FALSE(Keys().Down(VkLeft)) << "a stick barely leaning does not walk";
    Stick(30000, 0);
    EXPECT_TRUE(Keys().Down(VkRight));
    Stick(0, 0);
    EXPECT_FALSE(Keys().Down(VkRight));
}

TEST_F(Gamepad, PadAndKeyboardHoldTheSameKeyTogether)
{
    PlugIn();
    // The arrow is pressed on the keyboard, so the pad's release of the same key must not let it
    // go.
    QTest::keyPress(Form->windowHandle(), Qt::Key_Right);
    Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    EXPECT_TRUE(Keys().Down(VkRight)) << "the arrow is still held";
    QTest::keyRelease(Form->windowHandle(), Qt::Key_Right);
    EXPECT_FALSE(Keys().Down(VkRight));
}

TEST_F(Gamepad, APadPulledOutLetsGoOfItsKeysAndCanComeBack)
{
    PlugIn();
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    ASSERT_TRUE(Keys().Down(VkLeft));
    Unplug();
    EXPECT_EQ(Pads->PadCount(), 0);
    EXPECT_FALSE(Keys().Down(VkLeft));
    PlugIn();
    EXPECT_EQ(Pads->PadCount(), 1);
    Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(Keys().Down(VkSpace));
}

TEST_F(Gamepad, TheGridIsWalkedAndALevelOpenedByPad)
{
    PlugIn();
    EXPECT_FALSE(Cursor->Frame->isVisible());
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    // The stick is brought back to the centre before the next press.
    Stick(0, 30000);
    Stick(0, 0);
    Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(Cursor->Selected(), 11) << "level 12";
    EXPECT_TRUE(Cursor->Frame->isVisible());
    EXPECT_TRUE(Cursor->Frame->geometry().contains(Form->Control(QStringLiteral("Level12"))->geometry()));
    // Three steps up from level 12 leave the frame on the top row at index 1, so it goes no
    // further.
    for (int i = 0; i < 3; ++i)
        Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(Cursor->Selected(), 1) << "the top row stops the frame";

    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(Form->Control(QStringLiteral("Stage"))->isVisible());
    EXPECT_EQ(Form->Game.CurrentLevelName, QStringLiteral("Level2"));
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(Cursor->Selected(), 1) << "a game in front takes no grid steps";
}

TEST_F(Gamepad, StartIsThePauseButton)
{
    PlugIn();
    QSignalSpy pauses(Pads, &TGamepadSource::PausePressed);
    Button(SDL_CONTROLLER_BUTTON_START, true);
    // The second call sets the button down again while it is still held, and no new pause is sent.
    Button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(pauses.count(), 1) << "a held button is one press";
    Button(SDL_CONTROLLER_BUTTON_START, false);
    Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(pauses.count(), 2);
}

TEST_F(Gamepad, APadIsReadWithoutBeingAskedWhileItIsPluggedIn)
{
    constexpr int ReadLimitMs = 2000;  // a frame's length is the aim
    PlugIn();
    EXPECT_EQ(Pads->PadCount(), 1);
    // There is no poll here: the pad must be read without one while it is plugged in.
    SDL_JoystickSetVirtualButton(Joystick, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Keys().Down(VkRight); }, ReadLimitMs));
    SDL_JoystickSetVirtualButton(Joystick, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Keys().Down(VkRight); }, ReadLimitMs));
}
