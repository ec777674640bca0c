#pragma once

#include "WaveFile.h"

#include <cstdint>
#include <vector>

// Mixes the sounds that are playing into one stream of samples: any number of
// effects at once (up to MaxVoices; a new one beyond that replaces the
// oldest), each to its end, and one looping tune under them. Pure arithmetic,
// so the audio output and the tests pull samples from it alike.
class TSoundMixer {
public:
    static constexpr int MaxVoices = 16;

    // The clip must outlive its playing; the player keeps every clip loaded.
    void Play(const TSamples& clip);
    void StartMusic(const TSamples& clip);
    void StopMusic();

    // Gains from 0 (silent) to 1 (as recorded).
    void SetEffectGain(double gain) { FEffectGain = gain; }
    void SetMusicGain(double gain) { FMusicGain = gain; }
    // Muted, new effects are dropped and everything is silent; the tune goes
    // on unheard, so unmuting picks it up where it would be.
    void SetMuted(bool muted);

    // The next samples of the mix, clipped to 16 bits.
    void Mix(std::int16_t* out, std::size_t count);

    std::size_t VoiceCount() const { return FVoices.size(); }
    // Whether the mix is silence and stays so until something new plays: no
    // effect and no tune.
    bool Silent() const { return FVoices.empty() && !FMusic; }

private:
    struct TVoice {
        const TSamples* Clip;
        std::size_t Position;
    };

    void AddEffects(std::vector<float>& mix);
    void AddMusic(std::vector<float>& mix);

    std::vector<TVoice> FVoices;  // oldest first
    const TSamples* FMusic = nullptr;
    std::size_t FMusicPosition = 0;
    double FEffectGain = 1;
    double FMusicGain = 1;
    bool FMuted = false;
    std::vector<float> FMix;
};
