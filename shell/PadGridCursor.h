#pragma once

#include "GamepadSource.h"

#include <QObject>

class TRectangle;
class TZumbrelForm;

// A frame on the level grid that a gamepad moves from tile to tile; A opens
// the framed level. It shows once a pad is used on the grid and is ignored
// everywhere else.
class TPadGridCursor : public QObject {
    Q_OBJECT

public:
    static constexpr int TilesPerRow = 10;

    TPadGridCursor(TZumbrelForm& form, TGamepadSource& pads);

    int Selected() const { return FSelected; }  // tile index, 0 for level 1
    void Step(TPadStep step);

    TRectangle* Frame;

private:
    bool GridInFront() const;
    void ShowFrame();

    TZumbrelForm& FForm;
    int FSelected = 0;
};
