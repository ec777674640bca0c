/*
 * Fills a TLevelContent in two passes. First it reads every pixel of the picture for code-value
 * markers and the bounding boxes of start and crown pixels. Then it runs the game's own scan on
 * the same picture and copies the sizes of its actor and switch-point lists.
 */
#include "LevelContent.h"

#include "ColourCodes.h"
#include "Game.h"
#include "PlayArea.h"

// The scan records the start this many rows above the marker it meets first.
constexpr int StartMarkerDepth = 44;

TLevelContent TLevelContent::Of(int number, const QImage& picture)
{
    TLevelContent level;
    level.Number = number;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const TColour value = picture.pixel(x, y);
            if (IsCodeValue(value))
                level.Markers.insert(value);
            // Uniting with an empty QRect gives the 1 x 1 pixel, so repeated unions build the
            // bounding box.
            if (value == StartCode)
                level.StartPixels |= QRect(x, y, 1, 1);
            if (value == CrownCode)
                level.CrownPixels |= QRect(x, y, 1, 1);
        }

    TGame game;
    game.ComposeAndScan(picture);
    level.Bullets = game.BulletArray.size();
    level.Sneakers = game.SneakerArray.size();
    level.Bubbles = game.BubbleArray.size();
    level.Cups = game.CupArray.size();
    level.Bolts = game.LightningArray.size();
    level.Ninjas = game.NinjaArray.size();
    level.Discs = game.CDArray.size();
    level.Letters = game.LetterArray.size();
    level.Lamps = game.LightArray.size();
    level.Scissors = game.ScissorsArray.size();
    level.Green = game.GreenPoints.size();
    level.Yellow = game.YellowPoints.size();
    level.Gray = game.GrayPoints.size();
    level.Pink = game.PinkPoints.size();
    level.Blue = game.BluePoints.size();
    // Adding StartMarkerDepth undoes the scan's offset above the marker, and subtracting the
    // level's origin gives picture coordinates.
    level.ScannedStart = QPoint(game.StartX - LevelLeft, game.StartY + StartMarkerDepth - LevelTop);
    return level;
}
