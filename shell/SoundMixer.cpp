/*
 * Adds the effects that are playing and the looping tune into a float buffer, then clips it to
 * 16-bit samples. Play and StartMusic only store pointers to the clips; the positions move forward
 * only when Mix runs. When the mixer is muted it still moves the tune forward but multiplies the
 * output by zero.
 */
#include "SoundMixer.h"

#include <algorithm>
#include <cmath>

void TSoundMixer::Play(const TSamples& clip)
{
    if (FMuted || clip.empty())
        return;
    // When all 16 voices are in use, the oldest one, at the front, is removed to make room.
    if (FVoices.size() == MaxVoices)
        FVoices.erase(FVoices.begin());
    FVoices.push_back({&clip, 0});
}

void TSoundMixer::StartMusic(const TSamples& clip)
{
    // Starting the tune that is already playing does not restart it from the beginning.
    if (FMusic == &clip)
        return;
    FMusic = clip.empty() ? nullptr : &clip;
    FMusicPosition = 0;
}

void TSoundMixer::StopMusic()
{
    FMusic = nullptr;
}

void TSoundMixer::SetMuted(bool muted)
{
    FMuted = muted;
    if (muted)
        FVoices.clear();
}

void TSoundMixer::Mix(std::int16_t* out, std::size_t count)
{
    FMix.assign(count, 0.0f);
    AddEffects(FMix);
    AddMusic(FMix);
    const float gain = FMuted ? 0.0f : 1.0f;
    for (std::size_t i = 0; i < count; ++i)
        out[i] = std::int16_t(std::lround(std::clamp(FMix[i] * gain, -32768.0f, 32767.0f)));
}

void TSoundMixer::AddEffects(std::vector<float>& mix)
{
    const auto gain = float(FEffectGain);
    for (TVoice& voice : FVoices) {
        // A voice with fewer samples left than the buffer fills only the start of it and then ends
        // on this call.
        const std::size_t count = std::min(mix.size(), voice.Clip->size() - voice.Position);
        const std::int16_t* samples = voice.Clip->data() + voice.Position;
        for (std::size_t i = 0; i < count; ++i)
            mix[i] += samples[i] * gain;
        voice.Position += count;
    }
    std::erase_if(FVoices, [](const TVoice& voice) { return voice.Position == voice.Clip->size(); });
}

void TSoundMixer::AddMusic(std::vector<float>& mix)
{
    if (!FMusic)
        return;
    const auto gain = float(FMusicGain);
    for (float& sample : mix) {
        sample += (*FMusic)[FMusicPosition] * gain;
        // The position wraps to 0 at the end of the clip, so the tune loops without a gap.
        FMusicPosition = (FMusicPosition + 1) % FMusic->size();
    }
}
