#include "PixelsCalculation.h"

#include "ColourCodes.h"
#include "Game.h"
#include "StageVariants.h"
#include "SwitchColours.h"

#include <cstdlib>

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

constexpr std::int32_t BulletWindow = 10;
constexpr std::int32_t BubbleWindow = 45;
constexpr std::int32_t LightningWindow = 10;

struct TScanMemories {
    TScanMemory LastBullet;
    TScanMemory LastBubble;
    TScanMemory LastLightning;
};

void ScanPixel(TGame& g, TScanMemories& memory, std::int32_t x, std::int32_t y)
{
    switch (g.Stage.Pixel(x, y)) {
    case GreenStage: g.GreenPoints.push_back({x, y}); break;
    case YellowStage: g.YellowPoints.push_back({x, y}); break;
    case GrayStage: g.GrayPoints.push_back({x, y}); break;
    case PinkStage: g.PinkPoints.push_back({x, y}); break;
    case BlueStage: g.BluePoints.push_back({x, y}); break;
    case GunCode:
        if (!memory.LastBullet.Near(x, y, BulletWindow)) {
            g.BulletArray.push_back(TBullet::Create(x, y));
            memory.LastBullet = {x, y};
        }
        break;
    case SneakerCode:
        ClearStageRect(x - 5, y - 3, 39, 29);
        g.SneakerArray.push_back(TSneaker::Create(x - 8, y - 3));
        break;
    case FlaskCode:
        if (!memory.LastBubble.Near(x, y, BubbleWindow)) {
            g.BubbleArray.push_back(TBubble::Create(x - 10, y - 20));
            memory.LastBubble = {x - 8, y - 20};
        }
        break;
    case CupCode:
        ClearStageRect(x - 9, y, 40, 37);
        g.CupArray.push_back(TCup::Create(x - 8, y - 2));
        break;
    case CloudCode:
        if (!memory.LastLightning.Near(x, y, LightningWindow)) {
            g.LightningArray.push_back(TLightning::Create(x - 8, y + 3));
            memory.LastLightning = {x - 8, y + 3};
        }
        break;
    case NinjaCode:
        ClearStageRect(x - 18, y - 2, 41, 41);
        g.NinjaArray.push_back(TNinja::Create(x, y));
        break;
    case Image4Code:
        ClearStageRect(x - 10, y - 7, 45, 45);
        g.CDArray.push_back(TCD::Create(x - 10, y));
        break;
    case LetterCode:
        ClearStageRect(x - 6, y, 45, 32);
        g.LetterArray.push_back(TLetter::Create(x - 6, y));
        break;
    case LightCode:
        ClearStageRect(x - 13, y - 41, 28, 42);
        g.LightArray.push_back(TLight::Create(x - 13, y - 41));
        break;
    case ScissorsCode:
        ClearStageRect(x - 4, y - 4, 45, 36);
        g.ScissorsArray.push_back(TScissors::Create(x - 4, y - 4));
        break;
    case StartCode:
        ClearStageRect(x, y - 44, 29, 59);
        g.StartX = x;
        g.StartY = y - 44;
        break;
    default: break;
    }
}

void SwitchOn(TGame& g, const TSwitchColour& colour)
{
    if (g.*colour.On != 0)
        return;
    g.*colour.On = 1;
    PaintPoints(g.*colour.Points, colour.Stage);
}

void SwitchOff(TGame& g, const TSwitchColour& colour)
{
    if (g.*colour.On != 1)
        return;
    g.*colour.On = 0;
    PaintPoints(g.*colour.Points, Transparent);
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

void ClearStageRect(std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H)
{
    TBitmap& stage = Game().Stage;
    for (std::int32_t x = X; x <= X + W; ++x)
        for (std::int32_t y = Y; y <= Y + H; ++y)
            stage.SetPixel(x, y, Transparent);
}

void ScanLevel()
{
    TGame& g = Game();
    g.FreeArrays();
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

void TouchSpecialPixel(std::int32_t X, std::int32_t Y)
{
    TGame& g = Game();
    TZumbrel& p = g.Player;
    const long double y = Y;
    switch (g.Stage.Pixel(X, Y)) {
    case PlusGreenCode: SwitchOn(g, SwitchColours[0]); break;
    case PlusYellowCode: SwitchOn(g, SwitchColours[1]); break;
    case PlusGrayCode: SwitchOn(g, SwitchColours[2]); break;
    case PlusPinkCode: SwitchOn(g, SwitchColours[3]); break;
    case PlusBlueCode: SwitchOn(g, SwitchColours[4]); break;
    case MinusGreenCode: SwitchOff(g, SwitchColours[0]); break;
    case MinusYellowCode: SwitchOff(g, SwitchColours[1]); break;
    case MinusGrayCode: SwitchOff(g, SwitchColours[2]); break;
    case MinusPinkCode: SwitchOff(g, SwitchColours[3]); break;
    case MinusBlueCode: SwitchOff(g, SwitchColours[4]); break;
    case SeatCode:
        if (y > p.Y + p.Height - SeatDepthFromFeet)
            p.YSpeed = SeatThrow;
        break;
    case AirCode:
        if (y > p.Y + p.Height * AirLine)
            p.YSpeed = p.YSpeed - 1;
        break;
    case TapeCode: p.MaxWalkPower = TapeWalkPower; break;
    case CrownCode: g.WinSequence(); break;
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

void PaintPoints(const TPointList& Points, TColour Color)
{
    TGame& g = Game();
    TStageVariants* variants = g.StageVariants;
    if (variants && variants->Recall(g.Stage, Points, Color))
        return;
    const TBitmap before = variants ? g.Stage : TBitmap();
    for (const TPoint& point : Points)
        g.Stage.SetPixel(point.X, point.Y, Color);
    if (variants)
        variants->Remember(before, Points, Color, g.Stage);
}

void RestoreSwitchBlocks()
{
    TGame& g = Game();
    for (const TSwitchColour& colour : SwitchColours)
        SwitchOn(g, colour);
}
