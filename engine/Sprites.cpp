#include "Sprites.h"

#include "PictureCodec.h"

#include <QtGlobal>

QImage LoadResourcePicture(const QString& resourcePath)
{
    const TPictureResult result = LoadLevelPicture(resourcePath);
    if (!result.Ok())
        qFatal("Missing built-in picture %s", qPrintable(result.Error));
    return result.Picture;
}

namespace {

QImage Sprite(const char* name)
{
    return LoadResourcePicture(QStringLiteral(":/sprites/%1.png").arg(QLatin1String(name)));
}

TSprites LoadSprites()
{
    TSprites s;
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

}  // namespace

const TSprites& TSprites::Get()
{
    static const TSprites sprites = LoadSprites();
    return sprites;
}
