#pragma once

#include <QImage>

#include <map>
#include <string>
#include <string_view>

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

    // Any picture holder by name, "BulletImage": every picture of the sprite
    // folder is loaded, so a new sprite needs nothing but its file. An
    // unknown name gives an empty picture.
    const QImage& Picture(std::string_view name) const;

    static const TSprites& Get();

private:
    static TSprites Load();

    std::map<std::string, QImage, std::less<>> FByName;
};

// Loads a picture from the resources as game values; a missing resource is a
// broken build and stops the program with a message.
QImage LoadResourcePicture(const QString& resourcePath);
