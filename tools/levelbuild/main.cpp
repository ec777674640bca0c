// zumbrel-levelbuild: turns the level sources into the built-in level pictures.
//
//   zumbrel-levelbuild REPO            writes assets/levels/LEVELn.png and docs/levels.png
//   zumbrel-levelbuild REPO --check    only compares the committed pictures with their sources
//
// Each source assets/levels/src/LEVELn.txt is replayed through the editor's
// own painting and stamping, so a picture is exactly what the editor makes.
#include "BuiltInLevels.h"
#include "LevelContactSheet.h"
#include "LevelSource.h"
#include "PictureCodec.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

// Builds or checks every level; the number of levels that fail.
int BuildLevels(const QStringList& arguments)
{
    if (arguments.isEmpty())
        Fail(QStringLiteral("usage: zumbrel-levelbuild REPO [--check]"));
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
            // Compared as saved: the file's straight colour does not give
            // back every partly transparent value exactly.
            const TPictureResult committed = LoadLevelPicture(picturePath);
            if (!committed.Ok() || committed.Picture != ToGamePicture(ToFilePicture(picture))) {
                std::fprintf(stderr, "%s does not match its source\n", qPrintable(picturePath));
                ++problems;
            }
        } else if (const QString error = SaveLevelPicture(picture, picturePath); !error.isEmpty()) {
            Fail(error);
        }
        thumbnails.push_back({n, built.Level.Name, picture});
    }
    if (!check && !thumbnails.empty()) {
        const QString sheet = repo.filePath(QStringLiteral("docs/levels.png"));
        if (const QString error = SaveLevelPicture(LevelContactSheet(thumbnails), sheet); !error.isEmpty())
            Fail(error);
    }
    std::printf("%zu levels %s, %d problems\n", thumbnails.size(), check ? "checked" : "built", problems);
    return problems;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        return BuildLevels(app.arguments().mid(1)) == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zumbrel-levelbuild: %s\n", error.what());
        return 1;
    }
}
