#pragma once

#include "KeyScript.h"

#include <QImage>
#include <QString>

// What the editor asks of the window it is shown in. The editor knows the
// window only through this: it never reaches for the window's controls.
class TEditorHost {
public:
    virtual ~TEditorHost() = default;

    // Plays the picture as a game that comes back to the editor when it
    // ends. A way found by a level check, when not empty, plays in place of
    // the keyboard. The level's title, when it has one, is shown meanwhile.
    virtual void PlayDesign(const QImage& picture, const TKeyScript& way, const QString& title) = 0;
    // Plays a level file's picture as a lone level: its game ends on the
    // level grid, not in the editor.
    virtual void PlayLevelFile(const QImage& picture, const QString& title) = 0;
    // From whatever screen shows to the editor, and back to the level grid.
    virtual void EnterEditor() = 0;
    virtual void LeaveEditor() = 0;
    virtual void ReportError(const QString& message) = 0;
    // What the caption says after the program's name; empty for the name
    // alone.
    virtual void SetCaption(const QString& text) = 0;
    // Shift is read from the keyboard at a mouse-down, not from the event.
    virtual bool ShiftPressed() const = 0;
    // The user's data folder of the program, where the progress file lives.
    virtual QString DataFolder() const = 0;
};
