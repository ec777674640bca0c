#pragma once

#include "BrushSettings.h"
#include "BrushTool.h"
#include "DesignDocument.h"
#include "EraserTool.h"
#include "KeyScript.h"
#include "RecentDesigns.h"
#include "RectangleTool.h"
#include "SelectionTool.h"
#include "StickerTool.h"
#include "ToolStrip.h"

#include <QObject>
#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class TActorsPanel;
class TCanvasArea;
class TDesignCanvas;
class TEditorHost;
class TLevelCheck;
class TLinkLabel;

// The level editor: the editor screen with its canvas, its row of links,
// the tool strip, the actors panel and the notice line, put together around
// the design document and the tools. The window shows and hides the screen and hands
// on what concerns the editor from elsewhere (Open Level, closing); the
// editor asks the window for the rest through its host.
//
// Work is never lost: every edit can be undone, replacing or closing unsaved
// work asks first, and unsaved work is kept in an autosave file that the
// next start offers back after a crash.
class TLevelEditor : public QObject {
    Q_OBJECT

public:
    TLevelEditor(TEditorHost& host, QWidget* window);
    ~TLevelEditor() override;

    // The editor screen, covering the window, hidden until the window shows
    // it.
    QWidget* Screen() const { return FScreen; }

    // The file dialogs and the questions, replaceable so that tests need no
    // one to answer them. A dialog returns the chosen path, or an empty
    // string when cancelled; AskToRestore answers true to restore. The open
    // dialog offers the recent designs first.
    std::function<QString(const QString& offeredPath)> SaveDialog;
    std::function<QString(const QString& lastChosen)> OpenDialog;
    TDesignDocument::TAskToSave AskToSave;
    std::function<bool()> AskToRestore;
    // True to replace the existing file of that path.
    std::function<bool(const QString& path)> AskToReplace;
    // The level's new title, or none when the question is cancelled.
    std::function<std::optional<QString>(const QString& title)> AskForTitle;
    // True to play a design that the question says cannot be won.
    std::function<bool(const QString& question)> AskToPlay;
    // The open dialog as it is unless replaced: the recent designs with
    // their thumbnails first, when there are any, then the file dialog for
    // any other file.
    QString ChooseFileToOpen(const QString& lastChosen);

    // "Open Level" on the level grid: the chosen file is played through the
    // design.
    void OpenLevelLinkClick();
    // Asked before the window closes; false keeps it open.
    bool CloseRequested();
    // To be called once the window shows: offers back the work that an
    // earlier run left unsaved.
    void OfferRecovery();
    // A level file named on the command line, without a dialog: played at
    // once as a lone level, or opened as "Open" opens it (the editor screen
    // is the caller's to show). A file that cannot be opened is reported as
    // "Open" and "Open Level" report it.
    void PlayFile(const QString& path);
    void EditFile(const QString& path);

    TDesignDocument& Document() { return FDocument; }
    const TDesignDocument& Document() const { return FDocument; }
    TLevelCheck& Check() const { return *FCheck; }

    // The editor state: the colour of new strokes, whether a sticker is
    // chosen (clicks stamp it, nothing is painted), whether a stroke is
    // under way, and the sticker preview.
    TColour BrushColor() const { return FBrushSettings.BrushColor; }
    TBrushSize BrushSize() const { return FBrushSettings.Size; }
    bool StickerMode() const { return FTool == &FSticker; }
    bool Drawing() const { return FTool->Busy(); }
    const TActorCursor& ActorCursor() const { return FSticker.ActorCursor(); }
    const TSelectionTool& Selection() const { return FSelection; }
    int Zoom() const;

signals:
    // A sticker went onto the design; the design went into a file.
    void Stamped();
    void Saved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildScreen();
    TLinkLabel* AddLink(const QString& control, const QString& text, int x, int y);
    void ConnectControls();
    void AddShortcuts();
    void SetUpDialogs();

    // The canvas, in picture coordinates. Ctrl with the right button plays
    // the design from that place instead.
    void LevelDesignMouseDown(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void LevelDesignMouseMove(QPointF at);
    void LevelDesignMouseUp(QPointF at, Qt::MouseButton button);
    void LevelDesignMouseLeave();

    // The actors panel: a swatch, the eraser or one of the 26 stickers.
    void PanelImageClick(const QString& control, QPointF at);
    void PinkClick();
    void YellowClick();
    void BlueClick();
    void GrayClick();
    void GreenClick();
    void EraserStickerClick();
    void MinusPinkClick(const QString& sticker, QPointF at);
    void ChooseBrush(TColour colour);
    void ClosePanelUnlessKept();
    void SetTool(TEditorTool* tool);
    // The tool strip.
    void StripToolChosen(TToolStrip::TTool tool);
    void SizeChosen(TBrushSize size);
    void ZoomChosen(int zoom);
    void GridToggled(bool shown);
    void ToggleGrid();
    // The selection's commands, by their keys.
    void CopyKey();
    void CutKey();
    void PasteKey();
    void DeleteKey();
    // Escape: closes a check, else puts a sticker away.
    void EscapeKey();

    // The links above the canvas.
    void ActorLinkClick();
    void ClearLinkClick();
    void InstructionsClick();
    void SaveLinkClick();
    void SaveAsLinkClick();
    void TitleLinkClick();
    void OpenLinkClick();
    void PlayLinkClick();
    void BackLinkClick();
    void UndoLinkClick();
    void RedoLinkClick();
    void CheckLinkClick();

    void PlayDesign(const TKeyScript& way = {});
    void PlayFromHere(QPointF at);
    // Asks about a design that cannot be won or has no start; true to play.
    bool PlayableOrWanted(const QImage& picture);
    QString PlayedTitle() const;
    // Saves to the design's own file, or as a new one when it has none.
    // True when the design was saved; false when the dialog was cancelled,
    // another file was not to be replaced or the file could not be written.
    bool SaveDesign();
    bool SaveDesignAs();
    // Where Save As starts: the design's own file, else a file named after
    // its title in the levels folder.
    QString OfferedSavePath();
    QString LevelsFolder();
    // Runs the open dialog and puts the chosen file into the design. True
    // when the design now holds it; a file that cannot be decoded leaves the
    // design as it was and says why, so unsaved work is never lost to it.
    bool LoadChosenFile();
    bool LoadFile(const QString& path);
    bool SettleUnsavedWork();
    // A design saved or opened is first among the recent ones.
    void Remember(const QString& path);

    void DesignChanged(const QStringList& notes);
    void UpdateCaption();
    void ShowNotice(const QString& text);
    void ScreenHidden();

    TEditorHost& FHost;
    TDesignDocument FDocument;
    TRecentDesigns FRecent;
    TBrushSettings FBrushSettings;
    TBrushTool FBrush;
    TEraserTool FEraser;
    TRectangleTool FFilledRectangle;
    TRectangleTool FRectangle;
    TSelectionTool FSelection;
    TStickerTool FSticker;
    TEditorTool* FTool;
    TEditorTool* FPaintingTool;  // the tool that paints or erases, last chosen
    bool FPressed = false;       // a press on the canvas waits for its release
    bool FPointerOver = false;   // the pointer is over the canvas, at
    QPointF FPointer;            // this point of the picture

    QWidget* FScreen;
    TCanvasArea* FCanvasArea;
    TDesignCanvas* FCanvas;
    TToolStrip* FToolStrip;
    TActorsPanel* FActorsPanel;
    QLabel* FNotice;
    TLevelCheck* FCheck;

    QString FLastOpened;
};
