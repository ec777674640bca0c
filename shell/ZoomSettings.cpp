/*
 * Keeps the window's zoom factor and full-screen choice under two keys of the settings. Load
 * starts from the defaults, holds a readable factor to 1 through MaxFactor, and counts full screen
 * only when the entry reads exactly "true".
 */
#include "ZoomSettings.h"

#include "ContentScale.h"

#include <QSettings>

#include <algorithm>

namespace {

const QString FactorKey = QStringLiteral("window/zoom");
const QString FullScreenKey = QStringLiteral("window/fullScreen");

}  // namespace

TZoomSettings TZoomSettings::Load(const QSettings& settings)
{
    TZoomSettings loaded;
    bool ok = false;
    const int factor = settings.value(FactorKey).toInt(&ok);
    if (ok)
        loaded.Factor = std::clamp(factor, 1, TContentScale::MaxFactor);
    const QString fullScreen = settings.value(FullScreenKey).toString();
    loaded.FullScreen = fullScreen == QLatin1String("true");
    return loaded;
}

void TZoomSettings::Save(QSettings& settings) const
{
    settings.setValue(FactorKey, Factor);
    settings.setValue(FullScreenKey, FullScreen);
    settings.sync();
}
