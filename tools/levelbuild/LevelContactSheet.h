#pragma once

#include <QImage>
#include <QString>

#include <vector>

struct TLevelThumbnail {
    int Number = 0;
    QString Name;
    QImage Picture;  // game values
};

// All levels as small pictures on white with their numbers and names, ten
// to a row, so each world of ten levels is one row.
QImage LevelContactSheet(const std::vector<TLevelThumbnail>& levels);
