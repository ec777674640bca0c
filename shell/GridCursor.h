#pragma once

#include "GameEvents.h"
#include "GamepadSource.h"

#include <QObject>

class TPictureView;
class TRectangle;
class TZumbrelForm;

// A frame on the level grid that the arrow keys and a gamepad move from tile
// to tile; Enter or A opens the framed level. It shows once either is used
// on the grid, and after a win it waits on the next level not yet finished.
// It is ignored everywhere but on the grid.
class TGridCursor : public QObject, public TGameEventListener {
    Q_OBJECT

public:
    static constexpr int TilesPerRow = 10;

    TGridCursor(TZumbrelForm& form, TGamepadSource& pads);
    ~TGridCursor() override;

    int Selected() const { return FSelected; }  // tile index, 0 for level 1
    void Step(TPadStep step);

    void GameEventHappened(const TGameEvent& event) override;

    TRectangle* Frame;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool GridInFront() const;
    void ShowFrame();
    void SelectNextUnfinished(int wonIndex);
    TPictureView* Tile() const;  // the framed one

    TZumbrelForm& FForm;
    int FSelected = 0;
};
