#pragma once

class QSettings;

// What the player chose about sound, kept in the program's settings.
struct TSoundSettings {
    static constexpr int MaxVolume = 100;

    int EffectVolume = 80;  // 0 to MaxVolume
    int MusicVolume = 50;
    bool Muted = false;
    bool MusicInEditor = false;  // tunes while testing a level from the editor

    // Missing or unreadable entries keep their defaults; volumes are held to
    // their range.
    static TSoundSettings Load(const QSettings& settings);
    void Save(QSettings& settings) const;

    // Volume to gain: the square, so that the slider's middle sounds like
    // half as loud rather than barely quieter.
    static double Gain(int volume);

    bool operator==(const TSoundSettings&) const = default;
};
