#pragma once

#include <QImage>

// The picture holders the player and the actors draw from, loaded once from
// the program's resources and shared read-only by every game.
struct TSprites {
    QImage ZumbrelImage;     // 30 x 53
    QImage ZumbrelHitImage;  // 111 x 137
    QImage ZumbrelWinImage;  // 46 x 82
    QImage ScissorsImage;    // 45 x 36
    QImage BulletImage;      // 12 x 9
    QImage SneakerImage;     // 38 x 27
    QImage BubbleImage;      // 28 x 28
    QImage CupImage;         // 40 x 36
    QImage LightningImage;   // 20 x 44
    QImage NinjaImage;       // 40 x 40
    QImage LetterImage;      // 46 x 32
    QImage CDImage;          // 45 x 45
    QImage LightImage;       // 28 x 44
    QImage LightOnImage;     // 60 x 60
    QImage UnDoneLevel;      // 45 x 45, every pixel 0xFFFF6699
    QImage DoneLevel;        // 45 x 45

    static const TSprites& Get();
};

// Loads a picture from the resources as game values; a missing resource is a
// broken build and stops the program with a message.
QImage LoadResourcePicture(const QString& resourcePath);
