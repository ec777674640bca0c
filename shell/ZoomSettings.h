#pragma once

class QSettings;

// How large the player wants the window, kept in the program's settings.
struct TZoomSettings {
    int Factor = 1;  // the window's content magnified, 1 to TContentScale::MaxFactor
    bool FullScreen = false;

    // Missing or unreadable entries keep their defaults; the factor is held
    // to its range.
    static TZoomSettings Load(const QSettings& settings);
    void Save(QSettings& settings) const;

    bool operator==(const TZoomSettings&) const = default;
};
