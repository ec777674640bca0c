#pragma once

#include "DesignHistory.h"
#include "DesignPicture.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QTimer;

// What the level maker wants done with unsaved work before it is replaced
// or left.
enum class TUnsavedAnswer { Save, Discard, Cancel };

// The level being designed, as a document: its picture, the file it was
// last saved to or opened from, whether it changed since, its undo history
// and the autosave that keeps unsaved work safe from a crash.
//
// Every change is a step: a tool begins one, paints, and ends it, and the
// whole step is undone at once. Steps that start the design over (Clear,
// Open) end the notes of the steps before them.
class TDesignDocument : public QObject {
    Q_OBJECT

public:
    // Unsaved work is written at most this often.
    static constexpr int AutosaveIntervalMs = 30'000;

    TDesignDocument(const QString& autosavePath, QObject* parent = nullptr);

    const QImage& Picture() const { return FDesign.Picture(); }

    // A step runs from BeginStep to EndStep; in between, tools paint on
    // Painting() and call Painted() to have what they did shown at once.
    // Notes are what the step did wrong (a marker lost), kept with it.
    void BeginStep();
    TDesignPicture& Painting() { return FDesign; }
    void Painted();
    void EndStep(const QStringList& notes = {}, bool startsOver = false);
    // The design as the open step found it.
    const QImage& StepStart() const { return FStepStart; }

    void Undo();
    void Redo();
    const TDesignHistory& History() const { return FHistory; }
    // What still holds of the notes of the steps taken.
    QStringList Notes() const { return FHistory.Notes(); }

    // True while the design or its title differs from what was last saved
    // or opened (or from the empty start).
    bool Modified() const { return FHistory.State() != FSavedState || FTitle != FSavedTitle; }
    // The file's name, or "Untitled" before the first save.
    QString Name() const;
    const QString& FilePath() const { return FFilePath; }

    // The level's title, kept in its file and shown while it plays.
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& title);

    // Write the design to a file, or put a file's picture in its place as
    // one step. Each returns the message to show, or an empty string. A file
    // that cannot be opened leaves the design as it was. A picture of another
    // size than the level's is opened as the part of it the game plays,
    // padded with empty pixels where it is smaller, and a notice says so.
    QString SaveTo(const QString& path);
    QString OpenFrom(const QString& path);
    // What is told of a file that cannot be opened, from the reason given.
    static QString CannotOpen(const QString& reason);

    // Unsaved work is replaced or left only once the level maker has saved
    // it or let it go: asks, and saves when told to. True when it may go.
    // Work let go is taken back to what was saved when it is to stay in the
    // editor; Undo still has it.
    using TAskToSave = std::function<TUnsavedAnswer(const QString& designName)>;
    bool SettleUnsavedWork(const TAskToSave& ask, const std::function<bool()>& save, bool revertOnDiscard = false);
    // Back to what was last saved or opened, or to the empty start, as a
    // step that starts over.
    void Revert();

    // The autosave: unsaved work written beside the progress file, offered
    // back at the next start. Each returns a message or an empty string.
    const QString& AutosavePath() const { return FAutosavePath; }
    QString WriteAutosave();
    QString RemoveAutosave();
    // What the autosave timer does: writes work changed since the last time.
    void AutosaveTimerTimer();
    // Puts an autosave found at start back as unsaved work, if the level
    // maker wants it; it is removed otherwise. True when restored.
    bool Recover(const std::function<bool()>& askToRestore);

signals:
    // The pixels changed, also in the middle of a step.
    void PictureChanged();
    // A step was taken, undone or redone: the design is another one. Notes
    // are those of a step just taken.
    void DesignChanged(const QStringList& notes);
    // The name or the saved state may have changed.
    void StatusChanged();
    // Something the level maker should know that is no failure of what
    // was asked: an autosave that could not be written or removed on the
    // way, a picture opened at another size.
    void Notice(const QString& text);

private:
    void Replace(const QImage& picture);
    void StepsMoved(const QStringList& notes);
    // Removes the autosave where no one waits for the outcome.
    void DropAutosave();

    TDesignPicture FDesign;
    TDesignHistory FHistory;
    QImage FStepStart;  // null while no step is open
    std::uint64_t FSavedState = 0;
    std::uint64_t FAutosavedState = 0;
    QImage FSavedPicture;
    QString FFilePath;
    QString FTitle;
    QString FSavedTitle;
    QString FAutosavePath;
    QTimer* FAutosaveTimer;
};
