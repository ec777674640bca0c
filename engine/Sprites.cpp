/*
 * Loads the sprite pictures from the resource folder once, on the first call to Get, and keeps
 * them both by name and in named fields. Every resource PNG goes into the map under its base name.
 * The fixed fields are then loaded again by name, and any missing one ends the program.
 */
#include "Sprites.h"

#include "PictureCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

QImage LoadResourcePicture(const QString& resourcePath)
{
    const TPictureResult result = LoadLevelPicture(resourcePath);
    if (!result.Ok())
        qFatal("Missing built-in picture %s", qPrintable(result.Error));
    return result.Picture;
}

namespace {

const QString SpriteFolder = QStringLiteral(":/sprites");

QImage Sprite(const char* name)
{
    return LoadResourcePicture(QStringLiteral("%1/%2.png").arg(SpriteFolder, QLatin1String(name)));
}

}  // namespace

const QImage& TSprites::Picture(std::string_view name) const
{
    // A static empty picture lets an unknown name be answered by reference without returning a
    // temporary.
    static const QImage none;
    const auto found = FByName.find(name);
    return found == FByName.end() ? none : found->second;
}

const TSprites& TSprites::Get()
{
    // Built on the first call only; C++ makes concurrent first calls wait for that one build.
    static const TSprites sprites = Load();
    return sprites;
}

TSprites TSprites::Load()
{
    TSprites s;
    const QStringList files = QDir(SpriteFolder).entryList({QStringLiteral("*.png")}, QDir::Files);
    for (const QString& file : files)
        s.FByName.emplace(QFileInfo(file).completeBaseName().toStdString(),
                          LoadResourcePicture(SpriteFolder + u'/' + file));
    s.ZumbrelImage = Sprite("ZumbrelImage");
    s.ZumbrelHitImage = Sprite("ZumbrelHitImage");
    s.ZumbrelWinImage = Sprite("ZumbrelWinImage");
    s.ScissorsImage = Sprite("ScissorsImage");
    s.BulletImage = Sprite("BulletImage");
    s.SneakerImage = Sprite("SneakerImage");
    s.BubbleImage = Sprite("BubbleImage");
    s.CupImage = Sprite("CupImage");
    s.LightningImage = Sprite("LightningImage");
    s.NinjaImage = Sprite("NinjaImage");
    s.LetterImage = Sprite("LetterImage");
    s.CDImage = Sprite("CDImage");
    s.LightImage = Sprite("LightImage");
    s.LightOnImage = Sprite("LightOnImage");
    s.UnDoneLevel = Sprite("UnDoneLevel");
    s.DoneLevel = Sprite("DoneLevel");
    return s;
}
