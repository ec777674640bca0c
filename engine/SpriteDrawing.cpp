#include "SpriteDrawing.h"

#include "Game.h"

void DrawSprite(const QImage& sprite, const TFloatRect& source, const TFloatRect& destination, TSampling sampling)
{
    Q_ASSERT(source.Width() == destination.Width() && source.Height() == destination.Height());
    TGame& game = Game();
    if (!game.DrawingEnabled)
        return;
    BlendPicture(game.Animation, sprite, destination.Left, destination.Top, sampling);
}
