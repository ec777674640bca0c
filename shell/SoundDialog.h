#pragma once

#include "SoundSettings.h"

#include <QDialog>

class QCheckBox;
class QSlider;

// The Sound settings: a volume for effects and one for music, mute, and
// whether tunes play while testing a level from the editor.
class TSoundDialog : public QDialog {
    Q_OBJECT

public:
    TSoundDialog(const TSoundSettings& settings, QWidget* parent);

    // What the controls say now.
    TSoundSettings Settings() const;

    QSlider* EffectVolume;
    QSlider* MusicVolume;
    QCheckBox* Muted;
    QCheckBox* MusicInEditor;

private:
    QSlider* VolumeSlider(int volume);
};
