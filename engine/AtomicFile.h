#pragma once

#include <QByteArray>
#include <QString>

// The one way this program writes a file. The whole content goes to a new
// file beside the target; every write, the sync to disk and the close are
// checked; only then does a rename replace the target. A failure at any step
// (a full disk, a size limit, a folder without write access) leaves the old
// file byte for byte as it was, removes the half-written one and returns a
// message naming the file and the reason. Returns an empty string on success.
//
// A target that is a symbolic link is written through the link, and a file
// that is replaced keeps its permissions. A device or a named pipe is written
// to directly, never replaced.
QString WriteFileAtomically(const QString& path, const QByteArray& content);
