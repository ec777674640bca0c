// The sound files the game ships, as the player loads them: one for every
// sound of the table, each a valid WAV of a sane length and level.
#include "SoundTable.h"
#include "WaveFile.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The measured length of a decoded sound in seconds, and its peak and RMS levels in dBFS, where 0
// dB is a sample of magnitude 32768.
struct TLevels {
    double Seconds;
    double PeakDb;
    double RmsDb;
};

// One pass keeps the largest magnitude and the sum of squares; RMS is the square root of their
// mean. A peak sample of 16384 measures 20·log10(0.5), about -6.02 dB.
TLevels Measure(const TSamples& samples)
{
    double peak = 0;
    double squares = 0;
    for (std::int16_t s : samples) {
        peak = std::max(peak, std::abs(double(s)));
        squares += double(s) * s;
    }
    // Levels below 1 are raised to 1, so silence reads as 20·log10(1/32768), about -90.3 dB,
    // instead of minus infinity.
    auto db = [](double level) { return 20 * std::log10(std::max(level, 1.0) / 32768); };
    // The divisor is at least 1, so an empty sound gives 0 seconds and about -90.3 dB for both
    // levels.
    return {double(samples.size()) / SoundSampleRate, db(peak), db(std::sqrt(squares / std::max<std::size_t>(samples.size(), 1)))};
}

// How long before the sound is first heard: a late start is heard as lag.
double SilentStartSeconds(const TSamples& samples)
{
    constexpr int Audible = 300;  // about -40 dBFS
    // Only samples strictly above the threshold count. If none is, find_if returns end and the
    // whole length is reported as silent.
    const auto first = std::find_if(samples.begin(), samples.end(), [](std::int16_t s) { return std::abs(s) > Audible; });
    return double(first - samples.begin()) / SoundSampleRate;
}

// Effects are short and loud enough to hear over the music without
// clipping when two meet; tunes are longer loops well under them.
struct TBounds {
    double MinSeconds, MaxSeconds, MinPeakDb, MaxPeakDb, MinRmsDb, MaxRmsDb;
};
constexpr TBounds EffectBounds{0.015, 1.5, -12, -0.5, -24, -6};
// Tunes may run 8 to 24 s, peak at no more than -5 dB, and keep RMS between -24 and -18 dB.
constexpr TBounds MusicBounds{8, 24, -12, -5, -24, -18};

// Loads by the table's file name from the compiled-in Qt resource ":/sounds/". EXPECT is used
// because ASSERT cannot be used in a function that returns a value. A failure is recorded with the
// sound's name and the test goes on with whatever samples the decode left.
TSamples LoadShipped(TSound sound)
{
    QFile file(QStringLiteral(":/sounds/") + SoundFileName(sound));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << SoundRow(sound).Name << " is missing";
    const TWaveResult wave = DecodeWave(file.readAll());
    EXPECT_TRUE(wave.Ok()) << SoundRow(sound).Name << ": " << wave.Error.toStdString();
    return wave.Samples;
}

}  // namespace

TEST(SoundFiles, EverySoundIsAValidWaveOfSaneLengthAndLevel)
{
    for (const TSoundRow& row : SoundTable) {
        const TSamples samples = LoadShipped(row.Sound);
        const TLevels levels = Measure(samples);
        const TBounds& b = row.Kind == TSoundKind::Music ? MusicBounds : EffectBounds;
        // It is set after loading, so load failures carry their own named message and only the six
        // bound checks are tagged.
        SCOPED_TRACE(row.Name);
        EXPECT_GE(levels.Seconds, b.MinSeconds);
        EXPECT_LE(levels.Seconds, b.MaxSeconds);
        EXPECT_GE(levels.PeakDb, b.MinPeakDb);
        EXPECT_LE(levels.PeakDb, b.MaxPeakDb);
        EXPECT_GE(levels.RmsDb, b.MinRmsDb);
        EXPECT_LE(levels.RmsDb, b.MaxRmsDb);
    }
}

TEST(SoundFiles, EffectsStartAtOnce)
{
    constexpr double MostLeadingSilence = 0.005;
    for (const TSoundRow& row : SoundTable) {
        if (row.Kind == TSoundKind::Effect) {
            EXPECT_LE(SilentStartSeconds(LoadShipped(row.Sound)), MostLeadingSilence) << row.Name;
        }
    }
}

TEST(SoundFiles, SwitchColoursSoundDifferent)
{
    const TSound offs[] = {TSound::SwitchGreenOff, TSound::SwitchYellowOff, TSound::SwitchGrayOff,
                           TSound::SwitchPinkOff, TSound::SwitchBlueOff};
    const TSound ons[] = {TSound::SwitchGreenOn, TSound::SwitchYellowOn, TSound::SwitchGrayOn, TSound::SwitchPinkOn,
                          TSound::SwitchBlueOn};
    // Within each set, all 10 pairs are compared as whole sample vectors; off sounds are never
    // compared with on sounds.
    for (const auto& set : {offs, ons})
        for (int a = 0; a < 5; ++a)
            for (int b = a + 1; b < 5; ++b)
                EXPECT_NE(LoadShipped(set[a]), LoadShipped(set[b])) << SoundRow(set[a]).Name << " " << SoundRow(set[b]).Name;
}

TEST(SoundFiles, EachWorldHasItsOwnTune)
{
    // Levels 10 and 11 pin the edge between the first two worlds; the other levels spot-check
    // later worlds.
    const struct {
        int Level;
        TSound Music;
    } cases[] = {
        {1, TSound::MusicWorld1},  {10, TSound::MusicWorld1}, {11, TSound::MusicWorld2},
        {30, TSound::MusicWorld3}, {41, TSound::MusicWorld5}, {60, TSound::MusicWorld6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MusicOfWorld(WorldOfLevel(c.Level)), c.Music) << "level " << c.Level;
    for (int world = 1; world <= WorldCount; ++world)
        EXPECT_EQ(SoundRow(MusicOfWorld(world)).Kind, TSoundKind::Music) << "world " << world;
}

TEST(EventSounds, EveryEventKindPlaysAnEffectAndEachSwitchColourItsOwn)
{
    for (const TGameEventInfo& info : GameEventTable) {
        // Only Kind is set, so colour-dependent switch events are checked again below with real
        // colours.
        const TSound sound = SoundOfEvent({.Kind = info.Kind});
        EXPECT_EQ(SoundRow(sound).Kind, TSoundKind::Effect) << info.Name;
        // The effect must also decode to at least one sample.
        EXPECT_FALSE(LoadShipped(sound).empty()) << info.Name;
    }
    const struct {
        TColour Colour;
        TSound Off, On;
    } cases[] = {
        {GreenStage, TSound::SwitchGreenOff, TSound::SwitchGreenOn},
        {YellowStage, TSound::SwitchYellowOff, TSound::SwitchYellowOn},
        {GrayStage, TSound::SwitchGrayOff, TSound::SwitchGrayOn},
        {PinkStage, TSound::SwitchPinkOff, TSound::SwitchPinkOn},
        {BlueStage, TSound::SwitchBlueOff, TSound::SwitchBlueOn},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SoundOfEvent({.Kind = TGameEventKind::SwitchOff, .Colour = c.Colour}), c.Off) << std::hex << c.Colour;
        EXPECT_EQ(SoundOfEvent({.Kind = TGameEventKind::SwitchOn, .Colour = c.Colour}), c.On) << std::hex << c.Colour;
    }
}
