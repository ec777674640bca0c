/*
 * Tests the effect mixer by pulling fixed counts of samples and comparing them with hand-summed
 * values. It covers overlapping effects, the voice limit, gains with 16-bit clipping, looping
 * music and muting. Ramp builds clips whose samples all differ, so each voice's share of a sum can
 * be told apart.
 */
#include "SoundMixer.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Builds from, from+step, from+2*step and so on; for example, Ramp(4, 10, 1) gives 10, 11, 12, 13.
TSamples Ramp(std::size_t length, std::int16_t from, std::int16_t step)
{
    TSamples clip(length);
    for (std::size_t i = 0; i < length; ++i)
        clip[i] = std::int16_t(from + step * std::int16_t(i));
    return clip;
}

// Each call carries on where the previous pull left off, which the expected sums below rely on.
TSamples Pull(TSoundMixer& mixer, std::size_t count)
{
    TSamples out(count);
    mixer.Mix(out.data(), count);
    return out;
}

const TSamples Silence4(4, 0);

}  // namespace

TEST(SoundMixer, EffectsOverlapAndEachPlaysToItsEnd)
{
    const TSamples a = Ramp(6, 100, 100);  // 100..600
    const TSamples b = Ramp(4, 10, 1);     // 10..13
    TSoundMixer mixer;
    EXPECT_TRUE(mixer.Silent());
    mixer.Play(a);
    EXPECT_FALSE(mixer.Silent()) << "the output feeds while anything is playing";
    EXPECT_EQ(Pull(mixer, 2), (TSamples{100, 200}));
    mixer.Play(b);
    // After two samples of a, the next three are a's 300, 400 and 500 plus b's 10, 11 and 12.
    EXPECT_EQ(Pull(mixer, 3), (TSamples{310, 411, 512})) << "the second joins the first, which goes on";
    mixer.Play(b);
    // a's last sample 600 plus the first b's 13 plus the second b's 10 makes 623; after that only
    // the second b remains, giving 11, 12, 13.
    EXPECT_EQ(Pull(mixer, 4), (TSamples{623, 11, 12, 13})) << "the same sound twice overlaps itself";
    EXPECT_EQ(Pull(mixer, 4), Silence4);
    EXPECT_EQ(mixer.VoiceCount(), 0u) << "finished voices are let go";
    EXPECT_TRUE(mixer.Silent()) << "the output may pause";
}

TEST(SoundMixer, BeyondTheVoiceLimitTheOldestMakesRoom)
{
    TSoundMixer mixer;
    const TSamples first(8, 1000);
    const TSamples other(8, 1);
    mixer.Play(first);
    for (int i = 1; i < TSoundMixer::MaxVoices; ++i)
        mixer.Play(other);
    // Each voice adds its first sample: 1000 from the first voice plus 1 from each of the
    // MaxVoices-1 others.
    EXPECT_EQ(Pull(mixer, 1)[0], 1000 + TSoundMixer::MaxVoices - 1);
    mixer.Play(other);
    EXPECT_EQ(mixer.VoiceCount(), std::size_t(TSoundMixer::MaxVoices));
    // With the 1000 voice dropped, MaxVoices voices of 1 remain, and they sum to MaxVoices.
    EXPECT_EQ(Pull(mixer, 1)[0], TSoundMixer::MaxVoices) << "the first voice was dropped, the newest plays";
}

TEST(SoundMixer, GainsApplyAndTheSumIsClippedTo16Bits)
{
    const TSamples loud(2, 30000);
    const TSamples tune{1000, -1000};
    TSoundMixer mixer;
    mixer.SetEffectGain(0.5);
    mixer.SetMusicGain(0.25);
    mixer.StartMusic(tune);
    mixer.Play(loud);
    // 30000*0.5 + 1000*0.25 = 15250, and 15000 - 250 = 14750.
    EXPECT_EQ(Pull(mixer, 2), (TSamples{15250, 14750}));
    mixer.SetEffectGain(1);
    mixer.Play(loud);
    mixer.Play(loud);
    // Two loud effects at full gain make 60000 plus the music, which is beyond 32767, so each
    // sample is held at the top.
    EXPECT_EQ(Pull(mixer, 2), (TSamples{32767, 32767}));
    const TSamples low(1, -30000);
    mixer.StopMusic();
    mixer.Play(low);
    mixer.Play(low);
    // Two samples of -30000 make -60000, which is held at the bottom of the 16-bit range.
    EXPECT_EQ(Pull(mixer, 1), (TSamples{-32768}));
}

TEST(SoundMixer, MusicLoopsAndGoesOnUntilAnotherTuneStarts)
{
    const TSamples tune{1, 2, 3};
    const TSamples other{7, 8};
    TSoundMixer mixer;
    mixer.StartMusic(tune);
    EXPECT_FALSE(mixer.Silent());
    EXPECT_EQ(Pull(mixer, 4), (TSamples{1, 2, 3, 1}));
    mixer.StartMusic(tune);
    // Starting the tune that is already playing keeps its position: after four samples it is at
    // index 1.
    EXPECT_EQ(Pull(mixer, 2), (TSamples{2, 3})) << "starting the tune that plays goes on with it";
    mixer.StartMusic(other);
    EXPECT_EQ(Pull(mixer, 3), (TSamples{7, 8, 7}));
    mixer.StopMusic();
    EXPECT_EQ(Pull(mixer, 4), Silence4);
    EXPECT_TRUE(mixer.Silent());
}

TEST(SoundMixer, MutedIsSilentDropsEffectsAndKeepsTheTuneGoing)
{
    const TSamples tune{1, 2, 3, 4, 5, 6};
    const TSamples effect(10, 500);
    TSoundMixer mixer;
    mixer.StartMusic(tune);
    mixer.Play(effect);
    mixer.SetMuted(true);
    mixer.Play(effect);
    EXPECT_EQ(Pull(mixer, 4), Silence4);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
    mixer.SetMuted(false);
    // Four samples passed while muted, so the six-sample tune resumes at its fifth and sixth
    // samples.
    EXPECT_EQ(Pull(mixer, 2), (TSamples{5, 6})) << "no effect comes back; the tune went on unheard";
}
