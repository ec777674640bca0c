/*
 * Builds the level editor's screen over the window, with the scrolled canvas, the actors panel,
 * the level check, the tool strip, the row of links and a notice line, and ties them to the design
 * document and the host. Mouse input reaches the current tool (FTool) in picture coordinates. Tool
 * changes all go through SetTool, which keeps FPaintingTool as the last tool that is not a sticker
 * or the selection. Saving, opening, recovery and closing go through the document, and errors go
 * to the host. Every question to the level maker goes through a function member set in
 * SetUpDialogs. Test games go to the host once PlayableOrWanted has accepted the picture.
 */
#include "LevelEditor.h"

#include "ActorsPanel.h"
#include "CanvasArea.h"
#include "CanvasMouse.h"
#include "DesignCanvas.h"
#include "EditorHost.h"
#include "Fonts.h"
#include "LevelCheck.h"
#include "LevelCheckPanel.h"
#include "LevelReport.h"
#include "LinkLabel.h"
#include "PictureCodec.h"
#include "PictureView.h"
#include "PlayArea.h"
#include "RecentDesignsDialog.h"
#include "StartHere.h"
#include "StickerBook.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QShortcut>

#include <utility>

namespace {

// The same filter serves both the open and the save dialogs.
const QString FileFilter = QStringLiteral("PNG(*.png)");
// Used when a title has nothing left once the characters a file name cannot hold are removed.
const QString UntitledFileName = QStringLiteral("Level");
const QString PngExtension = QStringLiteral(".png");
const QString AutosaveName = QStringLiteral("autosave.png");
const QString RecentListName = QStringLiteral("recent.txt");
const QString LevelsFolderName = QStringLiteral("Levels");
// What a file name cannot hold on one system or another.
const QString NotInFileNames = QStringLiteral("/\\:*?\"<>|");
const QString QuestionTitle = QStringLiteral("Zumbrel");

// The links in a row above the canvas, relative to it. The editor's own
// additions sit right of "Back" (which ends at 380), with the check apart at
// the row's end.
struct TLinkPlace {
    // Control is the object name by which the link is found again with findChild; X and Y are
    // offsets from the canvas's top-left corner.
    const char* Control;
    const char* Text;
    int X;
    int Y;
};
// The names here must match those in ConnectControls' table and in BuildScreen's findChild calls,
// since every link is looked up by name.
constexpr TLinkPlace LinkPlaces[] = {
    {"ActorLink", "Actors", 0, -32},
    {"PlayLink", "Play", 56, -32},
    {"OpenLink", "Open", 144, -32},
    {"SaveLink", "Save", 200, -33},
    {"BackLink", "Back", 344, -32},
    {"ClearLink", "Clear", 96, -32},
    {"Instructions", "Instructions", 248, -32},
    {"SaveAsLink", "Save As", 392, -32},
    {"TitleLink", "Title", 462, -32},
    {"UndoLink", "Undo", 508, -32},
    {"RedoLink", "Redo", 556, -32},
    {"CheckLink", "Check", 604, -32},
};
// "Save" keeps its width whatever its text needs.
constexpr int SaveLinkWidth = 40;

// The tool strip in the margin left of the canvas.
constexpr int ToolStripLeft = 2;

// The notice line in the strip under the canvas.
constexpr int NoticeTop = LevelTop + LevelHeight + 2;
constexpr int NoticeHeight = 24;
constexpr int NoticePixels = 13;
// Used for the notice text only.
const QColor NoticeColour(0xB0, 0x10, 0x30);

using THandler = void (TLevelEditor::*)();

// The save dialog sets no default extension, so a typed name without
// ".png" at its end, in any case, gets one.
QString WithPngExtension(const QString& path)
{
    // "Level" becomes "Level.png", "Level.PNG" stays as it is, and "a.png.txt" becomes
    // "a.png.txt.png".
    return path.endsWith(PngExtension, Qt::CaseInsensitive) ? path : path + PngExtension;
}

QString FileNameOf(const QString& title)
{
    QString name = title;
    name.removeIf([](QChar c) { return NotInFileNames.contains(c); });
    name = name.simplified();
    return (name.isEmpty() ? UntitledFileName : name) + PngExtension;
}

bool SameFile(const QString& a, const QString& b)
{
    // An empty a never matches, so a design with no file is never taken for the file being
    // replaced. Both paths are made absolute first, so a relative and an absolute form of one path
    // match.
    return !a.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

TUnsavedAnswer AskWithMessageBox(QWidget* window, const QString& designName)
{
    // Save is the default button; any answer other than Save or Discard, closing the box included,
    // counts as Cancel.
    const auto answer = QMessageBox::question(
        window, QuestionTitle, QStringLiteral("Save the changes to %1?").arg(designName),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    switch (answer) {
    case QMessageBox::Save: return TUnsavedAnswer::Save;
    case QMessageBox::Discard: return TUnsavedAnswer::Discard;
    default: return TUnsavedAnswer::Cancel;
    }
}

}  // namespace

// All the painting tools share FBrushSettings, so a size or colour chosen once holds for the
// brush, the eraser and both rectangles. Both the current tool and the painting tool start as the
// brush.
TLevelEditor::TLevelEditor(TEditorHost& host, QWidget* window)
    : QObject(window),
      FHost(host),
      FDocument(QDir(host.DataFolder()).filePath(AutosaveName)),
      FRecent(QDir(host.DataFolder()).filePath(RecentListName)),
      FBrush(FDocument, FBrushSettings),
      FEraser(FDocument, FBrushSettings),
      FFilledRectangle(FDocument, FBrushSettings, true),
      FRectangle(FDocument, FBrushSettings, false),
      FSelection(FDocument),
      FSticker(FDocument),
      FTool(&FBrush),
      FPaintingTool(&FBrush),
      FScreen(new QWidget(window))
{
    // The sticker tool's stamping is passed on as the editor's own signal.
    FSticker.Stamped = [this] { emit Stamped(); };
    // The order is needed: the controls must exist before they are connected, and the shortcuts
    // attach to the canvas that BuildScreen makes.
    SetUpDialogs();
    BuildScreen();
    ConnectControls();
    AddShortcuts();
}

// The screen's widgets show the document and use the tools: they go first.
TLevelEditor::~TLevelEditor()
{
    // Removed first, so events that arise while the screen's widgets are being deleted no longer
    // reach eventFilter and ScreenHidden.
    FScreen->removeEventFilter(this);
    delete FScreen;
}

void TLevelEditor::SetUpDialogs()
{
    // The screen was made with the window as its parent, so every dialog below opens over that
    // window.
    QWidget* window = FScreen->window();
    // The dialog's own question about replacing would not see the ".png"
    // added afterwards, so the editor asks its own.
    SaveDialog = [window](const QString& offeredPath) {
        return QFileDialog::getSaveFileName(window, QString(), offeredPath, FileFilter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    // Goes through ChooseFileToOpen, which may offer the recent designs before any file dialog.
    OpenDialog = [this](const QString& lastChosen) { return ChooseFileToOpen(lastChosen); };
    AskToSave = [window](const QString& designName) { return AskWithMessageBox(window, designName); };
    AskToRestore = [window] {
        return QMessageBox::question(window, QuestionTitle,
                                     QStringLiteral("A design was left unsaved when Zumbrel last ended. Restore it?"))
               == QMessageBox::Yes;
    };
    AskToReplace = [window](const QString& path) {
        return QMessageBox::question(window, QuestionTitle,
                                     QStringLiteral("%1 already exists. Replace it?").arg(QFileInfo(path).fileName()))
               == QMessageBox::Yes;
    };
    AskToPlay = [window](const QString& question) {
        return QMessageBox::question(window, QuestionTitle, question) == QMessageBox::Yes;
    };
    // A cancelled dialog gives no value and leaves the title alone, while an accepted empty text
    // is a real, empty title.
    AskForTitle = [window](const QString& title) -> std::optional<QString> {
        bool ok = false;
        const QString chosen = QInputDialog::getText(window, QuestionTitle, QStringLiteral("Title of the level:"),
                                                     QLineEdit::Normal, title, &ok);
        return ok ? std::optional<QString>(chosen) : std::nullopt;
    };
}

// The screen covers the window; only its controls take the mouse.
void TLevelEditor::BuildScreen()
{
    FScreen->setObjectName(QStringLiteral("EditorScreen"));
    FScreen->setGeometry(FScreen->parentWidget()->rect());
    FScreen->hide();
    // Lets eventFilter see the screen's Show and Hide events.
    FScreen->installEventFilter(this);

    // The actors panel and the check are children of the area rather than of the canvas, which is
    // the area's scrolled widget.
    FCanvasArea = new TCanvasArea(QRect(LevelLeft, LevelTop, LevelWidth, LevelHeight), FScreen);
    FCanvas = new TDesignCanvas(FDocument, FCanvasArea);
    FCanvasArea->setWidget(FCanvas);
    FCanvas->SetTool(FTool);
    FActorsPanel = new TActorsPanel(FCanvasArea);
    FCheck = new TLevelCheck(FCanvas, FCanvasArea);
    FToolStrip = new TToolStrip(FScreen);
    FToolStrip->move(ToolStripLeft, LevelTop);

    // Each link lies at the canvas's corner plus its offset: "Play" is at LevelLeft + 56, LevelTop
    // − 32.
    for (const TLinkPlace& place : LinkPlaces)
        AddLink(QLatin1String(place.Control), QLatin1String(place.Text), place.X, place.Y);
    FScreen->findChild<TLinkLabel*>(QStringLiteral("SaveLink"))->resize(SaveLinkWidth, TLinkLabel::Height);
    FScreen->findChild<TLinkLabel*>(QStringLiteral("UndoLink"))->setToolTip(QStringLiteral("Ctrl+Z"));
    FScreen->findChild<TLinkLabel*>(QStringLiteral("RedoLink"))->setToolTip(QStringLiteral("Ctrl+Shift+Z or Ctrl+Y"));
    FScreen->findChild<TLinkLabel*>(QStringLiteral("CheckLink"))
        ->setToolTip(QStringLiteral("Can the design be won? (Ctrl+K)"));

    FNotice = new QLabel(FScreen);
    FNotice->setObjectName(QStringLiteral("Notice"));
    FNotice->setGeometry(LevelLeft, NoticeTop, LevelWidth, NoticeHeight);
    QFont font(InterfaceFontFamily);
    font.setPixelSize(NoticePixels);
    FNotice->setFont(font);
    QPalette colours = FNotice->palette();
    colours.setColor(QPalette::WindowText, NoticeColour);
    FNotice->setPalette(colours);
    FNotice->hide();
}

TLinkLabel* TLevelEditor::AddLink(const QString& control, const QString& text, int x, int y)
{
    auto* link = new TLinkLabel(text, LevelLeft + x, LevelTop + y, FScreen);
    link->setObjectName(control);
    return link;
}

void TLevelEditor::ConnectControls()
{
    auto* mouse = new TCanvasMouse(FCanvas, {FActorsPanel, static_cast<QWidget*>(FCheck->Panel)});
    // Positions are turned from canvas widget coordinates into picture coordinates once, here, so
    // the tools work in picture pixels at any zoom.
    const auto inPicture = [this](QPointF at) { return FCanvas->ToPicture(at); };
    connect(mouse, &TCanvasMouse::MouseDown, this,
            [this, inPicture](QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
                LevelDesignMouseDown(inPicture(at), button, modifiers);
            });
    connect(mouse, &TCanvasMouse::MouseMove, this, [this, inPicture](QPointF at) { LevelDesignMouseMove(inPicture(at)); });
    connect(mouse, &TCanvasMouse::MouseUp, this,
            [this, inPicture](QPointF at, Qt::MouseButton button) { LevelDesignMouseUp(inPicture(at), button); });
    connect(mouse, &TCanvasMouse::MouseLeave, this, &TLevelEditor::LevelDesignMouseLeave);
    connect(FActorsPanel, &TActorsPanel::ImageClicked, this, &TLevelEditor::PanelImageClick);
    connect(FToolStrip, &TToolStrip::ToolChosen, this, &TLevelEditor::StripToolChosen);
    connect(FToolStrip, &TToolStrip::SizeChosen, this, &TLevelEditor::SizeChosen);
    connect(FToolStrip, &TToolStrip::ZoomChosen, this, &TLevelEditor::ZoomChosen);
    connect(FToolStrip, &TToolStrip::GridToggled, this, &TLevelEditor::GridToggled);

    // The same object names as in LinkPlaces, each tied to its click handler.
    const std::pair<const char*, THandler> links[] = {
        {"ActorLink", &TLevelEditor::ActorLinkClick}, {"ClearLink", &TLevelEditor::ClearLinkClick},
        {"Instructions", &TLevelEditor::InstructionsClick}, {"SaveLink", &TLevelEditor::SaveLinkClick},
        {"OpenLink", &TLevelEditor::OpenLinkClick}, {"PlayLink", &TLevelEditor::PlayLinkClick},
        {"SaveAsLink", &TLevelEditor::SaveAsLinkClick}, {"TitleLink", &TLevelEditor::TitleLinkClick},
        {"BackLink", &TLevelEditor::BackLinkClick}, {"UndoLink", &TLevelEditor::UndoLinkClick},
        {"RedoLink", &TLevelEditor::RedoLinkClick}, {"CheckLink", &TLevelEditor::CheckLinkClick},
    };
    for (const auto& [control, handler] : links)
        connect(FScreen->findChild<TLinkLabel*>(QLatin1String(control)), &TLinkLabel::clicked, this, handler);

    connect(&FDocument, &TDesignDocument::DesignChanged, this, &TLevelEditor::DesignChanged);
    connect(&FDocument, &TDesignDocument::StatusChanged, this, &TLevelEditor::UpdateCaption);
    connect(&FDocument, &TDesignDocument::Notice, this, &TLevelEditor::ShowNotice);
    // Watching a way found plays the design with that way's key script.
    connect(FCheck, &TLevelCheck::WatchRequested, this, [this](const TKeyScript& way) { PlayDesign(way); });
}

// Active only while the canvas shows: during a game the keys are the game's.
void TLevelEditor::AddShortcuts()
{
    const std::pair<QKeySequence, THandler> shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Z), &TLevelEditor::UndoLinkClick},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &TLevelEditor::RedoLinkClick},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), &TLevelEditor::RedoLinkClick},
        {QKeySequence(Qt::CTRL | Qt::Key_K), &TLevelEditor::CheckLinkClick},
        {QKeySequence(Qt::CTRL | Qt::Key_S), &TLevelEditor::SaveLinkClick},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TLevelEditor::SaveAsLinkClick},
        {QKeySequence(Qt::CTRL | Qt::Key_O), &TLevelEditor::OpenLinkClick},
        {QKeySequence(Qt::Key_Escape), &TLevelEditor::EscapeKey},
        {QKeySequence(Qt::CTRL | Qt::Key_C), &TLevelEditor::CopyKey},
        {QKeySequence(Qt::CTRL | Qt::Key_X), &TLevelEditor::CutKey},
        {QKeySequence(Qt::CTRL | Qt::Key_V), &TLevelEditor::PasteKey},
        {QKeySequence(Qt::Key_Delete), &TLevelEditor::DeleteKey},
        {QKeySequence(Qt::CTRL | Qt::Key_G), &TLevelEditor::ToggleGrid},
    };
    for (const auto& [keys, handler] : shortcuts)
        new QShortcut(keys, FCanvas, this, handler, Qt::WindowShortcut);
    // Single letters without modifiers, each choosing the tool just as its button on the strip
    // does.
    const std::pair<Qt::Key, TToolStrip::TTool> toolKeys[] = {
        {Qt::Key_B, TToolStrip::TTool::Brush},     {Qt::Key_R, TToolStrip::TTool::FilledRectangle},
        {Qt::Key_O, TToolStrip::TTool::Rectangle}, {Qt::Key_S, TToolStrip::TTool::Selection},
        {Qt::Key_E, TToolStrip::TTool::Eraser},
    };
    for (const auto& [key, tool] : toolKeys)
        new QShortcut(QKeySequence(key), FCanvas, this, [this, tool = tool] { StripToolChosen(tool); },
                      Qt::WindowShortcut);
    // Qt::Key_0 + zoom gives the digit key, so zoom 3 is Ctrl+3; the keys run from Ctrl+1 to
    // Ctrl+MaxZoom.
    for (int zoom = 1; zoom <= TDesignCanvas::MaxZoom; ++zoom)
        new QShortcut(QKeySequence(Qt::CTRL | (Qt::Key_0 + zoom)), FCanvas, this, [this, zoom] { ZoomChosen(zoom); },
                      Qt::WindowShortcut);
}

void TLevelEditor::LevelDesignMouseDown(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Ctrl with the right button plays from that point and never reaches the tool; FPressed stays
    // false, so no drag follows.
    if (button == Qt::RightButton && modifiers.testFlag(Qt::ControlModifier)) {
        PlayFromHere(at);
        return;
    }
    FPressed = true;
    // The host supplies whether Shift is down, not the modifiers passed in.
    FTool->Press(at, button, FHost.ShiftPressed());
    FCanvas->update();
}

void TLevelEditor::LevelDesignMouseMove(QPointF at)
{
    // Kept so that a paste lands under the pointer.
    FPointerOver = true;
    FPointer = at;
    if (FPressed)
        FTool->Drag(at);
    else
        FTool->Hover(at);
    FCanvas->update();
}

void TLevelEditor::LevelDesignMouseUp(QPointF at, Qt::MouseButton button)
{
    // Cleared before the release, so moves that follow go to Hover again.
    FPressed = false;
    FTool->Release(at, button);
    FCanvas->update();
}

void TLevelEditor::LevelDesignMouseLeave()
{
    FPointerOver = false;
    FTool->Leave();
    FCanvas->update();
}

void TLevelEditor::PanelImageClick(const QString& control, QPointF at)
{
    // Any control not among these names is taken as a sticker and goes to MinusPinkClick.
    const std::pair<const char*, THandler> swatches[] = {
        {"Pink", &TLevelEditor::PinkClick}, {"Yellow", &TLevelEditor::YellowClick},
        {"Blue", &TLevelEditor::BlueClick}, {"Gray", &TLevelEditor::GrayClick},
        {"Green", &TLevelEditor::GreenClick}, {"EraserSticker", &TLevelEditor::EraserStickerClick},
    };
    for (const auto& [swatch, handler] : swatches)
        if (control == QLatin1String(swatch)) {
            (this->*handler)();
            return;
        }
    MinusPinkClick(control, at);
}

void TLevelEditor::PinkClick() { ChooseBrush(PinkStage); }
void TLevelEditor::YellowClick() { ChooseBrush(YellowStage); }
void TLevelEditor::BlueClick() { ChooseBrush(BlueStage); }
void TLevelEditor::GrayClick() { ChooseBrush(GrayStage); }
void TLevelEditor::GreenClick() { ChooseBrush(GreenStage); }

void TLevelEditor::EraserStickerClick()
{
    ClosePanelUnlessKept();
    SetTool(&FEraser);
}

void TLevelEditor::ClosePanelUnlessKept()
{
    if (!FActorsPanel->KeepOpen())
        FActorsPanel->hide();
}

// A colour is for painting: the brush takes it, or the rectangle being
// drawn with.
void TLevelEditor::ChooseBrush(TColour colour)
{
    FBrushSettings.BrushColor = colour;
    FToolStrip->ShowBrushColour(colour);
    ClosePanelUnlessKept();
    // A tool that paints in colour keeps working with the new colour, so a rectangle stays a
    // rectangle. The eraser, the selection and a sticker give way to the brush.
    const bool paintsInColour = FTool == &FBrush || FTool == &FFilledRectangle || FTool == &FRectangle;
    SetTool(paintsInColour ? FTool : &FBrush);
}

// Escape takes back the last thing taken up: an open check, a selection, a
// sticker.
void TLevelEditor::EscapeKey()
{
    // Only one thing is taken back per press: the check panel first, then a selection, then a
    // sticker, which returns to the last painting tool.
    if (FCheck->Panel->isVisible())
        FCheck->Close();
    else if (FTool == &FSelection && FSelection.HasSelection())
        FSelection.Drop();
    else if (StickerMode())
        SetTool(FPaintingTool);
    FCanvas->update();
}

// A panel that closes leaves the pointer over the canvas: the preview shows
// there at once. One kept open shows it once the pointer comes to the
// canvas.
void TLevelEditor::MinusPinkClick(const QString& sticker, QPointF at)
{
    // The sticker takes its picture from the panel's image under that name.
    FSticker.Choose(sticker, FActorsPanel->Image(sticker)->Picture());
    SetTool(&FSticker);
    ClosePanelUnlessKept();
    if (!FActorsPanel->isVisible())
        FSticker.Hover(FCanvas->ToPicture(FCanvas->mapFromGlobal(FActorsPanel->mapToGlobal(at))));
    FCanvas->update();
}

void TLevelEditor::SetTool(TEditorTool* tool)
{
    // The old tool leaves first so that its hover preview goes. A selection is dropped only when
    // another tool takes over from it.
    FTool->Leave();
    if (FTool == &FSelection && tool != &FSelection)
        FSelection.Drop();
    FTool = tool;
    // Stickers and the selection never become the painting tool, which lets Escape return to
    // brush, eraser or rectangle.
    if (tool != &FSticker && tool != &FSelection)
        FPaintingTool = tool;
    FCanvas->SetTool(tool);
    // Each tool has one entry here, so the strip shows exactly the tool now in use.
    const std::pair<const TEditorTool*, TToolStrip::TTool> strip[] = {
        {&FBrush, TToolStrip::TTool::Brush},         {&FFilledRectangle, TToolStrip::TTool::FilledRectangle},
        {&FRectangle, TToolStrip::TTool::Rectangle}, {&FSelection, TToolStrip::TTool::Selection},
        {&FEraser, TToolStrip::TTool::Eraser},       {&FSticker, TToolStrip::TTool::Sticker},
    };
    for (const auto& [candidate, shown] : strip)
        if (candidate == tool)
            FToolStrip->ShowTool(shown);
}

void TLevelEditor::StripToolChosen(TToolStrip::TTool tool)
{
    // The sticker is not in this table, so a strip choice that matches nothing changes no tool.
    const std::pair<TToolStrip::TTool, TEditorTool*> tools[] = {
        {TToolStrip::TTool::Brush, &FBrush},         {TToolStrip::TTool::FilledRectangle, &FFilledRectangle},
        {TToolStrip::TTool::Rectangle, &FRectangle}, {TToolStrip::TTool::Selection, &FSelection},
        {TToolStrip::TTool::Eraser, &FEraser},
    };
    for (const auto& [chosen, candidate] : tools)
        if (chosen == tool)
            SetTool(candidate);
    FCanvas->update();
}

void TLevelEditor::SizeChosen(TBrushSize size)
{
    FBrushSettings.Size = size;
    FToolStrip->ShowSize(size);
    FCanvas->update();
}

int TLevelEditor::Zoom() const
{
    return FCanvas->Zoom();
}

// The middle of what was seen stays in the middle.
void TLevelEditor::ZoomChosen(int zoom)
{
    FTool->Leave();
    // The viewport's middle is taken in picture coordinates before the zoom changes. FromPicture
    // then finds it at the new zoom, and margins of half the viewport (200 by 150 for a 400 by 300
    // view) centre it.
    const QPointF middle =
        FCanvas->ToPicture(FCanvas->mapFrom(FCanvasArea->viewport(), QRectF(FCanvasArea->viewport()->rect()).center()));
    FCanvas->SetZoom(zoom);
    FToolStrip->ShowZoom(FCanvas->Zoom());
    const QPointF shown = FCanvas->FromPicture(middle);
    FCanvasArea->ensureVisible(int(shown.x()), int(shown.y()), FCanvasArea->viewport()->width() / 2,
                               FCanvasArea->viewport()->height() / 2);
}

void TLevelEditor::GridToggled(bool shown)
{
    FCanvas->SetGridShown(shown);
    FToolStrip->ShowGrid(shown);
}

void TLevelEditor::ToggleGrid()
{
    GridToggled(!FCanvas->GridShown());
}

void TLevelEditor::CopyKey()
{
    FSelection.Copy();
}

void TLevelEditor::CutKey()
{
    FSelection.Cut();
    FCanvas->update();
}

// The pasted pixels come as a selection under the pointer, ready to move.
void TLevelEditor::PasteKey()
{
    // When nothing can be pasted, the tool stays as it was.
    if (!FSelection.CanPaste())
        return;
    SetTool(&FSelection);
    // With the pointer off the canvas no position is passed.
    FSelection.Paste(FPointerOver ? &FPointer : nullptr);
    FCanvas->update();
}

void TLevelEditor::DeleteKey()
{
    FSelection.Delete();
    FCanvas->update();
}

// The panel opens over a check's panel that may lie in the same corner.
void TLevelEditor::ActorLinkClick()
{
    // The panel toggles, and raise puts it above the check's panel.
    FActorsPanel->setVisible(!FActorsPanel->isVisible());
    FActorsPanel->raise();
}

void TLevelEditor::ClearLinkClick()
{
    // Begin and End make the clearing one step in the document's history.
    FDocument.BeginStep();
    FDocument.Painting().Clear();
    FDocument.EndStep({}, true);
    FActorsPanel->hide();
}

void TLevelEditor::InstructionsClick()
{
    FDocument.BeginStep();
    FDocument.Painting().DrawInstructions();
    FDocument.EndStep();
}

void TLevelEditor::SaveLinkClick()
{
    SaveDesign();
}

void TLevelEditor::SaveAsLinkClick()
{
    SaveDesignAs();
}

bool TLevelEditor::SaveDesign()
{
    // A design with no file yet goes through Save As.
    if (FDocument.FilePath().isEmpty())
        return SaveDesignAs();
    if (const QString error = FDocument.SaveTo(FDocument.FilePath()); !error.isEmpty()) {
        FHost.ReportError(error);
        return false;
    }
    // Noted among the recent designs only after a successful save; a failure to note it shows as a
    // notice and not as an error.
    Remember(FDocument.FilePath());
    emit Saved();
    return true;
}

bool TLevelEditor::SaveDesignAs()
{
    FTool->Leave();
    const QString chosen = SaveDialog(OfferedSavePath());
    if (chosen.isEmpty())
        return false;
    const QString path = WithPngExtension(chosen);
    // The question comes only for another existing file. Saving as the design's own file asks
    // nothing.
    if (QFileInfo::exists(path) && !SameFile(path, FDocument.FilePath()) && !AskToReplace(path))
        return false;
    if (const QString error = FDocument.SaveTo(path); !error.isEmpty()) {
        FHost.ReportError(error);
        return false;
    }
    Remember(path);
    emit Saved();
    return true;
}

void TLevelEditor::Remember(const QString& path)
{
    if (const QString error = FRecent.Note(path); !error.isEmpty())
        ShowNotice(error);
}

// The recent designs first, if there are any; any other file from there or
// straight away.
QString TLevelEditor::ChooseFileToOpen(const QString& lastChosen)
{
    QWidget* window = FScreen->window();
    // Cancelling the recent list opens nothing; choosing "other file" falls through to the file
    // dialog.
    if (const QStringList recent = FRecent.Paths(); !recent.isEmpty()) {
        TRecentDesignsDialog dialog(recent, window);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        if (!dialog.OtherFileWanted())
            return dialog.ChosenPath();
    }
    // The levels folder is empty when it cannot be made, and then the dialog opens at its own
    // default place.
    const QString start = lastChosen.isEmpty() ? LevelsFolder() : lastChosen;
    return QFileDialog::getOpenFileName(window, QString(), start, FileFilter);
}

QString TLevelEditor::OfferedSavePath()
{
    if (!FDocument.FilePath().isEmpty())
        return FDocument.FilePath();
    const QString name = FileNameOf(FDocument.Title());
    const QString folder = LevelsFolder();
    // With no levels folder, the bare file name is offered.
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

// Made when first needed; empty, and told, when it cannot be made.
QString TLevelEditor::LevelsFolder()
{
    const QString folder = QDir(FHost.DataFolder()).filePath(LevelsFolderName);
    // mkpath also succeeds when the folder already exists.
    if (QDir().mkpath(folder))
        return folder;
    FHost.ReportError(QStringLiteral("Cannot create the levels folder %1").arg(QDir::toNativeSeparators(folder)));
    return {};
}

void TLevelEditor::TitleLinkClick()
{
    FTool->Leave();
    // Spaces are trimmed at the ends and runs of them inside the title become one.
    if (const std::optional<QString> title = AskForTitle(FDocument.Title()))
        FDocument.SetTitle(title->simplified());
}

bool TLevelEditor::SettleUnsavedWork()
{
    FTool->Leave();
    // SaveDesign is the saving used when the maker answers Save, so a design with no file asks for
    // one.
    return FDocument.SettleUnsavedWork(AskToSave, [this] { return SaveDesign(); });
}

// Leaving with nothing unsaved, or on purpose without it, leaves no autosave
// to be offered at the next start.
bool TLevelEditor::CloseRequested()
{
    if (!SettleUnsavedWork())
        return false;
    // A failed removal is reported, but closing still goes on.
    if (const QString error = FDocument.RemoveAutosave(); !error.isEmpty())
        FHost.ReportError(error);
    return true;
}

void TLevelEditor::OpenLinkClick()
{
    if (SettleUnsavedWork())
        LoadChosenFile();
    // The panel is hidden whether or not a file was opened.
    FActorsPanel->hide();
}

// The file is played through the design, so when its game ends the editor
// shows it, ready to be changed and saved.
void TLevelEditor::OpenLevelLinkClick()
{
    if (SettleUnsavedWork() && LoadChosenFile())
        PlayDesign();
}

void TLevelEditor::PlayLinkClick()
{
    PlayDesign();
    FActorsPanel->hide();
}

// Asked here rather than later on the grid: nothing unsaved is left there.
void TLevelEditor::BackLinkClick()
{
    FTool->Leave();
    if (FDocument.SettleUnsavedWork(AskToSave, [this] { return SaveDesign(); }, true))
        FHost.LeaveEditor();
}

// The game plays its own copy; the design stays as it is. A test game is
// where a crash is likeliest, so unsaved work is kept first; the game screen
// would hide a notice at once, so a failure is told in a message the maker
// must close before the game starts.
// The Zumbrel starts where the level maker points; the design keeps its own
// start.
void TLevelEditor::PlayFromHere(QPointF at)
{
    FTool->Leave();
    const QImage played = WithStartAt(FDocument.Picture(), at);
    if (!PlayableOrWanted(played))
        return;
    FActorsPanel->hide();
    FHost.PlayDesign(played, {}, PlayedTitle());
}

void TLevelEditor::PlayDesign(const TKeyScript& way)
{
    FTool->Leave();
    // The check comes before the autosave, so a game the maker declines writes nothing.
    if (!PlayableOrWanted(FDocument.Picture()))
        return;
    // An autosave is written only for modified work; a failure to write it is reported and the
    // game still starts.
    if (FDocument.Modified())
        if (const QString error = FDocument.WriteAutosave(); !error.isEmpty())
            FHost.ReportError(error);
    FHost.PlayDesign(FDocument.Picture(), way, PlayedTitle());
}

// A test game goes by the design's title, or else by its file's name.
QString TLevelEditor::PlayedTitle() const
{
    return FDocument.Title().isEmpty() ? FDocument.Name() : FDocument.Title();
}

bool TLevelEditor::PlayableOrWanted(const QImage& picture)
{
    // No start and no crown gives the first question; a crown with no start gives the third; at
    // least one start with a crown plays at once.
    const TLevelReport report = TLevelReport::Of(picture);
    if (report.Starts == 0 && !report.HasCrown)
        return AskToPlay(QStringLiteral("The design has no start and no crown, so it cannot be won. Play it anyway?"));
    if (!report.HasCrown)
        return AskToPlay(QStringLiteral("The design has no crown, so it cannot be won. Play it anyway?"));
    if (report.Starts == 0)
        return AskToPlay(
            QStringLiteral("The design has no start, so the Zumbrel begins at the top-left corner. Play it anyway?"));
    return true;
}

void TLevelEditor::PlayFile(const QString& path)
{
    const TPictureResult opened = LoadLevelPicture(path);
    if (!opened.Ok()) {
        FHost.ReportError(TDesignDocument::CannotOpen(opened.Error));
        return;
    }
    // A level with no title of its own is played under its file's name.
    FHost.PlayLevelFile(opened.Picture, opened.Title.isEmpty() ? QFileInfo(path).fileName() : opened.Title);
}

void TLevelEditor::EditFile(const QString& path)
{
    // Kept even when settling is cancelled, so the next open dialog starts there.
    FLastOpened = path;
    if (SettleUnsavedWork())
        LoadFile(path);
}

bool TLevelEditor::LoadChosenFile()
{
    FTool->Leave();
    const QString chosen = OpenDialog(FLastOpened);
    if (chosen.isEmpty())
        return false;
    FLastOpened = chosen;
    return LoadFile(chosen);
}

bool TLevelEditor::LoadFile(const QString& path)
{
    // The recent list is changed only when the file opened.
    if (const QString error = FDocument.OpenFrom(path); !error.isEmpty()) {
        FHost.ReportError(error);
        return false;
    }
    Remember(path);
    return true;
}

void TLevelEditor::UndoLinkClick()
{
    FTool->Leave();
    FDocument.Undo();
}

void TLevelEditor::RedoLinkClick()
{
    FTool->Leave();
    FDocument.Redo();
}

// The notice and a check were about the design as it was.
void TLevelEditor::DesignChanged(const QStringList& notes)
{
    // The notes are shown after the notice is hidden, so a change that brings notes still shows
    // them.
    FSelection.DesignChanged();
    FNotice->hide();
    FCheck->DesignChanged();
    if (!notes.isEmpty())
        ShowNotice(notes.join(QStringLiteral("; ")));
}

void TLevelEditor::CheckLinkClick()
{
    FTool->Leave();
    FActorsPanel->hide();
    FCheck->Run(FDocument.Picture(), FDocument.Notes());
}

void TLevelEditor::UpdateCaption()
{
    // Off the editor screen the caption is emptied.
    if (!FScreen->isVisible()) {
        FHost.SetCaption(QString());
        return;
    }
    const QString mark = FDocument.Modified() ? QStringLiteral(" *") : QString();
    const QString title = FDocument.Title();
    // For title "Cave", name "cave.png" and modified work the caption is "Cave (cave.png) *";
    // without a title it is "cave.png *".
    FHost.SetCaption((title.isEmpty() ? FDocument.Name() : QStringLiteral("%1 (%2)").arg(title, FDocument.Name())) + mark);
}

void TLevelEditor::ShowNotice(const QString& text)
{
    FNotice->setText(text);
    // The text is always kept, but it is shown only while the screen is visible.
    FNotice->setVisible(FScreen->isVisible());
}

// The caption and the notice follow the editor screen.
bool TLevelEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FScreen && event->type() == QEvent::Show)
        UpdateCaption();
    else if (watched == FScreen && event->type() == QEvent::Hide)
        ScreenHidden();
    // Returning false lets the screen handle its own events as usual.
    return false;
}

// Whatever the screen goes to, a game or the level grid, the actors panel
// is closed when it comes back.
void TLevelEditor::ScreenHidden()
{
    FNotice->hide();
    FActorsPanel->hide();
    FTool->Leave();
    UpdateCaption();
}

// Restored work is unsaved work, and unsaved work is in the editor.
void TLevelEditor::OfferRecovery()
{
    // The editor is entered only when a design was restored.
    if (FDocument.Recover(AskToRestore))
        FHost.EnterEditor();
}
