#pragma once

#include <QByteArray>
#include <QString>

// The file that keeps the progress from one run to the next: one line of
// the progress text and a CR LF, in the user's data folder. It is read (or
// created) once at start and written once when the window closes.
class TProgressFile {
public:
    struct TLoadResult {
        QString ProgressText;
        QString Error;  // empty on success
        bool Ok() const { return Error.isEmpty(); }
    };

    explicit TProgressFile(QString path);

    // <data home>/Zumbrel/Data.txt, the data home being $XDG_DATA_HOME or
    // else ~/.local/share; empty when neither can be found.
    static QString DefaultPath();

    const QString& Path() const { return FPath; }

    // Reads the first line of the file; a missing file is created, with its
    // folders, holding a fresh progress.
    TLoadResult Load() const;

    // Rewrites the file with this one line, atomically, so a crash or a full
    // disk never leaves a truncated file. Only an existing file is written:
    // one deleted while the program ran stays deleted. Returns an empty
    // string or the reason of the failure.
    QString Save(const QString& progressText) const;

    // The first line: the bytes before the first line feed, without any
    // carriage return. Bytes are read as Latin-1 so that every byte survives
    // a read and a write unchanged.
    static QString FirstLine(const QByteArray& content);

private:
    static QString DataHome();
    TLoadResult Create() const;
    QString Write(const QString& progressText) const;

    QString FPath;
};
