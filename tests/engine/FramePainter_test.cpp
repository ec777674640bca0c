// Painting only what changed: the picture is the one a whole repaint gives,
// and the changed pixels are those of the draws that differ (a draw that
// moved a little, the rectangle around its two places), nothing else.
#include "FramePainter.h"
#include "GameFixture.h"
#include "PixelsCalculation.h"
#include "StageChanges.h"
#include "Sprites.h"

#include <functional>
#include <vector>

namespace {

// Builds a step's output by replaying each draw through the same calls the game uses. Clears
// decides whether the step begins with ClearPicture.
TFrameOutput Step(bool clears, std::vector<TDraw> draws)
{
    TFrameOutput output;
    output.Begin();
    if (clears)
        output.ClearPicture();
    for (const TDraw& draw : draws) {
        if (const auto* sprite = std::get_if<TSpriteDraw>(&draw))
            output.DrawSprite(sprite->Sprite, sprite->Source, sprite->Destination, sprite->Sampling);
        else
            output.DrawDisc(std::get<TDiscDraw>(draw));
    }
    return output;
}

// A draw of the whole sprite at its natural size with its top-left at (left, top).
TDraw Sprite(const char* name, float left, float top, TSampling sampling = TSampling::Smooth)
{
    const QImage& picture = TSprites::Get().Picture(name);
    const float w = float(picture.width()), h = float(picture.height());
    return TSpriteDraw{name, {0, 0, w, h}, {left, top, left + w, top + h}, sampling};
}

// A gold disc at (left, top). Every disc in these cases has the same size and colour.
TDraw Disc(double left, double top)
{
    return TDiscDraw{left, top, 12, 0xFFFFD700};
}

// The 200 x 150 transparent picture that every case paints on.
QImage ClearPicture()
{
    QImage picture(200, 150, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Transparent);
    return picture;
}

// The union of the rectangles covered by the given draws.
QRegion RectsOf(std::initializer_list<TDraw> draws)
{
    QRegion region;
    for (const TDraw& draw : draws)
        region += DrawnRect(draw);
    return region;
}

// Before is painted by both painters to reach the case's starting state. Changed is what the
// painter must report for Step alone.
struct TPaintCase {
    const char* Name;
    std::vector<TFrameOutput> Before;  // painted first
    TFrameOutput Step;
    QRegion Changed;  // by Step
};

TEST(FramePainter, PaintsTheWholeRepaintsPictureAndTellsWhatChanged)
{
    const TDraw player = Sprite("ZumbrelImage", 20, 30);
    const TDraw moved = Sprite("ZumbrelImage", 20.5f, 31);
    const TDraw bullet = Sprite("BulletImage", 30, 40, TSampling::NearestNeighbour);
    const TDraw farBullet = Sprite("BulletImage", 150, 100, TSampling::NearestNeighbour);
    // When a sprite runs off the picture, the expected region is clipped to the picture's 200 x
    // 150 rectangle.
    const TPaintCase cases[] = {
        {"the first frame", {}, Step(true, {player, bullet}), RectsOf({player, bullet})},
        {"the same frame again", {Step(true, {player, bullet})}, Step(true, {player, bullet}), {}},
        {"a step with nothing to draw", {Step(true, {player})}, Step(false, {}), {}},
        {"the player moves under a bullet that stays: the rectangle around both places",
         {Step(true, {player, bullet})},
         Step(true, {moved, bullet}),
         DrawnRect(player) | DrawnRect(moved)},
        {"the player leaps far: both places, not the rectangle around them",
         {Step(true, {player})},
         Step(true, {Sprite("ZumbrelImage", 120, 80)}),
         RectsOf({player, Sprite("ZumbrelImage", 120, 80)})},
        {"a bullet far away moves, the player stands",
         {Step(true, {player, bullet})},
         Step(true, {player, farBullet}),
         RectsOf({bullet, farBullet})},
        {"an actor is gone", {Step(true, {bullet, player})}, Step(true, {player}), RectsOf({bullet, player})},
        {"the picture is cleared", {Step(true, {player, bullet})}, Step(true, {}), RectsOf({player, bullet})},
        {"a celebration dot adds to the win pose",
         {Step(true, {Sprite("ZumbrelWinImage", 60, 40)}), Step(false, {Disc(40, 40)})},
         Step(false, {Disc(45, 41)}),
         RectsOf({Disc(45, 41)})},
        {"a sprite partly outside the picture", {Step(true, {player})}, Step(true, {Sprite("CupImage", 180, -10)}),
         (RectsOf({player, Sprite("CupImage", 180, -10)}) & QRect(0, 0, 200, 150))},
    };
    // Each case gets a fresh painter and two pictures. whole is the reference, repainted fully by
    // PaintFrame; painted goes only through the TFramePainter.
    for (const TPaintCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QImage whole = ClearPicture();
        QImage painted = ClearPicture();
        TFramePainter painter;
        for (const TFrameOutput& step : c.Before) {
            PaintFrame(step, whole);
            painter.Paint(step, painted);
        }
        // A snapshot taken before Step, used to prove that pixels outside the reported region were
        // left untouched.
        const QImage before = painted.copy();
        PaintFrame(c.Step, whole);
        const QRegion changed = painter.Paint(c.Step, painted);
        EXPECT_EQ(changed, c.Changed);
        // Besides reporting the change, the partial paint must produce the same picture as a full
        // repaint.
        EXPECT_EQ(painted, whole);
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (!changed.contains(QPoint(x, y))) {
                    ASSERT_EQ(painted.pixel(x, y), before.pixel(x, y)) << "outside the change at " << x << ", " << y;
                }
    }
}

// The Stage changes a step tells: a switch's blocks by the tiles they lie
// in, the whole Stage when the crown wipes it.
class StageChangesOfAStep : public TGameFixture {};

TEST_F(StageChangesOfAStep, AreTheSwitchedBlocksTilesOrTheWholeStage)
{
    struct TCase {
        const char* Name;
        std::function<void(TGame&)> Act;
        QRegion Changed;
    };
    // Green blocks in tiles 96..143 by 192..223, and in the last, partial
    // tiles of the bottom-right corner.
    Fill(100, 200, 139, 209, GreenStage);
    // Columns 700..723 and rows 550..560: the expected corner region, 688 + 36 and 544 + 17, stops
    // at column 723 and row 560.
    Fill(700, 550, 723, 560, GreenStage);
    // Scanning registers the green blocks, which StageChanges then finds by their colour.
    ScanLevel(G);
    const QRegion greenTiles = QRegion(96, 192, 48, 32) + QRegion(688, 544, 36, 17);
    const TCase cases[] = {
        {"nothing switched", [](TGame&) {}, {}},
        {"green switched off", [](TGame& g) { g.Output.Emit(TGameEventKind::SwitchOff, 0, 0, GreenStage); }, greenTiles},
        {"green switched on", [](TGame& g) { g.Output.Emit(TGameEventKind::SwitchOn, 0, 0, GreenStage); }, greenTiles},
        {"a colour without blocks switched on",
         [](TGame& g) { g.Output.Emit(TGameEventKind::SwitchOn, 0, 0, BlueStage); },
         {}},
        {"the crown touched",
         [](TGame& g) { g.Output.Emit(TGameEventKind::Crown, 0, 0); },
         QRegion(0, 0, PlayAreaWidth, PlayAreaHeight)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts a fresh record, so events emitted in an earlier case do not leak into
        // StageChanges.
        G.Output.Begin();
        c.Act(G);
        EXPECT_EQ(StageChanges(G), c.Changed);
    }
}

}  // namespace
