#include "GhostRun.h"

#include "FramePainter.h"
#include "PlayArea.h"
#include "ScriptedPlay.h"

#include <QPainter>

#include <variant>

namespace {

// The Zumbrel's pictures, standing, hit and won, are the ones named so.
constexpr std::string_view ZumbrelSprites = "Zumbrel";

}  // namespace

void TGhostRun::Start(const QImage& picture, const TKeyScript& run)
{
    FGame = TGame{};
    FRun = run;
    FFrame = 1;
    FActive = true;
    FEnded = false;
    FPainter = {};
    FSolid = QImage(PlayAreaWidth, PlayAreaHeight, QImage::Format_ARGB32_Premultiplied);
    FSolid.fill(Qt::transparent);
    FPicture = FSolid.copy();
    ApplyKeysOfFrame();
    FGame.StartGame(picture);
    Paint();
}

void TGhostRun::Stop()
{
    FActive = false;
    FPicture = QImage();
}

QRegion TGhostRun::StepFrame()
{
    if (!FActive || FEnded)
        return {};
    if (FGame.FrameHit)
        FGame.RestartLevelTimer();
    ++FFrame;
    ApplyKeysOfFrame();
    FGame.LoopTimer();
    FEnded = FGame.FrameWon || FGame.FrameLeft;
    return Paint();
}

void TGhostRun::ApplyKeysOfFrame()
{
    ApplyKeys(FGame.Keyboard, FRun.KeysOfFrame(FFrame));
}

// Only the Zumbrel's own drawing of the frame, faded as a whole.
QRegion TGhostRun::Paint()
{
    TFrameOutput zumbrel;
    zumbrel.ClearPicture();
    for (const TDraw& draw : FGame.Output.Draws())
        if (const auto* sprite = std::get_if<TSpriteDraw>(&draw); sprite && sprite->Sprite.starts_with(ZumbrelSprites))
            zumbrel.DrawSprite(sprite->Sprite, sprite->Source, sprite->Destination, sprite->Sampling);
    const QRegion changed = FPainter.Paint(zumbrel, FSolid);
    if (changed.isEmpty())
        return changed;
    QPainter painter(&FPicture);
    painter.setClipRegion(changed);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(FPicture.rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(Opacity);
    painter.drawImage(0, 0, FSolid);
    return changed;
}
