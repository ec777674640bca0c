/*
 * Checks the key map that turns keys into game actions, the window controls that feed it to the
 * running game, and the dialog that edits it. Each action has two key slots. The map tests bind,
 * clear, save and load it directly; the fixture opens the form, attaches the controls with a
 * settings file in the test's data folder, and sends key events to the form's window.
 */
#include "FormTest.h"

#include "ControlsDialog.h"
#include "LinkLabel.h"
#include "WindowControls.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

using enum TAction;

class Controls : public TFormTest {
protected:
    TZumbrelForm& OpenWithControls()
    {
        TZumbrelForm& form = OpenForm();
        form.CreditTimerTimer();
        // The settings object is made before the controls, which take it by reference, and is held
        // by the fixture for the rest of the test.
        SettingsFile = std::make_unique<QSettings>(SettingsPath(), QSettings::IniFormat);
        Attached = new TWindowControls(form, *SettingsFile);
        return form;
    }

    QString SettingsPath() const { return DataHome.filePath(QStringLiteral("Zumbrel.conf")); }
    void Press(int key) { QTest::keyPress(Form->windowHandle(), Qt::Key(key)); }
    void Release(int key) { QTest::keyRelease(Form->windowHandle(), Qt::Key(key)); }

    std::unique_ptr<QSettings> SettingsFile;
    TWindowControls* Attached = nullptr;
};

}  // namespace

TEST(InputMap, ArrowsAndWasdBothPlayByDefault)
{
    const TInputMap map;
    const struct {
        int Key;
        std::optional<TAction> Action;
    } cases[] = {
        {Qt::Key_Left, WalkLeft}, {Qt::Key_A, WalkLeft},   {Qt::Key_Right, WalkRight}, {Qt::Key_D, WalkRight},
        {Qt::Key_Space, Jump},    {Qt::Key_W, Jump},       {Qt::Key_Escape, Leave},    {Qt::Key_P, Pause},
        {Qt::Key_R, Restart},     {Qt::Key_M, std::nullopt}, {Qt::Key_S, std::nullopt},
    };
    // Arrows, Space and Escape fill slot 0 and WASD slot 1; M and S are bound to nothing.
    for (const auto& c : cases)
        EXPECT_EQ(map.ActionOf(c.Key), c.Action) << TInputMap::KeyName(c.Key).toStdString();
}

TEST(InputMap, AKeyDoesOneThingOnlyAndTheWindowsOwnKeysStayItsOwn)
{
    const struct {
        TAction Action;
        int Slot;
        int Key;
        const char* Refusal;  // empty when the key is taken
    } cases[] = {
        {WalkLeft, 1, Qt::Key_J, ""},
        {WalkLeft, 1, Qt::Key_A, ""},
        {WalkLeft, 1, Qt::Key_D, "D is already used for Walk right."},
        {WalkLeft, 1, Qt::Key_Left, "Left is already used for Walk left."},
        {Pause, 0, Qt::Key_Space, "Space is already used for Jump."},
        {Jump, 0, Qt::Key_M, "M is kept for the window itself."},
        {Jump, 0, Qt::Key_F3, "F3 is kept for the window itself."},
        {Jump, 0, Qt::Key_Shift, "Shift is kept for the window itself."},
    };
    // A key already in its slot is taken again, but Left, in WalkLeft's slot 0, is refused for
    // slot 1, so one key fills at most one slot; M, F3 and Shift are refused as the window's own.
    for (const auto& c : cases) {
        TInputMap map;
        const TInputMap before = map;
        const QString refusal = map.Bind(c.Action, c.Slot, c.Key);
        EXPECT_EQ(refusal.toStdString(), c.Refusal) << TInputMap::KeyName(c.Key).toStdString();
        if (refusal.isEmpty())
            EXPECT_EQ(map.ActionOf(c.Key), c.Action);
        else
            EXPECT_EQ(map, before) << "a refused key changes nothing";
    }
}

TEST(InputMap, SavedMapsLoadAgainAndBrokenEntriesAreDropped)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zumbrel.conf"));
    TInputMap chosen;
    chosen.Clear(Leave, 0);
    ASSERT_EQ(chosen.Bind(Leave, 1, Qt::Key_Comma), QString());
    ASSERT_EQ(chosen.Bind(Jump, 1, Qt::Key_Up), QString());
    {
        // Leaving the block destroys this QSettings, which writes the file before the next one
        // reads it.
        QSettings file(path, QSettings::IniFormat);
        chosen.Save(file);
    }
    {
        const QSettings file(path, QSettings::IniFormat);
        EXPECT_EQ(TInputMap::Load(file), chosen);
    }

    QSettings file(path, QSettings::IniFormat);
    file.clear();
    // Nonsense is no key and M is the window's, so walkLeft loads empty; walkRight's Space takes
    // that key from Jump, which keeps only W, and actions with no entry keep their defaults.
    file.setValue(QStringLiteral("controls/walkLeft"), QStringList{QStringLiteral("Nonsense"), QStringLiteral("M")});
    file.setValue(QStringLiteral("controls/walkRight"), QStringList{QStringLiteral("Space"), QStringLiteral("E")});
    const TInputMap loaded = TInputMap::Load(file);
    EXPECT_EQ(loaded.Keys(WalkLeft), (TInputMap::TKeys{0, 0})) << "unknown and reserved keys dropped";
    EXPECT_EQ(loaded.Keys(WalkRight), (TInputMap::TKeys{Qt::Key_Space, Qt::Key_E}));
    EXPECT_EQ(loaded.Keys(Jump), (TInputMap::TKeys{0, Qt::Key_W})) << "Space is taken already; the rest keep their defaults";
    EXPECT_EQ(loaded.Keys(Leave), (TInputMap::TKeys{Qt::Key_Escape, 0}));
}

TEST_F(Controls, EveryKeyOfAnActionHoldsTheGamesKeyUntilTheLastIsLetGo)
{
    TZumbrelForm& form = OpenWithControls();
    // The game's key stays down while any key of its action is down; W reaches the game as
    // VkSpace.
    Press(Qt::Key_Left);
    Press(Qt::Key_A);
    Release(Qt::Key_A);
    EXPECT_TRUE(form.Game.Keyboard.Down(VkLeft)) << "the arrow still holds it";
    Release(Qt::Key_Left);
    EXPECT_FALSE(form.Game.Keyboard.Down(VkLeft));
    Press(Qt::Key_W);
    Press(Qt::Key_D);
    EXPECT_TRUE(form.Game.Keyboard.Down(VkSpace) && form.Game.Keyboard.Down(VkRight));
}

TEST_F(Controls, ARemappedKeyPlaysAndTheMapIsKept)
{
    TZumbrelForm& form = OpenWithControls();
    // This answers in the dialog's place: A's slot is cleared and J bound there, and true lets the
    // form take the edited map.
    Attached->AskForMap = [](TInputMap& map) {
        map.Clear(WalkLeft, 1);
        return map.Bind(WalkLeft, 1, Qt::Key_J).isEmpty();
    };
    Click(Attached->ControlsLink);
    Press(Qt::Key_J);
    EXPECT_TRUE(form.Game.Keyboard.Down(VkLeft));
    Release(Qt::Key_J);
    Press(Qt::Key_A);
    EXPECT_FALSE(form.Game.Keyboard.Down(VkLeft)) << "A no longer walks";
    // The new map is written to the settings file, so loading it gives back the form's map.
    const QSettings file(SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(TInputMap::Load(file), form.Controls);
    EXPECT_EQ(form.Controls.ActionOf(Qt::Key_J), WalkLeft);
}

TEST_F(Controls, TheDialogBindsRefusesClearsAndRestores)
{
    TControlsDialog dialog(TInputMap{}, nullptr);
    dialog.show();
    QTest::mouseClick(dialog.KeyButton(WalkLeft, 1), Qt::LeftButton);
    EXPECT_EQ(dialog.KeyButton(WalkLeft, 1)->text(), QStringLiteral("Press a key…"));
    // D belongs to Walk right, so the dialog shows the refusal, keeps the map and goes on waiting.
    QTest::keyClick(&dialog, Qt::Key_D);
    EXPECT_EQ(dialog.Message->text(), QStringLiteral("D is already used for Walk right."));
    EXPECT_EQ(dialog.Map(), TInputMap{});
    QTest::keyClick(&dialog, Qt::Key_Space);
    EXPECT_EQ(dialog.Map(), TInputMap{}) << "still waiting: Space is taken too, and presses no button";
    QTest::keyClick(&dialog, Qt::Key_J);
    EXPECT_EQ(dialog.Map().ActionOf(Qt::Key_J), WalkLeft);
    EXPECT_EQ(dialog.KeyButton(WalkLeft, 1)->text(), QStringLiteral("J"));
    EXPECT_TRUE(dialog.isVisible());

    QTest::mouseClick(dialog.KeyButton(Leave, 0), Qt::LeftButton);
    // Backspace on a waiting slot clears it instead of binding.
    QTest::keyClick(&dialog, Qt::Key_Backspace);
    EXPECT_EQ(dialog.Map().Keys(Leave)[0], 0);
    // Defaults restores the whole default map, undoing J and the cleared Escape.
    QTest::mouseClick(dialog.Defaults, Qt::LeftButton);
    EXPECT_EQ(dialog.Map(), TInputMap{});
}
