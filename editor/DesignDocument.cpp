#include "DesignDocument.h"

#include "PictureCodec.h"
#include "PlayArea.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstring>
#include <utility>

namespace {

const QString UntitledName = QStringLiteral("Untitled");

// The game plays the top-left 650 x 450 pixels of a picture: that part, in
// a level-sized picture.
QImage LevelArea(const QImage& picture)
{
    if (picture.size() == QSize(LevelWidth, LevelHeight))
        return picture;
    QImage area(LevelWidth, LevelHeight, QImage::Format_ARGB32_Premultiplied);
    area.fill(Transparent);
    const QRect kept = picture.rect() & area.rect();
    for (int y = 0; y < kept.height(); ++y)
        std::memcpy(area.scanLine(y), picture.constScanLine(y), std::size_t(kept.width()) * sizeof(TColour));
    return area;
}

QString SizeNotice(const QString& name, QSize size)
{
    const QString opened = QStringLiteral("%1 is %2 x %3 pixels: ").arg(name).arg(size.width()).arg(size.height());
    const QSize kept = size.boundedTo(QSize(LevelWidth, LevelHeight));
    if (kept == size)
        return opened + QStringLiteral("it was padded with empty pixels to the level's %1 x %2").arg(LevelWidth).arg(LevelHeight);
    if (size.width() >= LevelWidth && size.height() >= LevelHeight)
        return opened + QStringLiteral("only its top-left %1 x %2, which the game plays, was opened").arg(LevelWidth).arg(LevelHeight);
    return opened + QStringLiteral("its top-left %1 x %2 was opened and padded with empty pixels to the level's %3 x %4")
                        .arg(kept.width()).arg(kept.height()).arg(LevelWidth).arg(LevelHeight);
}

}  // namespace

TDesignDocument::TDesignDocument(const QString& autosavePath, QObject* parent)
    : QObject(parent), FSavedPicture(FDesign.Picture()), FAutosavePath(autosavePath), FAutosaveTimer(new QTimer(this))
{
    FAutosaveTimer->setInterval(AutosaveIntervalMs);
    connect(FAutosaveTimer, &QTimer::timeout, this, &TDesignDocument::AutosaveTimerTimer);
    FAutosaveTimer->start();
}

// The step's start is a shared copy of the design: it costs nothing until
// the design changes, and then one copy for the whole step.
void TDesignDocument::BeginStep()
{
    FStepStart = FDesign.Picture();
}

void TDesignDocument::Painted()
{
    emit PictureChanged();
}

void TDesignDocument::EndStep(const QStringList& notes, bool startsOver)
{
    const QImage before = std::exchange(FStepStart, QImage());
    if (before.isNull())
        return;
    if (FHistory.Record(before, FDesign.Picture(), notes, startsOver))
        StepsMoved(notes);
}

void TDesignDocument::Undo()
{
    if (!FHistory.CanUndo())
        return;
    QImage picture = FDesign.Picture();
    FHistory.Undo(picture);
    Replace(picture);
    StepsMoved({});
}

void TDesignDocument::Redo()
{
    if (!FHistory.CanRedo())
        return;
    QImage picture = FDesign.Picture();
    FHistory.Redo(picture);
    Replace(picture);
    StepsMoved({});
}

void TDesignDocument::Replace(const QImage& picture)
{
    FDesign.Replace(picture);
    emit PictureChanged();
}

// Back at the saved state, an autosave would only offer what is saved.
void TDesignDocument::StepsMoved(const QStringList& notes)
{
    emit PictureChanged();
    emit DesignChanged(notes);
    if (!Modified())
        DropAutosave();
    emit StatusChanged();
}

QString TDesignDocument::Name() const
{
    return FFilePath.isEmpty() ? UntitledName : QFileInfo(FFilePath).fileName();
}

void TDesignDocument::SetTitle(const QString& title)
{
    FTitle = title;
    emit StatusChanged();
}

QString TDesignDocument::SaveTo(const QString& path)
{
    if (const QString error = SaveLevelPicture(FDesign.Picture(), path, FTitle); !error.isEmpty())
        return QStringLiteral("Cannot save %1").arg(error);
    FSavedState = FHistory.State();
    FSavedPicture = FDesign.Picture();
    FSavedTitle = FTitle;
    FFilePath = path;
    emit StatusChanged();
    DropAutosave();
    return {};
}

QString TDesignDocument::OpenFrom(const QString& path)
{
    const TPictureResult opened = LoadLevelPicture(path);
    if (!opened.Ok())
        return CannotOpen(opened.Error);
    BeginStep();
    FDesign.Replace(LevelArea(opened.Picture));
    EndStep({}, true);
    FSavedState = FHistory.State();
    FSavedPicture = FDesign.Picture();
    FTitle = FSavedTitle = opened.Title;
    FFilePath = path;
    emit StatusChanged();
    DropAutosave();
    if (opened.Picture.size() != QSize(LevelWidth, LevelHeight))
        emit Notice(SizeNotice(Name(), opened.Picture.size()));
    return {};
}

QString TDesignDocument::CannotOpen(const QString& reason)
{
    return QStringLiteral("Cannot open %1").arg(reason);
}

bool TDesignDocument::SettleUnsavedWork(const TAskToSave& ask, const std::function<bool()>& save,
                                        bool revertOnDiscard)
{
    if (!Modified())
        return true;
    switch (ask(Name())) {
    case TUnsavedAnswer::Save: return save();
    case TUnsavedAnswer::Discard:
        if (revertOnDiscard)
            Revert();
        return true;
    case TUnsavedAnswer::Cancel: return false;
    }
    return false;
}

// The saved state moves to the step that reverts, so the work let go is
// one Undo away and shows as unsaved there.
void TDesignDocument::Revert()
{
    const QImage before = FDesign.Picture();
    FDesign.Replace(FSavedPicture);
    FTitle = FSavedTitle;
    if (FHistory.Record(before, FDesign.Picture(), {}, true))
        FSavedState = FHistory.State();
    StepsMoved({});
}

// Written whole through a temporary file, like every save, so a crash or a
// full disk while writing leaves the previous autosave as it was.
QString TDesignDocument::WriteAutosave()
{
    const QString folder = QFileInfo(FAutosavePath).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("Cannot keep unsaved work: cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
    if (const QString error = SaveLevelPicture(FDesign.Picture(), FAutosavePath, FTitle); !error.isEmpty())
        return QStringLiteral("Cannot keep unsaved work: %1").arg(error);
    FAutosavedState = FHistory.State();
    return {};
}

// An autosave that stays would offer old work again at the next start.
QString TDesignDocument::RemoveAutosave()
{
    QFile autosave(FAutosavePath);
    if (!autosave.exists() || autosave.remove())
        return {};
    return QStringLiteral("Cannot remove the autosave %1: %2")
        .arg(QDir::toNativeSeparators(FAutosavePath), autosave.errorString());
}

void TDesignDocument::DropAutosave()
{
    if (const QString error = RemoveAutosave(); !error.isEmpty())
        emit Notice(error);
}

// Only a design that changed since the last autosave is written again.
void TDesignDocument::AutosaveTimerTimer()
{
    if (Modified() && FHistory.State() != FAutosavedState)
        if (const QString error = WriteAutosave(); !error.isEmpty())
            emit Notice(error);
}

// What is restored is unsaved work: it asks to be saved like any other, and
// a single Undo gives back the empty start.
bool TDesignDocument::Recover(const std::function<bool()>& askToRestore)
{
    if (!QFile::exists(FAutosavePath))
        return false;
    const TPictureResult kept = LoadLevelPicture(FAutosavePath);
    if (!kept.Ok() || !askToRestore()) {
        DropAutosave();
        return false;
    }
    BeginStep();
    FDesign.Replace(LevelArea(kept.Picture));
    EndStep({}, true);
    FAutosavedState = FHistory.State();
    SetTitle(kept.Title);
    return true;
}
