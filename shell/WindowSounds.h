#pragma once

#include "GameEvents.h"
#include "SoundSettings.h"

#include <QObject>

#include <functional>

class QSettings;
class TLinkLabel;
class TSoundPlayer;
class TZumbrelForm;

// Brings the window's sounds to life without the window knowing: the sound of
// every event of a game, soft steps while the Zumbrel walks on ground, the
// tune of the level's world while a game is shown, a click for every link and
// tile, M to mute, and a "Sound" link on the level grid for the volumes.
// Every change of the settings is saved at once.
class TWindowSounds : public QObject, public TGameEventListener {
    Q_OBJECT

public:
    // One step is heard at most every this many frames (about 160 ms),
    // however the feet move.
    static constexpr int FramesPerStep = 10;

    TWindowSounds(TZumbrelForm& form, TSoundPlayer& player, QSettings& settings);
    ~TWindowSounds() override;

    void GameEventHappened(const TGameEvent& event) override;
    // Looks at the Zumbrel's feet every few frames.
    void FramesDue();

    TLinkLabel* SoundLink;

    void ToggleMute();
    void SoundLinkClick();

    // Asks for new settings; replaceable so that tests need no one to answer.
    // Returns false when the player cancels.
    std::function<bool(TSoundSettings&)> AskForSettings;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectClicks();
    void GameShown();
    void GameHidden();
    void ApplySettings(const TSoundSettings& settings);

    TZumbrelForm& FForm;
    TSoundPlayer& FPlayer;
    QSettings& FSettings;
    int FFramesSinceStep = 0;
};
