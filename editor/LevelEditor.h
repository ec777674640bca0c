#pragma once

#include "Colour.h"
#include "ColourCodes.h"
#include "DesignPicture.h"

#include <QObject>
#include <QPointF>
#include <QString>

#include <functional>

class TPictureView;
class TZumbrelForm;

// The level editor on the window's editor screen: the design picture shown
// on the canvas, the brush and its strokes, the actors panel with its
// swatches and stickers, and the file and test-play commands. It brings the
// editor screen's controls to life; the window owns it as a child object and
// knows nothing of it.
class TLevelEditor : public QObject {
    Q_OBJECT

public:
    explicit TLevelEditor(TZumbrelForm& form);

    // Editor state. BrushColor is the colour of new strokes, Transparent
    // being the eraser. StickerMode is on while a sticker is chosen: clicks
    // stamp it and nothing is painted. Drawing lasts from a mouse-down on the
    // canvas until the button is released or the pointer leaves.
    TColour BrushColor = PinkStage;
    bool StickerMode = false;
    bool Drawing = false;
    QPointF LastPoint;
    QPointF CurrentPoint;

    // The file dialogs, replaceable so that tests need no one to answer
    // them. Each returns the chosen path, or an empty string when cancelled.
    std::function<QString(const QString& offeredName)> SaveDialog;
    std::function<QString(const QString& lastChosen)> OpenDialog;

    // The design canvas and the sticker preview over it.
    void LevelDesignMouseDown(float X, float Y);
    void LevelDesignMouseMove(float X, float Y);
    void LevelDesignMouseUp();
    void LevelDesignMouseEnter();
    void LevelDesignMouseLeave();
    void LevelDesignClick();

    // The swatches of the actors panel: a brush colour or the eraser.
    void PinkClick();
    void YellowClick();
    void BlueClick();
    void GrayClick();
    void GreenClick();
    void EraserStickerClick();
    // Any of the 26 stickers; the clicked image's picture is the sticker.
    void MinusPinkClick(TPictureView* sticker);

    // The links above the canvas, and "Open Level" on the level grid.
    void ActorLinkClick();
    void ClearLinkClick();
    void InstructionsClick();
    void SaveLinkClick();
    void OpenLinkClick();
    void PlayLinkClick();
    void OpenLevelLinkClick();

    // Shift is read from the keyboard at the mouse-down, not from the event.
    bool ShiftPressed() const;

    const TDesignPicture& Design() const { return FDesign; }
    // The preview's real top-left: half a pixel off the grid for a sticker
    // of odd size, which the stamp keeps even where the display rounds.
    QPointF ActorCursorPosition() const { return FActorCursorPosition; }

private:
    void BuildActorsPanel();
    TPictureView* AddPanelImage(const QString& control, int x, int y);
    void ConnectControls();
    void ChooseBrush(TColour colour);
    void FollowPointer(float X, float Y);
    void ShowDesign();
    void PlayDesign();
    // Runs the open dialog and puts the chosen file into the design. True
    // when the design now holds it; a file that cannot be decoded leaves the
    // design as it was and says why, so unsaved work is never lost to it.
    bool LoadChosenFile();

    TZumbrelForm& FForm;
    TDesignPicture FDesign;
    QPointF FActorCursorPosition;
    QString FLastOpened;
    QString FLastSaveFolder;
};
