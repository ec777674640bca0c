/*
 * Tests that sound settings come back unchanged after saving to an INI file and loading again. It
 * also checks that missing, unknown or unparsable entries keep their defaults and that
 * out-of-range volumes are held to 0..100. Gain is checked as the square of the volume fraction,
 * capped at 1.
 */
#include "SoundSettings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SoundSettings : public ::testing::Test {
protected:
    QString Path() const { return Folder.filePath(QStringLiteral("Zumbrel.conf")); }
    QTemporaryDir Folder;
};

}  // namespace

TEST_F(SoundSettings, WhatIsSavedIsLoadedAgain)
{
    const TSoundSettings chosen{.EffectVolume = 35, .MusicVolume = 0, .Muted = true, .MusicInEditor = true};
    {
        QSettings file(Path(), QSettings::IniFormat);
        chosen.Save(file);
    }
    const QSettings file(Path(), QSettings::IniFormat);
    EXPECT_EQ(TSoundSettings::Load(file), chosen);
}

TEST_F(SoundSettings, MissingOrBadEntriesKeepTheirDefaultsAndVolumesTheirRange)
{
    const struct {
        const char* Key;
        QVariant Value;
        TSoundSettings Expected;
    } cases[] = {
        {"sound/other", 1, {}},
        {"sound/effectVolume", 250, {.EffectVolume = 100}},
        {"sound/musicVolume", -3, {.MusicVolume = 0}},
        {"sound/musicVolume", QStringLiteral("loud"), {}},
        {"sound/muted", QStringLiteral("maybe"), {}},
        {"sound/muted", QStringLiteral("true"), {.Muted = true}},
        {"sound/musicInEditor", QStringLiteral("true"), {.MusicInEditor = true}},
    };
    for (const auto& c : cases) {
        QSettings file(Path(), QSettings::IniFormat);
        // Clearing the file before each case leaves exactly one key, so each expectation differs
        // from the defaults only by that key.
        file.clear();
        file.setValue(QLatin1String(c.Key), c.Value);
        EXPECT_EQ(TSoundSettings::Load(file), c.Expected) << c.Key << " = " << c.Value.toString().toStdString();
    }
}

TEST(SoundVolume, GainRisesWithTheSquareOfTheVolume)
{
    EXPECT_EQ(TSoundSettings::Gain(0), 0);
    // (50/100)^2 = 0.25, and 130 yields 1, the same as 100.
    EXPECT_EQ(TSoundSettings::Gain(50), 0.25);
    EXPECT_EQ(TSoundSettings::Gain(100), 1);
    EXPECT_EQ(TSoundSettings::Gain(130), 1);
}
