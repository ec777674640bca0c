#include "LevelEditor.h"

#include "ActorsPanelLayout.h"
#include "CanvasMouse.h"
#include "DesignCanvas.h"
#include "Fonts.h"
#include "LevelCheck.h"
#include "LinkLabel.h"
#include "MarkerLoss.h"
#include "Nearest.h"
#include "PictureCodec.h"
#include "PictureView.h"
#include "PlayArea.h"
#include "ProgramCaption.h"
#include "ScriptedPlay.h"
#include "StickerBook.h"
#include "ZumbrelMainUnit.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>

#include <cmath>
#include <utility>

namespace {

const QString FileFilter = QStringLiteral("PNG(*.png)");
const QString OfferedSaveName = QStringLiteral("Level.png");
const QString PngExtension = QStringLiteral(".png");
const QString WindowTitle = ProgramCaption;
const QString UntitledName = QStringLiteral("Untitled");
const QString AutosaveName = QStringLiteral("autosave.png");

// The links this editor adds to the row above the canvas, right of "Back"
// (which ends at 380), with the check apart at the row's end.
constexpr int UndoLinkX = 412;
constexpr int RedoLinkX = 460;
constexpr int CheckLinkX = 596;
constexpr int LinkRowY = -32;

// The notice line in the strip under the canvas.
constexpr int NoticeTop = LevelTop + LevelHeight + 2;
constexpr int NoticeHeight = 24;
constexpr int NoticePixels = 13;
const QColor NoticeColour(0xB0, 0x10, 0x30);

using THandler = void (TLevelEditor::*)();

// The six swatches choose a brush; every other panel image is a sticker.
const std::pair<std::string_view, THandler> SwatchHandlers[] = {
    {"Pink", &TLevelEditor::PinkClick},   {"Yellow", &TLevelEditor::YellowClick},
    {"Blue", &TLevelEditor::BlueClick},   {"Gray", &TLevelEditor::GrayClick},
    {"Green", &TLevelEditor::GreenClick}, {"EraserSticker", &TLevelEditor::EraserStickerClick},
};

THandler SwatchHandler(std::string_view control)
{
    for (const auto& [swatch, handler] : SwatchHandlers)
        if (swatch == control)
            return handler;
    return nullptr;
}

// The save dialog sets no default extension, so a typed name without
// exactly ".png" at its end (".PNG" does not count) gets one.
QString WithPngExtension(const QString& path)
{
    return path.endsWith(PngExtension, Qt::CaseSensitive) ? path : path + PngExtension;
}

// A found way played in place of the keyboard. The player's own Escape
// still counts, so watching can be left as any game.
TZumbrelForm::TKeySource PlayedBy(const TKeyScript& solution)
{
    return [solution](TKeyboard& keyboard, std::int64_t frame) {
        TFrameKeys keys = solution.KeysOfFrame(frame);
        keys.Escape = keyboard.Down(VkEscape);
        ApplyKeys(keyboard, keys);
    };
}

QString CannotOpen(const TPictureResult& failure)
{
    return QStringLiteral("Cannot open %1").arg(failure.Error);
}

TUnsavedAnswer AskWithMessageBox(QWidget* window, const QString& designName)
{
    const auto answer = QMessageBox::question(
        window, WindowTitle, QStringLiteral("Save the changes to %1?").arg(designName),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    switch (answer) {
    case QMessageBox::Save: return TUnsavedAnswer::Save;
    case QMessageBox::Discard: return TUnsavedAnswer::Discard;
    default: return TUnsavedAnswer::Cancel;
    }
}

}  // namespace

TLevelEditor::TLevelEditor(TZumbrelForm& form)
    : QObject(&form), FForm(form), FActorCursorPosition(form.ActorCursor->pos())
{
    AutosavePath = QFileInfo(form.ProgressFile().Path()).dir().filePath(AutosaveName);
    SaveDialog = [this](const QString& offeredName) {
        return QFileDialog::getSaveFileName(&FForm, QString(), offeredName, FileFilter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    OpenDialog = [this](const QString& lastChosen) {
        return QFileDialog::getOpenFileName(&FForm, QString(), lastChosen, FileFilter);
    };
    AskToSave = [this](const QString& designName) { return AskWithMessageBox(&FForm, designName); };
    AskToRestore = [this] {
        return QMessageBox::question(&FForm, WindowTitle,
                                     QStringLiteral("A design was left unsaved when Zumbrel last ended. Restore it?"))
               == QMessageBox::Yes;
    };
    FForm.CloseRequested = [this] { return FormCloseRequested(); };

    BuildActorsPanel();
    AddEditorLinks();
    ConnectControls();
    AddShortcuts();
    AutosaveTimer = new QTimer(this);
    AutosaveTimer->setInterval(AutosaveIntervalMs);
    connect(AutosaveTimer, &QTimer::timeout, this, &TLevelEditor::AutosaveTimerTimer);
    AutosaveTimer->start();
    // The caption and the notice follow the editor screen.
    FForm.LevelDesign->installEventFilter(this);
    ShowDesign();
}

void TLevelEditor::AddEditorLinks()
{
    UndoLink = FForm.LevelDesign->AddLink(QStringLiteral("Undo"), UndoLinkX, LinkRowY);
    UndoLink->setToolTip(QStringLiteral("Ctrl+Z"));
    RedoLink = FForm.LevelDesign->AddLink(QStringLiteral("Redo"), RedoLinkX, LinkRowY);
    RedoLink->setToolTip(QStringLiteral("Ctrl+Shift+Z or Ctrl+Y"));
    CheckLink = FForm.LevelDesign->AddLink(QStringLiteral("Check"), CheckLinkX, LinkRowY);
    CheckLink->setToolTip(QStringLiteral("Can the design be won? (Ctrl+K)"));

    Notice = new QLabel(&FForm);
    Notice->setObjectName(QStringLiteral("Notice"));
    Notice->setGeometry(LevelLeft, NoticeTop, LevelWidth, NoticeHeight);
    QFont font(InterfaceFontFamily);
    font.setPixelSize(NoticePixels);
    Notice->setFont(font);
    QPalette colours = Notice->palette();
    colours.setColor(QPalette::WindowText, NoticeColour);
    Notice->setPalette(colours);
    Notice->hide();

    Check = new TLevelCheck(FForm.LevelDesign);
    connect(Check, &TLevelCheck::WatchRequested, this, [this](const TKeyScript& solution) { PlayDesign(solution); });
}

// Active only while the canvas shows: during a game the keys are the game's.
void TLevelEditor::AddShortcuts()
{
    const std::pair<QKeySequence, THandler> shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Z), &TLevelEditor::UndoLinkClick},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &TLevelEditor::RedoLinkClick},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), &TLevelEditor::RedoLinkClick},
        {QKeySequence(Qt::CTRL | Qt::Key_K), &TLevelEditor::CheckLinkClick},
    };
    for (const auto& [keys, handler] : shortcuts)
        new QShortcut(keys, FForm.LevelDesign, this, handler, Qt::WindowShortcut);
}

void TLevelEditor::BuildActorsPanel()
{
    for (const TPanelImagePlace& place : ActorsPanelImages) {
        const QString control = QString::fromLatin1(place.Control.data(), qsizetype(place.Control.size()));
        TPictureView* image = AddPanelImage(control, place.X, place.Y);
        if (const THandler handler = SwatchHandler(place.Control))
            connect(image, &TPictureView::clicked, this, handler);
        else
            connect(image, &TPictureView::clicked, this, [this, image] { MinusPinkClick(image); });
    }
}

TPictureView* TLevelEditor::AddPanelImage(const QString& control, int x, int y)
{
    const QImage picture = StickerPicture(control);
    QSize size = picture.size();
    if (control == QLatin1String(WideControl.data(), qsizetype(WideControl.size())))
        size.setWidth(WideControlWidth);
    auto* image = new TPictureView(QRect(QPoint(x, y), size), FForm.ActorsPanel);
    image->setObjectName(control);
    image->SetPicture(picture);
    return image;
}

void TLevelEditor::ConnectControls()
{
    auto* mouse = new TCanvasMouse(FForm.LevelDesign, FForm.ActorsPanel);
    connect(mouse, &TCanvasMouse::MouseDown, this, [this](QPointF at) { LevelDesignMouseDown(at.x(), at.y()); });
    connect(mouse, &TCanvasMouse::MouseMove, this, [this](QPointF at) { LevelDesignMouseMove(at.x(), at.y()); });
    connect(mouse, &TCanvasMouse::MouseUp, this, &TLevelEditor::LevelDesignMouseUp);
    connect(mouse, &TCanvasMouse::MouseEnter, this, &TLevelEditor::LevelDesignMouseEnter);
    connect(mouse, &TCanvasMouse::MouseLeave, this, &TLevelEditor::LevelDesignMouseLeave);
    connect(FForm.LevelDesign, &TPictureView::clicked, this, &TLevelEditor::LevelDesignClick);

    const std::pair<TLinkLabel*, THandler> links[] = {
        {FForm.ActorLink, &TLevelEditor::ActorLinkClick}, {FForm.ClearLink, &TLevelEditor::ClearLinkClick},
        {FForm.Instructions, &TLevelEditor::InstructionsClick}, {FForm.SaveLink, &TLevelEditor::SaveLinkClick},
        {FForm.OpenLink, &TLevelEditor::OpenLinkClick}, {FForm.PlayLink, &TLevelEditor::PlayLinkClick},
        {FForm.OpenLevelLink, &TLevelEditor::OpenLevelLinkClick}, {UndoLink, &TLevelEditor::UndoLinkClick},
        {RedoLink, &TLevelEditor::RedoLinkClick}, {CheckLink, &TLevelEditor::CheckLinkClick},
    };
    for (const auto& [link, handler] : links)
        connect(link, &TLinkLabel::clicked, this, handler);
}

// Every change of the design picture is shown at once.
void TLevelEditor::ShowDesign()
{
    FForm.LevelDesign->SetPicture(FDesign.Picture());
}

bool TLevelEditor::ShiftPressed() const
{
    return FForm.Game.Keyboard.Down(VkShift);
}

// Any button starts a stroke: a dot, bigger with Shift held. The eraser's
// dot is transparent paint, which changes nothing; its square does the work.
void TLevelEditor::LevelDesignMouseDown(float X, float Y)
{
    if (StickerMode)
        return;
    EndStroke();
    BeginStep();
    if (BrushColor == Transparent) {
        const int reach = TDesignPicture::EraserReach;
        FDesign.EraseDesignRect(nearest(double(X) - reach), nearest(double(Y) - reach), 2 * reach, 2 * reach);
    }
    Drawing = true;
    LastPoint = CurrentPoint = QPointF(X, Y);
    FDesign.Dot(CurrentPoint, ShiftPressed() ? TDesignPicture::BigDotWidth : TDesignPicture::DotWidth, BrushColor);
    ShowDesign();
}

// A stroke goes on in segments from each pointer position to the next.
void TLevelEditor::LevelDesignMouseMove(float X, float Y)
{
    if (StickerMode) {
        FollowPointer(X, Y);
        return;
    }
    if (!Drawing)
        return;
    CurrentPoint = QPointF(X, Y);
    FDesign.Segment(LastPoint, CurrentPoint, BrushColor);
    if (BrushColor == Transparent)
        FDesign.EraseAlongLine(LastPoint, CurrentPoint);
    LastPoint = CurrentPoint;
    ShowDesign();
}

// The preview is centred on the pointer at its real position. The control
// can only sit on whole pixels, so for an odd-sized sticker it is shown
// half a pixel off; the stamp uses the real position.
void TLevelEditor::FollowPointer(float X, float Y)
{
    const QSize size = FForm.ActorCursor->Picture().size();
    FActorCursorPosition = QPointF(X - size.width() * 0.5, Y - size.height() * 0.5);
    FForm.ActorCursor->move(int(std::floor(FActorCursorPosition.x())), int(std::floor(FActorCursorPosition.y())));
}

void TLevelEditor::LevelDesignMouseUp()
{
    EndStroke();
}

void TLevelEditor::LevelDesignMouseEnter()
{
    if (StickerMode)
        FForm.ActorCursor->show();
}

// A stroke never resumes when the pointer comes back with the button held.
void TLevelEditor::LevelDesignMouseLeave()
{
    FForm.ActorCursor->hide();
    EndStroke();
}

// A stroke is one step, from its mouse-down to its end.
void TLevelEditor::EndStroke()
{
    if (!std::exchange(Drawing, false))
        return;
    EndStep();
}

// Stamps where the preview is, again at every click while the mode lasts.
void TLevelEditor::LevelDesignClick()
{
    if (!StickerMode)
        return;
    BeginStep();
    const QImage before = FStepStart;
    const TStampLayer layer = FDesign.Stamp(FForm.ActorCursor->Picture(), FActorCursorPosition);
    const std::optional<TMarkerLoss> loss = TMarkerLoss::Of(layer, before, FDesign.Picture());
    const QString note = loss ? loss->Describe(FChosenSticker) : QString();
    EndStep(loss ? QStringList{note} : QStringList{});
    emit Stamped();
    if (loss)
        ShowNotice(note);
}

void TLevelEditor::PinkClick() { ChooseBrush(PinkStage); }
void TLevelEditor::YellowClick() { ChooseBrush(YellowStage); }
void TLevelEditor::BlueClick() { ChooseBrush(BlueStage); }
void TLevelEditor::GrayClick() { ChooseBrush(GrayStage); }
void TLevelEditor::GreenClick() { ChooseBrush(GreenStage); }
void TLevelEditor::EraserStickerClick() { ChooseBrush(Transparent); }

void TLevelEditor::ChooseBrush(TColour colour)
{
    BrushColor = colour;
    FForm.ActorsPanel->hide();
    FForm.ActorCursor->hide();
    StickerMode = false;
}

// The preview keeps its place until the pointer next moves over the canvas.
void TLevelEditor::MinusPinkClick(TPictureView* sticker)
{
    StickerMode = true;
    FChosenSticker = sticker->objectName();
    FForm.ActorCursor->show();
    FForm.ActorsPanel->hide();
    FForm.ActorCursor->SetPicture(sticker->Picture());
    FForm.ActorCursor->resize(sticker->Picture().size());
}

void TLevelEditor::ActorLinkClick()
{
    FForm.ActorsPanel->setVisible(!FForm.ActorsPanel->isVisible());
}

void TLevelEditor::ClearLinkClick()
{
    BeginStep();
    FDesign.Clear();
    EndStep({}, true);
    FForm.ActorsPanel->hide();
}

void TLevelEditor::InstructionsClick()
{
    BeginStep();
    FDesign.DrawInstructions();
    EndStep();
}

// The file is written whole, at the design's own size, through a temporary
// file, so a failed save never damages a file that was there.
void TLevelEditor::SaveLinkClick()
{
    SaveDesign();
}

bool TLevelEditor::SaveDesign()
{
    const QString offered = FLastSaveFolder.isEmpty() ? OfferedSaveName : QDir(FLastSaveFolder).filePath(OfferedSaveName);
    const QString chosen = SaveDialog(offered);
    if (chosen.isEmpty())
        return false;
    const QString path = WithPngExtension(chosen);
    FLastSaveFolder = QFileInfo(path).absolutePath();
    const QString error = SaveLevelPicture(FDesign.Picture(), path);
    if (!error.isEmpty()) {
        FForm.ShowError(QStringLiteral("Cannot save %1").arg(error));
        return false;
    }
    FSavedState = FHistory.State();
    FFileName = QFileInfo(path).fileName();
    RemoveAutosave();
    UpdateCaption();
    emit Saved();
    return true;
}

// Unsaved work is replaced only once the level maker has saved it or let it
// go. A save that does not happen keeps it.
bool TLevelEditor::SettleUnsavedWork()
{
    if (!Modified())
        return true;
    switch (AskToSave(DesignName())) {
    case TUnsavedAnswer::Save: return SaveDesign();
    case TUnsavedAnswer::Discard: return true;
    case TUnsavedAnswer::Cancel: return false;
    }
    return false;
}

// Leaving with nothing unsaved, or on purpose without it, leaves no autosave
// to be offered at the next start.
bool TLevelEditor::FormCloseRequested()
{
    if (!SettleUnsavedWork())
        return false;
    RemoveAutosave();
    return true;
}

void TLevelEditor::OpenLinkClick()
{
    if (SettleUnsavedWork())
        LoadChosenFile();
    FForm.ActorsPanel->hide();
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
    FForm.ActorsPanel->hide();
}

// The game plays its own copy; the design stays as it is. The level name is
// emptied first, so that even a game whose first frame ends it comes back
// to the editor rather than to the level grid.
//
// A test game is where a crash is likeliest, so unsaved work is kept first.
void TLevelEditor::PlayDesign(const TKeyScript& solution)
{
    // The game screen would hide a notice at once, so a failure here is
    // reported in a message the maker must close before the game starts.
    if (Modified())
        if (const QString error = WriteAutosave(); !error.isEmpty())
            FForm.ShowError(error);
    FForm.Game.CurrentLevelName.clear();
    FForm.StartGame(FDesign.Picture(), solution.FrameCount() > 0 ? PlayedBy(solution) : nullptr);
}

void TLevelEditor::PlayFile(const QString& path)
{
    const TPictureResult opened = LoadLevelPicture(path);
    if (!opened.Ok()) {
        FForm.ShowError(CannotOpen(opened));
        return;
    }
    FForm.PlayLoneLevel(opened.Picture);
}

void TLevelEditor::EditFile(const QString& path)
{
    FLastOpened = path;
    if (SettleUnsavedWork())
        LoadFile(path);
}

bool TLevelEditor::LoadChosenFile()
{
    const QString chosen = OpenDialog(FLastOpened);
    if (chosen.isEmpty())
        return false;
    FLastOpened = chosen;
    return LoadFile(chosen);
}

bool TLevelEditor::LoadFile(const QString& path)
{
    const TPictureResult opened = LoadLevelPicture(path);
    if (!opened.Ok()) {
        FForm.ShowError(CannotOpen(opened));
        return false;
    }
    BeginStep();
    FDesign.Replace(opened.Picture);
    EndStep({}, true);
    FSavedState = FHistory.State();
    FFileName = QFileInfo(path).fileName();
    UpdateCaption();
    RemoveAutosave();
    return true;
}

// The step's start is a shared copy of the design: it costs nothing until
// the design changes, and then one copy for the whole step.
void TLevelEditor::BeginStep()
{
    FStepStart = FDesign.Picture();
}

void TLevelEditor::EndStep(const QStringList& notes, bool startsOver)
{
    const QImage before = std::exchange(FStepStart, QImage());
    if (before.isNull())
        return;
    if (FHistory.Record(before, FDesign.Picture(), notes, startsOver))
        DesignChanged();
}

void TLevelEditor::UndoLinkClick()
{
    EndStroke();
    if (!FHistory.CanUndo())
        return;
    QImage picture = FDesign.Picture();
    FHistory.Undo(picture);
    FDesign.Replace(picture);
    DesignChanged();
}

void TLevelEditor::RedoLinkClick()
{
    EndStroke();
    if (!FHistory.CanRedo())
        return;
    QImage picture = FDesign.Picture();
    FHistory.Redo(picture);
    FDesign.Replace(picture);
    DesignChanged();
}

// Back at the saved state, an autosave would only offer what is saved.
void TLevelEditor::DesignChanged()
{
    ShowDesign();
    Notice->hide();
    Check->DesignChanged();
    if (!Modified())
        RemoveAutosave();
    UpdateCaption();
}

void TLevelEditor::CheckLinkClick()
{
    EndStroke();
    FForm.ActorsPanel->hide();
    Check->Run(FDesign.Picture(), FHistory.Notes());
}

QString TLevelEditor::DesignName() const
{
    return FFileName.isEmpty() ? UntitledName : FFileName;
}

void TLevelEditor::UpdateCaption()
{
    if (!FForm.LevelDesign->isVisible()) {
        FForm.setWindowTitle(WindowTitle);
        return;
    }
    const QString mark = Modified() ? QStringLiteral(" *") : QString();
    FForm.setWindowTitle(QStringLiteral("%1 — %2%3").arg(WindowTitle, DesignName(), mark));
}

void TLevelEditor::ShowNotice(const QString& text)
{
    Notice->setText(text);
    Notice->setVisible(FForm.LevelDesign->isVisible());
}

bool TLevelEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FForm.LevelDesign && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        if (event->type() == QEvent::Hide)
            Notice->hide();
        UpdateCaption();
    }
    return false;
}

// Only a design that changed since the last autosave is written again.
void TLevelEditor::AutosaveTimerTimer()
{
    if (Modified() && FHistory.State() != FAutosavedState)
        if (const QString error = WriteAutosave(); !error.isEmpty())
            ShowNotice(error);
}

// Written whole through a temporary file, like every save, so a crash or a
// full disk while writing leaves the previous autosave as it was. Returns the
// message to show, or an empty string.
QString TLevelEditor::WriteAutosave()
{
    const QString folder = QFileInfo(AutosavePath).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("Cannot keep unsaved work: cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
    if (const QString error = SaveLevelPicture(FDesign.Picture(), AutosavePath); !error.isEmpty())
        return QStringLiteral("Cannot keep unsaved work: %1").arg(error);
    FAutosavedState = FHistory.State();
    return {};
}

void TLevelEditor::RemoveAutosave()
{
    QFile::remove(AutosavePath);
}

// What is restored is unsaved work: it asks to be saved like any other, and
// a single Undo gives back the empty start.
void TLevelEditor::OfferRecovery()
{
    if (!QFile::exists(AutosavePath))
        return;
    const TPictureResult kept = LoadLevelPicture(AutosavePath);
    if (!kept.Ok() || !AskToRestore()) {
        RemoveAutosave();
        return;
    }
    BeginStep();
    FDesign.Replace(kept.Picture);
    EndStep({}, true);
    FAutosavedState = FHistory.State();
}
