#pragma once

#include <QImage>
#include <QString>

#include <vector>

// One finished picture: where it goes under assets/ and its straight
// (file) colours, Format_ARGB32.
struct TArtPicture {
    QString Folder;  // "sprites", "stickers" or "art"
    QString Name;    // file name without ".png"
    QImage Picture;
};

using TArtList = std::vector<TArtPicture>;

TArtList MakeSprites();
TArtList MakeStickers();
TArtList MakeTitles();

// Every picture at 1:1 and at 4x, with its name, on one sheet.
QImage MakeContactSheet(const TArtList& pictures);
