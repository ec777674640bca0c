#pragma once

#include <QImage>
#include <QString>

#include <vector>

// One finished picture: where it goes under assets/ and its straight
// (file) colours, Format_ARGB32.
struct TArtPicture {
    QString Folder;  // "sprites", "stickers", "art" or "desktop/icons"
    QString Name;    // file name without ".png"
    QImage Picture;
};

using TArtList = std::vector<TArtPicture>;

TArtList MakeSprites();
TArtList MakeStickers();
TArtList MakeTitles();
// The icon of the installed game's menu entry, in the sizes desktops ask for.
TArtList MakeDesktopIcons();

// Every picture at 1:1 and at 4x, with its name, on one sheet.
QImage MakeContactSheet(const TArtList& pictures);
