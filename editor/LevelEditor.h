#pragma once

#include "Colour.h"
#include "ColourCodes.h"
#include "DesignHistory.h"
#include "DesignPicture.h"
#include "KeyScript.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QLabel;
class QTimer;
class TLevelCheck;
class TLinkLabel;
class TPictureView;
class TZumbrelForm;

// What the level maker wants done with unsaved work before it is replaced
// or the window closes.
enum class TUnsavedAnswer { Save, Discard, Cancel };

// The level editor on the window's editor screen: the design picture shown
// on the canvas, the brush and its strokes, the actors panel with its
// swatches and stickers, and the file and test-play commands. It brings the
// editor screen's controls to life; the window owns it as a child object and
// knows nothing of it.
//
// Work is never lost: every edit can be undone, replacing or closing unsaved
// work asks first, and unsaved work is kept in an autosave file that the
// next start offers back after a crash.
class TLevelEditor : public QObject {
    Q_OBJECT

public:
    // Unsaved work is written at most this often, and at every test game.
    static constexpr int AutosaveIntervalMs = 30'000;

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
    // The questions about unsaved work and about an autosave found at start,
    // replaceable for the same reason. AskToRestore answers true to restore.
    std::function<TUnsavedAnswer(const QString& designName)> AskToSave;
    std::function<bool()> AskToRestore;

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
    void UndoLinkClick();
    void RedoLinkClick();
    void CheckLinkClick();
    void AutosaveTimerTimer();

    // To be called once the window shows: offers back the work that an
    // earlier run left unsaved.
    void OfferRecovery();

    // A level file named on the command line, without a dialog: played at
    // once as a lone level, or opened as "Open" opens it (the editor screen
    // is the caller's to show). A file that cannot be opened is reported as
    // "Open" and "Open Level" report it.
    void PlayFile(const QString& path);
    void EditFile(const QString& path);

    // True while the design differs from what was last saved or opened (or
    // from the empty start).
    bool Modified() const { return FHistory.State() != FSavedState; }
    QString DesignName() const;

    // Shift is read from the keyboard at the mouse-down, not from the event.
    bool ShiftPressed() const;

    const TDesignPicture& Design() const { return FDesign; }
    const TDesignHistory& History() const { return FHistory; }
    // The preview's real top-left: half a pixel off the grid for a sticker
    // of odd size, which the stamp keeps even where the display rounds.
    QPointF ActorCursorPosition() const { return FActorCursorPosition; }

    TLinkLabel* UndoLink;
    TLinkLabel* RedoLink;
    TLinkLabel* CheckLink;
    // A line under the canvas that tells what the last stamp did wrong.
    QLabel* Notice;
    QTimer* AutosaveTimer;
    TLevelCheck* Check;
    // <data folder>/Zumbrel/autosave.png, beside the progress file.
    QString AutosavePath;

signals:
    // A sticker went onto the design; the design went into a file.
    void Stamped();
    void Saved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildActorsPanel();
    TPictureView* AddPanelImage(const QString& control, int x, int y);
    void ConnectControls();
    void ChooseBrush(TColour colour);
    void FollowPointer(float X, float Y);
    void AddEditorLinks();
    void AddShortcuts();
    void ShowDesign();
    void PlayDesign(const TKeyScript& solution = {});
    // Runs the open dialog and puts the chosen file into the design. True
    // when the design now holds it; a file that cannot be decoded leaves the
    // design as it was and says why, so unsaved work is never lost to it.
    bool LoadChosenFile();
    bool LoadFile(const QString& path);

    // An undoable step runs from BeginStep to EndStep: a whole stroke, a
    // stamp, a Clear. Steps that start the design over (Clear, Open) end the
    // notes of the steps before them.
    void BeginStep();
    void EndStep(const QStringList& notes = {}, bool startsOver = false);
    void EndStroke();
    void DesignChanged();
    void UpdateCaption();
    void ShowNotice(const QString& text);

    // True when the design was saved; false when the dialog was cancelled
    // or the file could not be written.
    bool SaveDesign();
    // Asks what to do with unsaved work; true when it may be replaced.
    bool SettleUnsavedWork();
    bool FormCloseRequested();
    QString WriteAutosave();
    void RemoveAutosave();

    TZumbrelForm& FForm;
    TDesignPicture FDesign;
    QPointF FActorCursorPosition;
    QString FLastOpened;
    QString FLastSaveFolder;
    QString FChosenSticker;

    TDesignHistory FHistory;
    QImage FStepStart;  // the design as the open step found it; null when none is open
    std::uint64_t FSavedState = 0;
    std::uint64_t FAutosavedState = 0;
    QString FFileName;  // of the file last saved or opened
};
