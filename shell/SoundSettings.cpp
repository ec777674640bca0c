/*
 * Reads and writes the player's sound choices under four keys of the program's settings, and turns
 * a volume into the mixer's gain. Load starts from the defaults and replaces each field only when
 * its stored entry reads back as a number or as a true/false text; Save writes every field and
 * syncs at once.
 */
#include "SoundSettings.h"

#include <QSettings>

#include <algorithm>

namespace {

const QString EffectVolumeKey = QStringLiteral("sound/effectVolume");
const QString MusicVolumeKey = QStringLiteral("sound/musicVolume");
const QString MutedKey = QStringLiteral("sound/muted");
const QString MusicInEditorKey = QStringLiteral("sound/musicInEditor");

int VolumeOf(const QSettings& settings, const QString& key, int fallback)
{
    bool ok = false;
    const int volume = settings.value(key).toInt(&ok);
    // A missing entry also leaves ok false, so it keeps the fallback; a stored 250 is held to 100
    // and -3 to 0.
    return ok ? std::clamp(volume, 0, TSoundSettings::MaxVolume) : fallback;
}

bool FlagOf(const QSettings& settings, const QString& key, bool fallback)
{
    const QVariant value = settings.value(key);
    const QString text = value.toString();
    // Only the exact texts "true" and "false" count: "1", "yes" or a missing entry keep the
    // fallback.
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        return text == QLatin1String("true");
    return fallback;
}

}  // namespace

TSoundSettings TSoundSettings::Load(const QSettings& settings)
{
    const TSoundSettings defaults;
    TSoundSettings loaded;
    loaded.EffectVolume = VolumeOf(settings, EffectVolumeKey, defaults.EffectVolume);
    loaded.MusicVolume = VolumeOf(settings, MusicVolumeKey, defaults.MusicVolume);
    loaded.Muted = FlagOf(settings, MutedKey, defaults.Muted);
    loaded.MusicInEditor = FlagOf(settings, MusicInEditorKey, defaults.MusicInEditor);
    return loaded;
}

void TSoundSettings::Save(QSettings& settings) const
{
    settings.setValue(EffectVolumeKey, EffectVolume);
    settings.setValue(MusicVolumeKey, MusicVolume);
    settings.setValue(MutedKey, Muted);
    settings.setValue(MusicInEditorKey, MusicInEditor);
    settings.sync();
}

double TSoundSettings::Gain(int volume)
{
    // The volume is clamped before squaring, so 50 gives a fraction of 0.5 and a gain of 0.25, and
    // 120 gives 1.
    const double fraction = double(std::clamp(volume, 0, MaxVolume)) / MaxVolume;
    return fraction * fraction;
}
