#pragma once

#include <QImage>
#include <QPoint>
#include <QStringList>

#include <vector>

// What a design holds as the game will read it: the start, the crown, the
// actors the scanner creates, and switches that would switch nothing. Read
// by scanning the picture exactly as a game start does, so what it says is
// what play will find.
class TLevelReport {
public:
    struct TActorCount {
        QString Name;
        int Count;
    };

    static TLevelReport Of(const QImage& design);

    // One line per finding, for the level maker.
    QStringList Lines() const;

    int Starts = 0;
    QPoint UsedStart;  // picture coordinates of the start the game uses
    bool HasCrown = false;
    std::vector<TActorCount> Actors;          // only the kinds present
    QStringList SwitchColoursWithoutGround;  // "pink", "blue"
};
