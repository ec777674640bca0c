#include "PixelsCalculation.h"

#include "ColourCodes.h"
#include "Game.h"
#include "StageVariants.h"
#include "SwitchColours.h"

#include <array>
#include <cstdlib>
#include <memory>

namespace {

// Markers of the gun, flask and cloud stay in the Stage as the visible
// sources of their shots, so the rest of a marker block must not spawn again:
// a pixel of the same kind near the last spawn is passed over.
struct TScanMemory {
    std::int32_t X = -100;
    std::int32_t Y = -100;

    bool Near(std::int32_t x, std::int32_t y, std::int32_t window) const
    {
        return std::abs(x - X) <= window && std::abs(y - Y) <= window;
    }
};

// One memory per actor class, used by the classes whose markers stay.
using TScanMemories = std::array<TScanMemory, ActorKinds.size()>;

// Clears a sticker's footprint and remembers where, for the window.
void ClearFootprint(TGame& g, std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H)
{
    ClearStageRect(g.Stage, X, Y, W, H);
    g.ClearedFootprints->push_back(QRect(X, Y, W + 1, H + 1));
}

// A marker that stays is passed over near the last spawn of its class; any
// other has its footprint cleared first, so one sticker makes one actor.
void SpawnActor(TGame& g, const TActorKind& kind, TScanMemory& last, std::int32_t x, std::int32_t y)
{
    if (kind.SpawnWindow > 0 && last.Near(x, y, kind.SpawnWindow))
        return;
    const TMarkerFootprint& footprint = kind.Footprint;
    if (footprint.Clears())
        ClearFootprint(g, x + footprint.X, y + footprint.Y, footprint.W, footprint.H);
    kind.Create(g, x + kind.SpawnOffset.X, y + kind.SpawnOffset.Y);
    last = {x + kind.Remembered.X, y + kind.Remembered.Y};
}

// Every pixel of the level passes here: empty and opaque pixels, the vast
// majority, never reach the look-up of the actor markers.
void ScanPixel(TGame& g, TScanMemories& memory, std::int32_t x, std::int32_t y)
{
    const TColour pixel = g.Stage.Pixel(x, y);
    switch (pixel) {
    case Transparent: break;
    case GreenStage: g.GreenPoints.push_back({x, y}); break;
    case YellowStage: g.YellowPoints.push_back({x, y}); break;
    case GrayStage: g.GrayPoints.push_back({x, y}); break;
    case PinkStage: g.PinkPoints.push_back({x, y}); break;
    case BlueStage: g.BluePoints.push_back({x, y}); break;
    case StartCode:
        ClearFootprint(g, x + StartFootprint.X, y + StartFootprint.Y, StartFootprint.W, StartFootprint.H);
        g.StartX = x + StartFootprint.X;
        g.StartY = y + StartFootprint.Y;
        break;
    default:
        if (AlphaOf(pixel) == 0xFF)
            break;
        if (const TActorKind* kind = ActorKindOfMarker(pixel))
            SpawnActor(g, *kind, memory[std::size_t(kind - ActorKinds.data())], x, y);
        break;
    }
}

// (x, y) is where the switch was touched, or the player for a restore.
void SwitchOn(TGame& g, const TSwitchColour& colour, long double x, long double y)
{
    if (g.*colour.On != 0)
        return;
    g.*colour.On = 1;
    PaintPoints(g.Stage, g.*colour.Points, colour.Stage, g.StageVariants);
    g.Output.Emit(TGameEventKind::SwitchOn, x, y, colour.Stage);
}

// A plus switch touched by a probe; the restore of a restart or a fall-out
// goes through SwitchOn alone.
void TouchPlus(TGame& g, const TSwitchColour& colour, long double x, long double y)
{
    if (g.*colour.On != 0)
        return;
    SwitchOn(g, colour, x, y);
    if (g.RestoreWatcher)
        g.RestoreWatcher->BlocksRestored(g, g.*colour.Points);
}

void SwitchOff(TGame& g, const TSwitchColour& colour, long double x, long double y)
{
    if (g.*colour.On != 1)
        return;
    g.*colour.On = 0;
    PaintPoints(g.Stage, g.*colour.Points, Transparent, g.StageVariants);
    g.Output.Emit(TGameEventKind::SwitchOff, x, y, colour.Stage);
}

// Seat, Air and Pipe act only on probes below a line of the player's box.
constexpr long double SeatDepthFromFeet = 5;
constexpr long double AirLine = 0.8L;
constexpr long double PipeLine = 0.5L;
constexpr long double SeatThrow = -18;
constexpr long double PipeLift = 0.5L;
constexpr long double PipeWalkPower = 20;
constexpr long double TapeWalkPower = 16;

}  // namespace

void ClearStageRect(TBitmap& stage, std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H)
{
    for (std::int32_t x = X; x <= X + W; ++x)
        for (std::int32_t y = Y; y <= Y + H; ++y)
            stage.SetPixel(x, y, Transparent);
}

void ScanLevel(TGame& g)
{
    g.FreeArrays();
    g.ClearedFootprints = std::make_shared<std::vector<QRect>>();
    g.GreenOn = g.YellowOn = g.GrayOn = g.PinkOn = g.BlueOn = 1;
    for (const TSwitchColour& colour : SwitchColours)
        (g.*colour.Points).clear();
    TScanMemories memory;
    const int width = g.Stage.Width();
    const int height = g.Stage.Height();
    for (std::int32_t x = 0; x < width; ++x)
        for (std::int32_t y = 0; y < height; ++y)
            ScanPixel(g, memory, x, y);
    g.Timer1Enabled = true;
}

void TouchSpecialPixel(TGame& g, std::int32_t X, std::int32_t Y)
{
    TZumbrel& p = g.Player;
    const long double y = Y;
    switch (g.Stage.Pixel(X, Y)) {
    case PlusGreenCode: TouchPlus(g, SwitchColours[0], X, Y); break;
    case PlusYellowCode: TouchPlus(g, SwitchColours[1], X, Y); break;
    case PlusGrayCode: TouchPlus(g, SwitchColours[2], X, Y); break;
    case PlusPinkCode: TouchPlus(g, SwitchColours[3], X, Y); break;
    case PlusBlueCode: TouchPlus(g, SwitchColours[4], X, Y); break;
    case MinusGreenCode: SwitchOff(g, SwitchColours[0], X, Y); break;
    case MinusYellowCode: SwitchOff(g, SwitchColours[1], X, Y); break;
    case MinusGrayCode: SwitchOff(g, SwitchColours[2], X, Y); break;
    case MinusPinkCode: SwitchOff(g, SwitchColours[3], X, Y); break;
    case MinusBlueCode: SwitchOff(g, SwitchColours[4], X, Y); break;
    case SeatCode:
        if (y > p.Y + p.Height - SeatDepthFromFeet)
            p.YSpeed = SeatThrow;
        break;
    case AirCode:
        if (y > p.Y + p.Height * AirLine)
            p.YSpeed = p.YSpeed - 1;
        break;
    case TapeCode: p.MaxWalkPower = TapeWalkPower; break;
    case CrownCode:
        g.Output.Emit(TGameEventKind::Crown, X, Y);
        g.WinSequence();
        break;
    case PipeCode:
        if (y > p.Y + p.Height * PipeLine) {
            p.YSpeed = p.YSpeed - PipeLift;
            p.Direction = 1;
            p.WalkPower = PipeWalkPower;
            p.XSpeed = p.MaxWalkPower;
        }
        break;
    default: break;
    }
}

void PaintPoints(TBitmap& stage, const TPointList& Points, TColour Color, TStageVariants* variants)
{
    if (variants && variants->Recall(stage, Points, Color))
        return;
    const TBitmap before = variants ? stage : TBitmap();
    for (const TPoint& point : Points)
        stage.SetPixel(point.X, point.Y, Color);
    if (variants)
        variants->Remember(before, Points, Color, stage);
}

void RestoreSwitchBlocks(TGame& g)
{
    for (const TSwitchColour& colour : SwitchColours)
        SwitchOn(g, colour, g.Player.X, g.Player.Y);
}

const TPointList& SwitchBlocksOf(const TGame& game, TColour paint)
{
    static const TPointList none;
    for (const TSwitchColour& colour : SwitchColours)
        if (colour.Stage == paint)
            return game.*colour.Points;
    return none;
}
