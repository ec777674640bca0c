#include "SoundPlayer.h"

#include "SoundOutput.h"

#include <QFile>

TSoundPlayer::TSoundPlayer(const TSoundSettings& settings, QObject* parent) : QObject(parent)
{
    LoadClips();
    SetSettings(settings);
    FOutput = TSoundOutput::Open(FMixer);
}

TSoundPlayer::~TSoundPlayer() = default;

// A sound whose file is missing or broken stays an empty clip and plays
// nothing; the tests make sure every one ships.
void TSoundPlayer::LoadClips()
{
    for (const TSoundRow& row : SoundTable) {
        QFile file(QStringLiteral(":/sounds/") + SoundFileName(row.Sound));
        if (file.open(QIODevice::ReadOnly))
            FClips[std::size_t(row.Sound)] = DecodeWave(file.readAll()).Samples;
    }
}

void TSoundPlayer::Play(TSound sound)
{
    FMixer.Play(Clip(sound));
}

void TSoundPlayer::PlayMusic(TSound tune)
{
    FMixer.StartMusic(Clip(tune));
    FMusic = tune;
}

void TSoundPlayer::StopMusic()
{
    FMixer.StopMusic();
    FMusic.reset();
}

void TSoundPlayer::SetSettings(const TSoundSettings& settings)
{
    FSettings = settings;
    FMixer.SetEffectGain(TSoundSettings::Gain(settings.EffectVolume));
    FMixer.SetMusicGain(TSoundSettings::Gain(settings.MusicVolume));
    FMixer.SetMuted(settings.Muted);
}
