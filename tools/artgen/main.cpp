// zumbrel-artgen draws every picture of the game and writes it into the
// repository given as its only argument:
//
//     build/tools/artgen/zumbrel-artgen /path/to/repository
//
// It writes assets/sprites, assets/stickers, assets/art, the desktop icons in
// assets/desktop/icons and the contact sheet docs/art.png. The pictures are committed; the normal build never runs this
// tool. Every drawing is made in a fixed order without clocks or randomness,
// so running it again on the same system gives byte-identical files.
#include "Art.h"
#include "PngFile.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

namespace {

void WriteArt(const QDir& repository, const TArtList& pictures)
{
    for (const TArtPicture& art : pictures)
        WritePng(art.Picture, repository.filePath(QStringLiteral("assets/%1/%2.png").arg(art.Folder, art.Name)));
}

// The desktop icons repeat the window icon, so the contact sheet leaves them
// out.
void WriteAll(const QDir& repository)
{
    TArtList pictures = MakeSprites();
    for (TArtList more : {MakeStickers(), MakeTitles()})
        pictures.insert(pictures.end(), more.begin(), more.end());
    WriteArt(repository, pictures);
    WritePng(MakeContactSheet(pictures), repository.filePath(QStringLiteral("docs/art.png")));
    const TArtList icons = MakeDesktopIcons();
    WriteArt(repository, icons);
    std::printf("wrote %zu pictures, %zu desktop icons and docs/art.png\n", pictures.size(), icons.size());
}

}  // namespace

int main(int argc, char** argv)
{
    // Text is drawn with the offscreen platform's font machinery; no window
    // is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s REPOSITORY\n", argv[0]);
        return 2;
    }
    try {
        WriteAll(QDir(QString::fromLocal8Bit(argv[1])));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zumbrel-artgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
