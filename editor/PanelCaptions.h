#pragma once

#include <QString>

// What the level maker reads about the images of the actors panel: a short
// name ("Crown", "Yellow off switch") and a line on what it does, by control
// name ("CrownSticker", "MinusYellow"). The notices and the level check name
// stickers this way too.
struct TPanelCaption {
    QString Name;
    QString Tip;
};

// The caption of a panel image; its control name as both when it has none.
TPanelCaption PanelCaption(const QString& control);

// The name of the sticker that carries a marker value.
QString MarkerName(unsigned gameValue);
