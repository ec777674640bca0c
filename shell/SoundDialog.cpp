/*
 * Shows the current sound settings in a form and reads them back as a whole. The volume sliders
 * and check boxes start from the given settings. The controls are public so callers can watch
 * them, and nothing changes until Settings is read.
 */
#include "SoundDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSlider>

TSoundDialog::TSoundDialog(const TSoundSettings& settings, QWidget* parent)
    : QDialog(parent),
      EffectVolume(VolumeSlider(settings.EffectVolume)),
      MusicVolume(VolumeSlider(settings.MusicVolume)),
      Muted(new QCheckBox(QStringLiteral("Mute all sound (M)"), this)),
      MusicInEditor(new QCheckBox(QStringLiteral("Play music while testing a level from the editor"), this))
{
    setWindowTitle(QStringLiteral("Sound"));
    Muted->setChecked(settings.Muted);
    MusicInEditor->setChecked(settings.MusicInEditor);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Effects"), EffectVolume);
    layout->addRow(QStringLiteral("Music"), MusicVolume);
    layout->addRow(Muted);
    layout->addRow(MusicInEditor);
    layout->addRow(buttons);
}

// The slider is given this dialog as its parent, so the dialog owns and deletes it. The range 0 to
// MaxVolume lets the slider show any stored volume.
QSlider* TSoundDialog::VolumeSlider(int volume)
{
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(0, TSoundSettings::MaxVolume);
    slider->setValue(volume);
    slider->setMinimumWidth(200);
    return slider;
}

TSoundSettings TSoundDialog::Settings() const
{
    // The values are set by position in the braces, so their order must follow the order of
    // TSoundSettings's members.
    return {EffectVolume->value(), MusicVolume->value(), Muted->isChecked(), MusicInEditor->isChecked()};
}
