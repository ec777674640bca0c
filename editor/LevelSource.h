#pragma once

#include "DesignPicture.h"

#include <QPointF>
#include <QString>

#include <vector>

// A built-in level's source: a short text that builds the level picture in
// three layers. The backdrop lies behind everything, the terrain above it,
// and the editor's own painting and stamping, replayed in order, on top, so
// a picture is exactly what the editor would make over that ground.
//
//   name TEXT                        the level's title
//   world N                          the world (1 to 6) the level belongs to
//   seed N                           varies the texture and the scenery
//
// Terrain: permanent ground, opaque and textured in a family's colours
// (soil, wood, rock, ice, metal, crystal), never a stage colour.
//   terrain FAMILY rect X0,Y0 X1,Y1      columns X0..X1-1, rows Y0..Y1-1
//   terrain FAMILY slab X0,Y0 X1,Y1 [R]  the same with corners rounded by R
//   terrain FAMILY poly P1 P2 P3 ...     a polygon
//   terrain FAMILY frame T SIDE ...      walls T pixels thick along the
//                                        picture's sides: left right top
//                                        bottom, or all
//   cut rect|slab|poly ...               takes that shape out of the terrain
//
// Backdrop: soft, partly transparent scenery in a family's colours.
//   backdrop KIND FAMILY [X0,Y0 X1,Y1]   KIND is sky, hills, mountains,
//                                        clouds, pillars, trees, pines,
//                                        machinery, crystals or stars; the
//                                        area defaults to the whole picture
//
// The editor's actions:
//   stroke COLOUR P1 P2 ...     a brush stroke: the dot at P1, segments on
//   bigstroke COLOUR P1 P2 ...  the same with Shift held: the bigger dot
//   band COLOUR X0,Y0 X1,Y1     the rectangle filled with strokes 4 rows apart
//   erase P1 P2 ...             an eraser drag
//   sticker NAME P              a sticker stamped centred on the pointer P
//   instructions                the editor's instructions printed in
//
// COLOUR is pink, yellow, blue, gray or green; a point is X,Y (reals);
// '#' starts a comment. A picture in which any pixel reads as one of the 26
// marker codes without being part of a stamped sticker's marker is refused.
struct TSourceStamp {
    int Line = 0;  // 1-based line of the source
    QString Sticker;
    QPointF Centre;
};

struct TLevelSource {
    QString Name;
    int World = 0;  // 0 when the source names none
    TDesignPicture Design;
    std::vector<TSourceStamp> Stamps;  // every sticker line, in order
};

struct TLevelSourceResult {
    TLevelSource Level;
    QString Error;  // "line N: ..." when the text is wrong
    bool Ok() const { return Error.isEmpty(); }
};

TLevelSourceResult BuildLevelSource(const QString& text);
