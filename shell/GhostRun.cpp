/*
 * Runs a second TGame from a recorded key script and turns each of its frames into a faded picture
 * of the Zumbrel alone. Start resets the game, sets the frame count to 1 and plays that frame.
 * StepFrame then advances one frame per call until the game reports a win or leaving. Paint keeps
 * only the sprite draws whose names begin with "Zumbrel".
 */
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
    // Frame 1's keys are set before StartGame, so the first frame is played with them.
    ApplyKeysOfFrame();
    FGame.StartGame(picture);
    Paint();
}

void TGhostRun::Stop()
{
    FActive = false;
    FPicture = QImage();
}

void TGhostRun::StepFrame()
{
    if (!FActive || FEnded)
        return;
    // A hit in the previous frame restarts the level timer before the next frame runs.
    if (FGame.FrameHit)
        FGame.RestartLevelTimer();
    ++FFrame;
    ApplyKeysOfFrame();
    FGame.LoopTimer();
    Paint();
    // The ending frame is still painted, and after it the picture stays as it is.
    FEnded = FGame.FrameWon || FGame.FrameLeft;
}

void TGhostRun::ApplyKeysOfFrame()
{
    ApplyKeys(FGame.Keyboard, FRun.KeysOfFrame(FFrame));
}

// Only the Zumbrel's own drawing of the frame, faded as a whole.
void TGhostRun::Paint()
{
    TFrameOutput zumbrel;
    zumbrel.ClearPicture();
    for (const TDraw& draw : FGame.Output.Draws())
        if (const auto* sprite = std::get_if<TSpriteDraw>(&draw); sprite && sprite->Sprite.starts_with(ZumbrelSprites))
            zumbrel.DrawSprite(sprite->Sprite, sprite->Source, sprite->Destination, sprite->Sampling);
    QImage solid(PlayAreaWidth, PlayAreaHeight, QImage::Format_ARGB32_Premultiplied);
    solid.fill(Qt::transparent);
    PaintFrame(zumbrel, solid);
    // Drawing the finished solid picture at the given opacity fades the figure as a whole.
    // Overlapping sprites are not faded separately.
    FPicture = QImage(solid.size(), QImage::Format_ARGB32_Premultiplied);
    FPicture.fill(Qt::transparent);
    QPainter painter(&FPicture);
    painter.setOpacity(Opacity);
    painter.drawImage(0, 0, solid);
}
