/*
 * Checks the sound tooling from two sides. Every shipped file in the Qt resources must equal, byte
 * for byte, the WAV that EncodeWave makes from GenerateSound for its table row. The note helpers
 * must give equal-tempered pitches, lay a part's notes out in eighths, and reject malformed parts
 * with an exact std::invalid_argument message.
 */
#include "NoteList.h"
#include "SoundGenerator.h"

#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

// The committed files are exactly what the recipes make: a recipe changed
// without running the generator, or a generator that is not reproducible,
// shows here.
TEST(SoundGenerator, RemakesEveryShippedFileByteForByte)
{
    for (const TSoundRow& row : SoundTable) {
        QFile shipped(QStringLiteral(":/sounds/") + SoundFileName(row.Sound));
        // ASSERT ends the test at the first file that cannot be opened, since there is then
        // nothing to compare against.
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << row.Name;
        EXPECT_TRUE(EncodeWave(GenerateSound(row.Sound)) == shipped.readAll()) << row.Name << " differs from its recipe";
    }
}

TEST(NoteList, NotesHaveTheirPitch)
{
    const struct {
        const char* Name;
        double Hz;
    } cases[] = {{"A4", 440}, {"A5", 880}, {"A3", 220}, {"C4", 261.6256}, {"C#4", 277.1826}, {"Db4", 277.1826},
                 {"B3", 246.9417}, {"Bb1", 58.2705}, {"E2", 82.4069}};
    for (const auto& c : cases)
        EXPECT_NEAR(NoteHz(c.Name), c.Hz, 1e-3) << c.Name;
}

TEST(NoteList, PartsAreLaidOutInEighthsAndMistakesNamed)
{
    // With 0.25 s per eighth and 8 eighths in all, C4 takes eighths 0 to 2 and the rest takes
    // eighth 2. E4, one eighth by default, starts at 3 × 0.25 = 0.75, and G4 starts at 1.0 and
    // fills the last 4.
    const TPart melody{.Instrument = {}, .Notes = "C4:2 r E4 G4:4"};
    const TRecipe layers = PartLayers(melody, 0.25, 8);
    ASSERT_EQ(layers.size(), 3u) << "a rest makes no layer";
    EXPECT_DOUBLE_EQ(layers[1].Start, 0.75);
    EXPECT_DOUBLE_EQ(layers[2].Start, 1.0);
    EXPECT_NEAR(layers[2].FromHz, 391.995, 1e-3);

    const struct {
        const char* Notes;
        bool Drums;
        const char* Message;
    } mistakes[] = {
        {"C4:2 E4", false, "a part of 3 eighths in a tune of 8"},
        {"H4:8", false, "unknown note \"H4\""},
        {"C:8", false, "unknown note \"C\""},
        {"C44:8", false, "unknown note \"C44\""},
        {"C4:0 C4:8", false, "bad note length in \"C4:0\""},
        {"C4:x", false, "bad note length in \"C4:x\""},
        {"C4:8x", false, "bad note length in \"C4:8x\""},
        {"k:4 x:4", true, "unknown drum \"x\""},
        {"k:4 kk:4", true, "unknown drum \"kk\""},
    };
    // A part that is accepted is reported by its notes. An exception of any other type is not
    // caught, and the test fails with an error.
    for (const auto& m : mistakes) {
        try {
            PartLayers({.Instrument = {}, .Notes = m.Notes, .Drums = m.Drums}, 0.25, 8);
            ADD_FAILURE() << m.Notes << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), m.Message) << m.Notes;
        }
    }
}
