#include "LevelEditor.h"

#include "ActorsPanelLayout.h"
#include "CanvasMouse.h"
#include "DesignCanvas.h"
#include "LinkLabel.h"
#include "Nearest.h"
#include "PictureCodec.h"
#include "PictureView.h"
#include "StickerBook.h"
#include "ZumbrelMainUnit.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <cmath>
#include <utility>

namespace {

const QString FileFilter = QStringLiteral("PNG(*.png)");
const QString OfferedSaveName = QStringLiteral("Level.png");
const QString PngExtension = QStringLiteral(".png");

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

}  // namespace

TLevelEditor::TLevelEditor(TZumbrelForm& form)
    : QObject(&form), FForm(form), FActorCursorPosition(form.ActorCursor->pos())
{
    SaveDialog = [this](const QString& offeredName) {
        return QFileDialog::getSaveFileName(&FForm, QString(), offeredName, FileFilter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    OpenDialog = [this](const QString& lastChosen) {
        return QFileDialog::getOpenFileName(&FForm, QString(), lastChosen, FileFilter);
    };
    BuildActorsPanel();
    ConnectControls();
    ShowDesign();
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
        {FForm.OpenLevelLink, &TLevelEditor::OpenLevelLinkClick},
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
    Drawing = false;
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
    Drawing = false;
}

// Stamps where the preview is, again at every click while the mode lasts.
void TLevelEditor::LevelDesignClick()
{
    if (!StickerMode)
        return;
    FDesign.Stamp(FForm.ActorCursor->Picture(), FActorCursorPosition);
    ShowDesign();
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
    FDesign.Clear();
    ShowDesign();
    FForm.ActorsPanel->hide();
}

void TLevelEditor::InstructionsClick()
{
    FDesign.DrawInstructions();
    ShowDesign();
}

// The file is written whole, at the design's own size, through a temporary
// file, so a failed save never damages a file that was there.
void TLevelEditor::SaveLinkClick()
{
    const QString offered = FLastSaveFolder.isEmpty() ? OfferedSaveName : QDir(FLastSaveFolder).filePath(OfferedSaveName);
    const QString chosen = SaveDialog(offered);
    if (chosen.isEmpty())
        return;
    const QString path = WithPngExtension(chosen);
    FLastSaveFolder = QFileInfo(path).absolutePath();
    const QString error = SaveLevelPicture(FDesign.Picture(), path);
    if (!error.isEmpty())
        FForm.ShowError(QStringLiteral("Cannot save %1").arg(error));
}

void TLevelEditor::OpenLinkClick()
{
    LoadChosenFile();
    FForm.ActorsPanel->hide();
}

// The file is played through the design, so when its game ends the editor
// shows it, ready to be changed and saved.
void TLevelEditor::OpenLevelLinkClick()
{
    if (LoadChosenFile())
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
void TLevelEditor::PlayDesign()
{
    FForm.Game.CurrentLevelName.clear();
    FForm.StartGame(FDesign.Picture());
}

bool TLevelEditor::LoadChosenFile()
{
    const QString chosen = OpenDialog(FLastOpened);
    if (chosen.isEmpty())
        return false;
    FLastOpened = chosen;
    const TPictureResult opened = LoadLevelPicture(chosen);
    if (!opened.Ok()) {
        FForm.ShowError(QStringLiteral("Cannot open %1").arg(opened.Error));
        return false;
    }
    FDesign.Replace(opened.Picture);
    ShowDesign();
    return true;
}
