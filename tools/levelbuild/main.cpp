// zumbrel-levelbuild: turns the level sources into the built-in level pictures.
//
//   zumbrel-levelbuild REPO            writes assets/levels/LEVELn.png and docs/levels.png
//   zumbrel-levelbuild REPO --check    only compares the committed pictures with their sources
//
// Each source assets/levels/src/LEVELn.txt is replayed through the editor's
// own painting and stamping, so a picture is exactly what the editor makes.
#include "AtomicFile.h"
#include "BuiltInLevels.h"
#include "LevelContactSheet.h"
#include "LevelSource.h"
#include "PictureCodec.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

int Fail(const QString& message)
{
    std::fprintf(stderr, "zumbrel-levelbuild: %s\n", qPrintable(message));
    return 1;
}

// The built-in pictures are written in the format's own file colours, as
// they always were, rather than in a save's: some soft edges then open a
// unit off what was painted, and the game's recorded plays of the levels
// are of the pictures as they open.
QString WriteAsBuilt(const QImage& picture, const QString& path)
{
    const QByteArray bytes = EncodeFilePicture(ToFilePicture(picture));
    if (bytes.isEmpty())
        return QStringLiteral("%1: the picture could not be encoded as PNG").arg(path);
    return WriteFileAtomically(path, bytes);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty())
        return Fail(QStringLiteral("usage: zumbrel-levelbuild REPO [--check]"));
    const QDir repo(arguments[0]);
    const bool check = arguments.contains(QStringLiteral("--check"));

    std::vector<TLevelThumbnail> thumbnails;
    int problems = 0;
    for (int n = 1; n <= BuiltInLevelCount; ++n) {
        const QString sourcePath = repo.filePath(QStringLiteral("assets/levels/src/LEVEL%1.txt").arg(n));
        QFile source(sourcePath);
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const TLevelSourceResult built = BuildLevelSource(QString::fromUtf8(source.readAll()));
        if (!built.Ok()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(sourcePath), qPrintable(built.Error));
            ++problems;
            continue;
        }
        const QImage& picture = built.Level.Design.Picture();
        const QString picturePath = repo.filePath(QStringLiteral("assets/levels/LEVEL%1.png").arg(n));
        if (check) {
            // Compared as written: the format's file colours do not give
            // back every partly transparent value exactly.
            const TPictureResult committed = LoadLevelPicture(picturePath);
            if (!committed.Ok() || committed.Picture != ToGamePicture(ToFilePicture(picture))) {
                std::fprintf(stderr, "%s does not match its source\n", qPrintable(picturePath));
                ++problems;
            }
        } else if (const QString error = WriteAsBuilt(picture, picturePath); !error.isEmpty()) {
            return Fail(error);
        }
        thumbnails.push_back({n, built.Level.Name, picture});
    }
    if (!check && !thumbnails.empty()) {
        const QString sheet = repo.filePath(QStringLiteral("docs/levels.png"));
        if (const QString error = WriteAsBuilt(LevelContactSheet(thumbnails), sheet); !error.isEmpty())
            return Fail(error);
    }
    std::printf("%zu levels %s, %d problems\n", thumbnails.size(), check ? "checked" : "built", problems);
    return problems == 0 ? 0 : 1;
}
