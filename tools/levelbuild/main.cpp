// zumbrel-levelbuild: turns the level sources into the built-in level pictures.
//
//   zumbrel-levelbuild REPO                  writes assets/levels/LEVELn.png and docs/levels.png
//   zumbrel-levelbuild REPO --check          only compares the committed pictures with their sources
//   zumbrel-levelbuild --one SOURCE PICTURE  builds one source into a picture, for a level in the making
//
// Each source assets/levels/src/LEVELn.txt is replayed through the editor's
// own painting and stamping over its terrain, so a picture is exactly what
// the editor makes.
#include "AtomicFile.h"
#include "BuiltInLevels.h"
#include "LevelContactSheet.h"
#include "LevelSource.h"
#include "PictureCodec.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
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

// The source built, or nothing after an error has been printed.
std::optional<TLevelSource> Build(const QString& sourcePath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sourcePath), qPrintable(source.errorString()));
        return std::nullopt;
    }
    TLevelSourceResult built = BuildLevelSource(QString::fromUtf8(source.readAll()));
    if (!built.Ok()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sourcePath), qPrintable(built.Error));
        return std::nullopt;
    }
    return std::move(built.Level);
}

// Builds one source into a picture; the number of problems.
int BuildOne(const QString& sourcePath, const QString& picturePath)
{
    const std::optional<TLevelSource> level = Build(sourcePath);
    if (!level)
        return 1;
    if (const QString error = WriteAsBuilt(level->Design.Picture(), picturePath); !error.isEmpty())
        Fail(error);
    std::printf("%s built\n", qPrintable(picturePath));
    return 0;
}

int BuildAll(const QDir& repo, bool check)
{
    std::vector<TLevelThumbnail> thumbnails;
    int problems = 0;
    for (int n = 1; n <= BuiltInLevelCount; ++n) {
        const QString sourcePath = repo.filePath(QStringLiteral("assets/levels/src/LEVEL%1.txt").arg(n));
        if (!QFile::exists(sourcePath))
            continue;
        const std::optional<TLevelSource> level = Build(sourcePath);
        if (!level) {
            ++problems;
            continue;
        }
        const QImage& picture = level->Design.Picture();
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
            Fail(error);
        }
        thumbnails.push_back({n, level->Name, picture});
    }
    if (!check && !thumbnails.empty()) {
        const QString sheet = repo.filePath(QStringLiteral("docs/levels.png"));
        if (const QString error = WriteAsBuilt(LevelContactSheet(thumbnails), sheet); !error.isEmpty())
            Fail(error);
    }
    std::printf("%zu levels %s, %d problems\n", thumbnails.size(), check ? "checked" : "built", problems);
    return problems;
}

}  // namespace

int Run(const QStringList& arguments)
{
    if (arguments.size() == 3 && arguments[0] == QLatin1String("--one"))
        return BuildOne(arguments[1], arguments[2]);
    if (arguments.isEmpty() || arguments[0].startsWith(QLatin1String("--")))
        Fail(QStringLiteral("usage: zumbrel-levelbuild REPO [--check] | --one SOURCE PICTURE"));
    return BuildAll(QDir(arguments[0]), arguments.contains(QStringLiteral("--check")));
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        return Run(app.arguments().mid(1)) == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zumbrel-levelbuild: %s\n", error.what());
        return 1;
    }
}
