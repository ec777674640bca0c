#pragma once

#include <QString>
#include <QStringList>

// The designs last saved or opened, newest first, kept in a small text file
// in the user's data folder, one path a line, so that "Open Level" can offer
// them at the next start too.
class TRecentDesigns {
public:
    static constexpr int MaxDesigns = 12;

    explicit TRecentDesigns(const QString& listPath);

    // The designs whose files are still there.
    QStringList Paths() const;
    // Puts the design first and writes the list. Returns the message to
    // show, or an empty string.
    QString Note(const QString& path);

private:
    QString FListPath;
    QStringList FPaths;
};
