#pragma once

#include "SoundMixer.h"
#include "SoundSettings.h"
#include "SoundTable.h"

#include <QObject>

#include <array>
#include <memory>
#include <optional>

class TSoundOutput;

// Plays the game's sounds: every sound of the table is loaded once at start,
// so an effect is only a new voice of the mixer and is heard with the next
// samples the output pulls. Without an audio device everything still
// happens, unheard.
class TSoundPlayer : public QObject {
    Q_OBJECT

public:
    explicit TSoundPlayer(const TSoundSettings& settings, QObject* parent = nullptr);
    ~TSoundPlayer() override;

    void Play(TSound sound);
    // One tune at a time; starting the one already playing goes on with it.
    void PlayMusic(TSound tune);
    void StopMusic();
    std::optional<TSound> Music() const { return FMusic; }

    const TSoundSettings& Settings() const { return FSettings; }
    void SetSettings(const TSoundSettings& settings);

    // Whether anything is heard at all: false without an audio device.
    bool Audible() const { return FOutput != nullptr; }

    TSoundMixer& Mixer() { return FMixer; }

private:
    void LoadClips();
    const TSamples& Clip(TSound sound) const { return FClips[std::size_t(sound)]; }

    TSoundSettings FSettings;
    std::array<TSamples, SoundCount> FClips;
    TSoundMixer FMixer;
    std::optional<TSound> FMusic;
    std::unique_ptr<TSoundOutput> FOutput;
};
