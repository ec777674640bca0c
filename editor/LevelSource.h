#pragma once

#include "DesignPicture.h"

#include <QString>

// A built-in level's source: a short text of editor actions that, replayed
// through the editor's own painting and stamping, gives the level picture.
//
//   name TEXT                   the level's name
//   stroke COLOUR P1 P2 ...     a brush stroke: the dot at P1, segments on
//   bigstroke COLOUR P1 P2 ...  the same with Shift held: the bigger dot
//   band COLOUR X0,Y0 X1,Y1     the rectangle filled with strokes 4 rows apart
//   erase P1 P2 ...             an eraser drag
//   sticker NAME P              a sticker stamped centred on the pointer P
//   instructions                the editor's instructions printed in
//
// COLOUR is pink, yellow, blue, gray or green; a point is X,Y (reals);
// '#' starts a comment.
struct TLevelSource {
    QString Name;
    TDesignPicture Design;
};

struct TLevelSourceResult {
    TLevelSource Level;
    QString Error;  // "line N: ..." when the text is wrong
    bool Ok() const { return Error.isEmpty(); }
};

TLevelSourceResult BuildLevelSource(const QString& text);
