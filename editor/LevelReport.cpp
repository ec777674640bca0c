/*
 * Builds a level report from a design picture. The picture is cropped to the played area and its
 * start patches are counted with a flood fill. The game's own compose-and-scan then runs on that
 * crop, and the start it settled on, the crown, the actor counts and each colour's switch ground
 * are read from the scanned game. Lines turns the stored findings into text afterwards.
 */
#include "LevelReport.h"

#include "ColourCodes.h"
#include "Game.h"
#include "PlayArea.h"

#include <QStringList>

#include <array>
#include <vector>

namespace {

// One switch colour: its name for the report, its plus and minus marker codes, and a pointer to
// the TGame member listing that colour's ground points, read with .* on a scanned game.
struct TSwitchKind {
    const char* Colour;
    TColour Plus;
    TColour Minus;
    const TPointList TGame::*Ground;
};

const std::array<TSwitchKind, 5> SwitchKinds{{
    {"pink", PlusPinkCode, MinusPinkCode, &TGame::PinkPoints},
    {"yellow", PlusYellowCode, MinusYellowCode, &TGame::YellowPoints},
    {"blue", PlusBlueCode, MinusBlueCode, &TGame::BluePoints},
    {"gray", PlusGrayCode, MinusGrayCode, &TGame::GrayPoints},
    {"green", PlusGreenCode, MinusGreenCode, &TGame::GreenPoints},
}};

// True as soon as any stage pixel equals a or b, so passing one code twice, as the crown check
// does, tests a single colour.
bool Holds(const TBitmap& stage, TColour a, TColour b)
{
    for (int y = 0; y < stage.Height(); ++y)
        for (int x = 0; x < stage.Width(); ++x)
            if (const TColour pixel = stage.Pixel(x, y); pixel == a || pixel == b)
                return true;
    return false;
}

// Each stamped start leaves one patch of touching marker pixels, and the
// scanner places the Zumbrel once per patch, the last one staying.
int Patches(const QImage& picture, TColour code)
{
    // One flag per pixel in row-major order; the size_t product cannot overflow int for large
    // pictures.
    std::vector<bool> seen(std::size_t(picture.width()) * std::size_t(picture.height()));
    const auto index = [&](int x, int y) { return std::size_t(y) * std::size_t(picture.width()) + std::size_t(x); };
    const auto isCode = [&](int x, int y) {
        // The bounds test comes first, so neighbours off the edge never reach pixel().
        return x >= 0 && y >= 0 && x < picture.width() && y < picture.height() && picture.pixel(x, y) == code;
    };
    int patches = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // A pixel already taken into an earlier patch, or not of the code, starts no new
            // patch.
            if (seen[index(x, y)] || !isCode(x, y))
                continue;
            ++patches;
            // Depth-first fill with an explicit stack; marking a pixel when it is pushed keeps any
            // pixel from entering twice.
            std::vector<QPoint> open{QPoint(x, y)};
            seen[index(x, y)] = true;
            while (!open.empty()) {
                const QPoint p = open.back();
                open.pop_back();
                // All eight neighbours join a patch, so marker pixels at (0,0) and (1,1) make one
                // patch while (0,0) and (2,0) make two.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (isCode(p.x() + dx, p.y() + dy) && !seen[index(p.x() + dx, p.y() + dy)]) {
                            seen[index(p.x() + dx, p.y() + dy)] = true;
                            open.emplace_back(p.x() + dx, p.y() + dy);
                        }
            }
        }
    return patches;
}

}  // namespace

TLevelReport TLevelReport::Of(const QImage& design)
{
    TLevelReport report;
    // The game plays the top-left 650 x 450 pixels only.
    const QImage played = design.copy(0, 0, LevelWidth, LevelHeight);
    // Counted on the crop, so start markers outside the played area are not counted.
    report.Starts = Patches(played, StartCode);

    TGame game;
    game.ComposeAndScan(played);
    // The scanner's start is offset by LevelLeft and LevelTop; subtracting them turns it back into
    // picture coordinates.
    report.UsedStart = QPoint(game.StartX - LevelLeft, game.StartY - LevelTop);
    report.HasCrown = Holds(game.Stage, CrownCode, CrownCode);
    // In the order the game draws them.
    for (const auto* kinds : {&ActorKindsBeforePlayer(), &ActorKindsAfterPlayer()})
        for (const TActorKind* kind : *kinds)
            if (const int count = int(kind->Count(game)); count > 0)
                report.Actors.push_back({QString::fromLatin1(count == 1 ? kind->Singular : kind->Plural), count});
    // A colour is listed only when the game found none of its ground and a plus or minus switch of
    // it is on the stage.
    for (const TSwitchKind& kind : SwitchKinds)
        if ((game.*kind.Ground).empty() && Holds(game.Stage, kind.Plus, kind.Minus))
            report.SwitchColoursWithoutGround << QLatin1String(kind.Colour);
    return report;
}

QStringList TLevelReport::Lines() const
{
    QStringList lines;
    // With three starts the line reads, for example, "Starts: 3; the last one, at (120, 40), is
    // used".
    if (Starts == 0)
        lines << QStringLiteral("Start: none, so the Zumbrel begins at the top-left corner");
    else if (Starts == 1)
        lines << QStringLiteral("Start: one");
    else
        lines << QStringLiteral("Starts: %1; the last one, at (%2, %3), is used")
                     .arg(Starts)
                     .arg(UsedStart.x())
                     .arg(UsedStart.y());
    lines << (HasCrown ? QStringLiteral("Crown: yes") : QStringLiteral("Crown: none, so the level cannot be won"));
    QStringList actors;
    for (const TActorCount& actor : Actors)
        actors << QStringLiteral("%1 %2").arg(actor.Count).arg(actor.Name);
    // Each kind is "count name", joined with ", ", with the singular or plural name already chosen
    // in Of.
    lines << QStringLiteral("Actors: %1").arg(actors.isEmpty() ? QStringLiteral("none") : actors.join(QStringLiteral(", ")));
    for (const QString& colour : SwitchColoursWithoutGround)
        lines << QStringLiteral("The %1 switch has no %1 ground to switch").arg(colour);
    return lines;
}
