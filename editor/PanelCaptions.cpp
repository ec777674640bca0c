/*
 * Turns control names of the actors panel into the short name and tip the level maker reads, from
 * one constant table searched in order. MarkerName goes from a marker's game value through
 * CodeTable to the sticker's control name and then through the same table. A control with no row
 * is shown by its own name.
 */
#include "PanelCaptions.h"

#include "ColourCodes.h"

#include <string_view>

namespace {

// Control is matched exactly, case included; Name and Tip are UTF-8 literals.
struct TCaptionRow {
    std::string_view Control;
    const char* Name;
    const char* Tip;
};

// Control names here must match the panel's controls exactly; a row that doesn't makes
// PanelCaption fall back to the control name.
constexpr TCaptionRow Captions[] = {
    {"Pink", "Pink brush", "Paints pink ground, which pink switches take away and bring back"},
    {"Yellow", "Yellow brush", "Paints yellow ground, which yellow switches take away and bring back"},
    {"Blue", "Blue brush", "Paints blue ground, which blue switches take away and bring back"},
    {"Gray", "Gray brush", "Paints gray ground, which gray switches take away and bring back"},
    {"Green", "Green brush", "Paints green ground, which green switches take away and bring back"},
    {"EraserSticker", "Eraser", "Clears whatever it passes over"},
    {"ZumbrelSticker", "Start", "Where the Zumbrel starts"},
    {"CrownSticker", "Crown", "Touching it wins the level"},
    {"MinusPink", "Pink off switch", "Touched, takes the pink ground away"},
    {"MinusYellow", "Yellow off switch", "Touched, takes the yellow ground away"},
    {"MinusBlue", "Blue off switch", "Touched, takes the blue ground away"},
    {"MinusGray", "Gray off switch", "Touched, takes the gray ground away"},
    {"MinusGreen", "Green off switch", "Touched, takes the green ground away"},
    {"PlusPink", "Pink on switch", "Touched, brings the pink ground back"},
    {"PlusYellow", "Yellow on switch", "Touched, brings the yellow ground back"},
    {"PlusBlue", "Blue on switch", "Touched, brings the blue ground back"},
    {"PlusGray", "Gray on switch", "Touched, brings the gray ground back"},
    {"PlusGreen", "Green on switch", "Touched, brings the green ground back"},
    {"Sneaker", "Sneaker", "A platform that shuttles sideways and carries the Zumbrel"},
    {"Image4", "CD", "A circling disc: touching it costs a life"},
    {"Seat", "Sofa", "Throws the Zumbrel high up"},
    {"Cup", "Cup", "A lift that goes up and down and carries the Zumbrel"},
    {"Cloud", "Cloud", "Sends lightning down: touching it costs a life"},
    {"Ninja", "Ninja", "A ninja on the move: touching it costs a life"},
    {"Letter", "Letter", "A platform that sinks under the Zumbrel and floats back"},
    {"Gun", "Gun", "Fires bullets: touching one costs a life"},
    {"Flask", "Flask", "Lets bubbles rise that carry the Zumbrel and burst"},
    {"Air", "Fan", "Its air lifts the Zumbrel"},
    {"Tape", "Tape", "Makes the Zumbrel run fast for a while"},
    {"Light", "Lamp", "Lights up when touched"},
    {"Pipe", "Horn", "Its blast drives the Zumbrel to the right and a little up"},
    {"Scissors", "Scissors", "Snapping scissors: touching them costs a life"},
};

}  // namespace

TPanelCaption PanelCaption(const QString& control)
{
    // Linear search; the first row with a matching control wins.
    for (const TCaptionRow& row : Captions)
        if (control == QLatin1String(row.Control.data(), qsizetype(row.Control.size())))
            return {QString::fromUtf8(row.Name), QString::fromUtf8(row.Tip)};
    // An unknown control "Foo" yields Name "Foo" and Tip "Foo".
    return {control, control};
}

QString MarkerName(unsigned gameValue)
{
    // The first CodeTable entry with the value gives the sticker; its caption comes through
    // PanelCaption, so an uncaptioned sticker is named by its control name.
    for (const TCodeEntry& entry : CodeTable)
        if (entry.GameValue == gameValue)
            return PanelCaption(QString::fromLatin1(entry.Sticker.data(), qsizetype(entry.Sticker.size()))).Name;
    // An empty name when no entry carries the value.
    return {};
}
