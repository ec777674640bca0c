/*
 * Blends a sprite onto the game's current animation frame, but only while the game has drawing
 * enabled.
 */
#include "SpriteDrawing.h"

#include "Game.h"

void DrawSprite(TGame& game, const QImage& sprite, const TFloatRect& source, const TFloatRect& destination, TSampling sampling)
{
    Q_ASSERT(source.Width() == destination.Width() && source.Height() == destination.Height());
    if (!game.DrawingEnabled)
        return;
    BlendPicture(game.Animation, sprite, destination.Left, destination.Top, sampling);
}
