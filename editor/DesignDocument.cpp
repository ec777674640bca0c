#include "DesignDocument.h"

#include "PictureCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <utility>

namespace {

const QString UntitledName = QStringLiteral("Untitled");

}  // namespace

TDesignDocument::TDesignDocument(const QString& autosavePath, QObject* parent)
    : QObject(parent), FAutosavePath(autosavePath), FAutosaveTimer(new QTimer(this))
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

QString TDesignDocument::SaveTo(const QString& path)
{
    if (const QString error = SaveLevelPicture(FDesign.Picture(), path); !error.isEmpty())
        return QStringLiteral("Cannot save %1").arg(error);
    FSavedState = FHistory.State();
    FFilePath = path;
    emit StatusChanged();
    DropAutosave();
    return {};
}

QString TDesignDocument::OpenFrom(const QString& path)
{
    const TPictureResult opened = LoadLevelPicture(path);
    if (!opened.Ok())
        return QStringLiteral("Cannot open %1").arg(opened.Error);
    BeginStep();
    FDesign.Replace(opened.Picture);
    EndStep({}, true);
    FSavedState = FHistory.State();
    FFilePath = path;
    emit StatusChanged();
    DropAutosave();
    return {};
}

bool TDesignDocument::SettleUnsavedWork(const TAskToSave& ask, const std::function<bool()>& save)
{
    if (!Modified())
        return true;
    switch (ask(Name())) {
    case TUnsavedAnswer::Save: return save();
    case TUnsavedAnswer::Discard: return true;
    case TUnsavedAnswer::Cancel: return false;
    }
    return false;
}

// Written whole through a temporary file, like every save, so a crash or a
// full disk while writing leaves the previous autosave as it was.
QString TDesignDocument::WriteAutosave()
{
    const QString folder = QFileInfo(FAutosavePath).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("Cannot keep unsaved work: cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
    if (const QString error = SaveLevelPicture(FDesign.Picture(), FAutosavePath); !error.isEmpty())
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
        emit AutosaveFailed(error);
}

// Only a design that changed since the last autosave is written again.
void TDesignDocument::AutosaveTimerTimer()
{
    if (Modified() && FHistory.State() != FAutosavedState)
        if (const QString error = WriteAutosave(); !error.isEmpty())
            emit AutosaveFailed(error);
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
    FDesign.Replace(kept.Picture);
    EndStep({}, true);
    FAutosavedState = FHistory.State();
    return true;
}
