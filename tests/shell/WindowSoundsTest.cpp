/*
 * Tests how the window drives the sound player: which tune plays for each level and in editor
 * games, which clicks and game events add mixer voices, how the M key and the sound dialog update
 * and save settings, and silence without an audio device. The fixture opens the form past the
 * splash, then attaches a player, a settings file in the test's data folder and the window sounds
 * object. The tests count voices in the player's mixer and read the file back to check what was
 * kept.
 */
#include "FormTest.h"

#include "DesignCanvas.h"
#include "LinkLabel.h"
#include "PictureView.h"
#include "SoundMixer.h"
#include "SoundOutput.h"
#include "SoundPlayer.h"
#include "WindowSounds.h"

#include <QSettings>
#include <QTest>

#include <memory>

namespace {

// The window with its sounds attached, settings in a file of the test's own.
class WindowSounds : public TFormTest {
protected:
    TZumbrelForm& OpenWithSounds(const TSoundSettings& settings = {})
    {
        TZumbrelForm& form = OpenForm();
        // Fires the credit timer's handler so that the level grid, not the splash, takes the
        // clicks that follow.
        form.CreditTimerTimer();
        Player = std::make_unique<TSoundPlayer>(settings);
        SettingsFile = std::make_unique<QSettings>(DataHome.filePath(QStringLiteral("Zumbrel.conf")), QSettings::IniFormat);
        Sounds = new TWindowSounds(form, *Player, *SettingsFile);
        return form;
    }

    TSoundSettings SavedSettings() const
    {
        // Reads the file through a fresh QSettings, so the result is what TSoundSettings::Load
        // makes of the stored entries.
        const QSettings file(SettingsFile->fileName(), QSettings::IniFormat);
        return TSoundSettings::Load(file);
    }

    void StartEditorGame()
    {
        Click(Form->Control(QStringLiteral("CreateLevelLink")));
        Form->Game.CurrentLevelName.clear();
        // The game starts from an empty, transparent 650x450 picture and with no level name.
        QImage empty(650, 450, QImage::Format_ARGB32_Premultiplied);
        empty.fill(Qt::transparent);
        Form->StartGame(empty);
    }

    void Leave()
    {
        // Escape is held across one frame so the game loop sees it pressed before it is released.
        QTest::keyPress(Form->windowHandle(), Qt::Key_Escape);
        RunFrames(1);
        QTest::keyRelease(Form->windowHandle(), Qt::Key_Escape);
    }

    std::unique_ptr<TSoundPlayer> Player;
    std::unique_ptr<QSettings> SettingsFile;
    TWindowSounds* Sounds = nullptr;
};

}  // namespace

TEST_F(WindowSounds, EachBuiltInLevelPlaysItsWorldsTuneUntilTheGameEnds)
{
    TZumbrelForm& form = OpenWithSounds();
    const struct {
        int Level;
        TSound Tune;
    } cases[] = {{1, TSound::MusicWorld1}, {12, TSound::MusicWorld2}, {60, TSound::MusicWorld6}};
    for (const auto& c : cases) {
        Click(form.Control(QStringLiteral("Level%1").arg(c.Level)));
        EXPECT_EQ(Player->Music(), c.Tune) << "level " << c.Level;
        Leave();
        EXPECT_EQ(Player->Music(), std::nullopt) << "level " << c.Level;
    }
}

TEST_F(WindowSounds, EditorGamesPlayMusicOnlyWhenAskedTo)
{
    OpenWithSounds();
    StartEditorGame();
    EXPECT_EQ(Player->Music(), std::nullopt);
    Leave();
    // With MusicInEditor on, an editor game plays the first world's tune.
    Player->SetSettings({.MusicInEditor = true});
    StartEditorGame();
    EXPECT_EQ(Player->Music(), TSound::MusicWorld1);
}

TEST_F(WindowSounds, LinksTilesAndStickersClick)
{
    TZumbrelForm& form = OpenWithSounds();
    Click(form.Control(QStringLiteral("CreateLevelLink")));
    EXPECT_EQ(Player->Mixer().VoiceCount(), 1u) << "a grid link";
    Click(form.Control(QStringLiteral("ActorLink")));
    EXPECT_EQ(Player->Mixer().VoiceCount(), 2u) << "an editor link";
    // Each click adds one voice, so the BackLink and Level1 clicks together raise the count from 2
    // to 4.
    Click(form.Control(QStringLiteral("BackLink")));
    Click(form.Control(QStringLiteral("Level1")));
    EXPECT_EQ(Player->Mixer().VoiceCount(), 4u) << "a level tile";
}

TEST_F(WindowSounds, MMutesAndUnmutesAndTheChoiceIsKept)
{
    OpenWithSounds({.EffectVolume = 60});
    QTest::keyClick(Form->windowHandle(), Qt::Key_M);
    EXPECT_TRUE(Player->Settings().Muted);
    // Pressing M saves at once and keeps the other settings, such as the effect volume of 60.
    EXPECT_EQ(SavedSettings(), (TSoundSettings{.EffectVolume = 60, .Muted = true}));
    Click(Form->Control(QStringLiteral("CreateLevelLink")));
    EXPECT_EQ(Player->Mixer().VoiceCount(), 0u) << "no click is heard while muted";
    QTest::keyClick(Form->windowHandle(), Qt::Key_M);
    EXPECT_FALSE(SavedSettings().Muted);
}

TEST_F(WindowSounds, TheSoundDialogsChoiceIsAppliedAndKept)
{
    OpenWithSounds();
    const TSoundSettings chosen{.EffectVolume = 20, .MusicVolume = 90, .MusicInEditor = true};
    // Replaces the dialog with a callback that fills in the choice and reports it as accepted.
    Sounds->AskForSettings = [&chosen](TSoundSettings& settings) {
        settings = chosen;
        return true;
    };
    Click(Sounds->SoundLink);
    EXPECT_EQ(Player->Settings(), chosen);
    EXPECT_EQ(SavedSettings(), chosen);

    // The cancelled dialog alters its copy, and the player must not take up that alteration.
    Sounds->AskForSettings = [](TSoundSettings& settings) {
        settings.EffectVolume = 1;
        return false;
    };
    Click(Sounds->SoundLink);
    EXPECT_EQ(Player->Settings(), chosen) << "a cancelled dialog changes nothing";
}

// The tests run on the offscreen platform, as CI does: no sound, even where
// the machine has speakers, yet the game's sounds go on unheard.
TEST(SoundWithoutDevice, AScreenlessRunIsSilentAndPlaysOn)
{
    TSoundMixer mixer;
    // On the offscreen platform no output opens, yet the player still adds a voice for each sound.
    EXPECT_EQ(TSoundOutput::Open(mixer), nullptr);
    TSoundPlayer player({});
    EXPECT_FALSE(player.Audible());
    player.Play(TSound::Jump);
    EXPECT_EQ(player.Mixer().VoiceCount(), 1u);
}

TEST_F(WindowSounds, AGamesEventsAreHeard)
{
    TZumbrelForm& form = OpenWithSounds();
    Click(form.Control(QStringLiteral("Level1")));
    // Sixty-four frames let the level get under way before the baseline count is taken.
    RunFrames(64);
    const std::size_t before = Player->Mixer().VoiceCount();
    QTest::keyPress(form.windowHandle(), Qt::Key_Space);
    RunFrames(2);
    QTest::keyRelease(form.windowHandle(), Qt::Key_Space);
    // The jump must add exactly one voice beyond the baseline.
    EXPECT_EQ(Player->Mixer().VoiceCount(), before + 1) << "the jump";
}

TEST_F(WindowSounds, StepsAreHeardWhileWalkingOnGroundOnly)
{
    TZumbrelForm& form = OpenWithSounds();
    Click(form.Control(QStringLiteral("Level1")));
    RunFrames(64);
    const std::size_t landed = Player->Mixer().VoiceCount();
    // Standing still for four steps' worth of frames must add no voice.
    RunFrames(4 * TWindowSounds::FramesPerStep);
    EXPECT_EQ(Player->Mixer().VoiceCount(), landed) << "standing still";
    QTest::keyPress(form.windowHandle(), Qt::Key_Right);
    RunFrames(4 * TWindowSounds::FramesPerStep);
    QTest::keyRelease(form.windowHandle(), Qt::Key_Right);
    // Walking right for 4 * FramesPerStep frames must yield four step sounds.
    EXPECT_EQ(Player->Mixer().VoiceCount(), landed + 4) << "a step every few frames of walking";
}
