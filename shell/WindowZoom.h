#pragma once

#include "ZoomSettings.h"

#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>

class QSettings;
class TZumbrelForm;

// The window's size. Its content is magnified by a whole factor, so that
// its pixels stay sharp squares: Ctrl+= (or Ctrl++) and Ctrl+- step through
// the factors whose window fits the screen's free area, Ctrl+0 goes back to
// the window's own size. F11 fills the whole screen with the content as
// large as fits, centred on black; F11 again, or Escape on the level grid
// (a game's Escape leaves the game, the editor's puts things away), goes
// back to the window. The choice is saved at once and shown
// again at the next start.
class TWindowZoom : public QObject {
    Q_OBJECT

public:
    // The screen's room for the window: its free area, or for the full
    // screen its whole area.
    using TRoom = std::function<QRect(bool fullScreen)>;

    // Shows the window as the settings say, placed in the room (the
    // window's screen unless tests choose another); every control of the
    // window is there already.
    TWindowZoom(TZumbrelForm& form, QSettings& settings, TRoom room = {});

    // The factor shown now.
    int Factor() const;
    bool FullScreen() const { return FChosen.FullScreen; }

    void ZoomIn();
    void ZoomOut();
    void ResetZoom();
    void ToggleFullScreen();

    // The largest factor whose magnified content fits the room; 1 when not
    // even that does, as the window cannot be smaller.
    static int LargestFit(QSize content, QSize room);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowWindowed(QPoint middle);
    void ShowFullScreen();
    void CentreContent();
    void PaintMargins();
    int WindowedFit() const;
    void Choose(int factor);
    QPoint Middle() const;

    TZumbrelForm& FForm;
    QSettings& FSettings;
    TZoomSettings FChosen;
    TRoom FRoom;
};
