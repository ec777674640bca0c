#include "CrownGuide.h"

#include "ColourCodes.h"
#include "Game.h"
#include "PlayArea.h"
#include "SwitchColours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// The grid of places: the player's top-left corner every Cell pixels, from a
// little left of and above the Stage.
constexpr int Cell = 4;
constexpr int OriginX = -32;
constexpr int OriginY = -64;

// The player's box is 30 x 53, but only some of its pixels are probed for
// ground: the centre column (feet, steps) and a row at mid-height (walls).
// Corners may overlap ground, feet sink a few pixels into it, so a place is
// free when a cross of those two strips is.
constexpr int SpineLeft = 13, SpineRight = 17, SpineTop = 6, SpineBottom = 47;
constexpr int WaistLeft = 0, WaistRight = 29, WaistTop = 22, WaistBottom = 30;
constexpr int ReachRight = 29, ReachTop = -5, ReachBottom = 53;

// A jump lifts the top of the box by 109 to 120 pixels; a seat throws
// higher (speed 18 against a jump's 14).
constexpr int JumpCells = 120 / Cell;
constexpr std::int16_t SeatLift = -60 / Cell;
// A pipe keeps the player walking right for 20 frames.
constexpr int PipeCarry = 80;
constexpr std::int16_t Fall = std::numeric_limits<std::int16_t>::max();

// Carriers hold their rider 54 pixels above their top (a height of 53 and
// a pixel); their landing tests reach this far across.
constexpr int RiderAbove = 54;
constexpr int RiderBob = 2;
constexpr int CupReach = 15;
constexpr int CupHighest = 76;    // a cup turns down above this
constexpr int CupOvershoot = 2;   // and up this far below its start
constexpr int SneakerReach = 16;  // a point 4 left of its own edge, within 12
constexpr int BubbleReach = 12;
constexpr int LetterReachLeft = 19;  // centres within 27 of each other
constexpr int LetterReachRight = 35;
constexpr int LetterLowest = 64;  // lets go this far above the bottom

// The cost of one step between places, in quarter frames: walking covers 4
// pixels a frame, a jump rises about 8 and a fall drops up to 12.
constexpr std::uint32_t TicksPerFrame = 4;
constexpr double WalkingSpeed = 4;  // pixels per frame
struct TStep {
    int DX, DY;
    std::uint32_t Ticks;
};
constexpr std::array<TStep, 8> Steps{{
    {-1, 0, 4}, {1, 0, 4}, {0, -1, 2}, {0, 1, 1}, {-1, -1, 4}, {1, -1, 4}, {-1, 1, 4}, {1, 1, 4},
}};
constexpr std::uint32_t MostTicks = 4;
constexpr std::uint32_t Far = std::numeric_limits<std::uint32_t>::max();

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The grid place nearest a pixel coordinate: plain arithmetic, looked up
// for every move a search ranks.
int NearestCell(double pixels)
{
    const double cells = pixels / Cell + 0.5;
    const int whole = int(cells);
    return whole - (cells < whole ? 1 : 0);
}
int CeilDiv(int a, int b) { return -FloorDiv(-a, b); }

}  // namespace

TCrownGuide::TCountTable::TCountTable(int width, int height)
    : FWidth(width), FHeight(height), FTable(std::size_t(width + 1) * (height + 1), 0)
{
}

void TCrownGuide::TCountTable::Add(int x, int y)
{
    if (unsigned(x) < unsigned(FWidth) && unsigned(y) < unsigned(FHeight))
        ++FTable[std::size_t(y + 1) * (FWidth + 1) + x + 1];
}

void TCrownGuide::TCountTable::Sum()
{
    const std::size_t stride = std::size_t(FWidth) + 1;
    for (int y = 1; y <= FHeight; ++y)
        for (int x = 1; x <= FWidth; ++x)
            FTable[y * stride + x] += FTable[y * stride + x - 1] + FTable[(y - 1) * stride + x] -
                                      FTable[(y - 1) * stride + x - 1];
}

std::int64_t TCrownGuide::TCountTable::Count(const TBox& box) const
{
    const int left = std::max(box.Left, 0), right = std::min(box.Right, FWidth - 1);
    const int top = std::max(box.Top, 0), bottom = std::min(box.Bottom, FHeight - 1);
    if (left > right || top > bottom)
        return 0;
    const std::size_t stride = std::size_t(FWidth) + 1;
    return std::int64_t(FTable[(bottom + 1) * stride + right + 1]) - FTable[top * stride + right + 1] -
           FTable[(bottom + 1) * stride + left] + FTable[top * stride + left];
}

TCrownGuide::TCrownGuide(const TGame& scanned)
{
    FColumns = (PlayAreaWidth - OriginX) / Cell + 1;
    FRows = (PlayAreaHeight - OriginY) / Cell;
    ReadStage(scanned);
    if (!FCrownFound)
        return;
    FindTouches(scanned);
    FindFreePlaces();
    FindRises(scanned);
    Search();
    // Some ways lead over gaps wider than a jump spans, at a speed a zone
    // gives. Where the guide knows no way from the start, it lets the
    // player drift sideways across gaps too rather than know nothing.
    if (FramesFrom(scanned.StartX, scanned.StartY, scanned) >= Unknown) {
        FDriftAcrossGaps = true;
        Search();
    }
}

std::array<TCrownGuide::TBox, 2> TCrownGuide::BodyOf(int column, int row) const
{
    const int x = OriginX + column * Cell, y = OriginY + row * Cell;
    return {{{x + SpineLeft, y + SpineTop, x + SpineRight, y + SpineBottom},
             {x + WaistLeft, y + WaistTop, x + WaistRight, y + WaistBottom}}};
}

// Ground that no switch can take away is counted apart from each colour that
// a minus switch removes.
void TCrownGuide::ReadStage(const TGame& game)
{
    const TBitmap& stage = game.Stage;
    for (int y = 0; y < stage.Height(); ++y)
        for (int x = 0; x < stage.Width(); ++x)
            for (std::size_t c = 0; c < SwitchColours.size(); ++c)
                if (stage.Pixel(x, y) == SwitchColours[c].Minus && FColourBit[c] < 0)
                    FColourBit[c] = FSwitchedColours++;
    FCombinations = 1 << FSwitchedColours;
    FGround = TCountTable(stage.Width(), stage.Height());
    FSwitched.assign(std::size_t(FSwitchedColours), TCountTable(stage.Width(), stage.Height()));
    for (int y = 0; y < stage.Height(); ++y)
        for (int x = 0; x < stage.Width(); ++x) {
            const TColour v = stage.Pixel(x, y);
            if (AlphaOf(v) == 0xFF && !Removable(v))
                FGround.Add(x, y);
            if (v == CrownCode) {
                FCrownFound = true;
                FCrownX = x;
                FCrownY = y;
            }
        }
    for (std::size_t c = 0; c < SwitchColours.size(); ++c)
        if (FColourBit[c] >= 0)
            for (const TPoint& point : game.*SwitchColours[c].Points)
                FSwitched[std::size_t(FColourBit[c])].Add(point.X, point.Y);
    FGround.Sum();
    for (TCountTable& table : FSwitched)
        table.Sum();
}

bool TCrownGuide::Removable(TColour v) const
{
    for (std::size_t c = 0; c < SwitchColours.size(); ++c)
        if (SwitchColours[c].Stage == v)
            return FColourBit[c] >= 0;
    return false;
}

// Every place whose probes can reach a switch pixel takes that switch's
// effect; places that reach the crown are where the way ends.
void TCrownGuide::FindTouches(const TGame& game)
{
    const std::size_t cells = std::size_t(FColumns) * FRows;
    FPlus.assign(cells, 0);
    FMinus.assign(cells, 0);
    FCrownCell.assign(cells, 0);
    const TBitmap& stage = game.Stage;
    for (int y = 0; y < stage.Height(); ++y)
        for (int x = 0; x < stage.Width(); ++x) {
            const TColour v = stage.Pixel(x, y);
            if (v == CrownCode)
                MarkReachers(x, y, FCrownCell, 1);
            for (std::size_t c = 0; c < SwitchColours.size(); ++c) {
                if (FColourBit[c] < 0)
                    continue;
                const std::uint8_t bit = std::uint8_t(1u << FColourBit[c]);
                if (v == SwitchColours[c].Plus)
                    MarkReachers(x, y, FPlus, bit);
                else if (v == SwitchColours[c].Minus)
                    MarkReachers(x, y, FMinus, bit);
            }
        }
}

// Marks the places whose probes can reach pixel (x, y).
void TCrownGuide::MarkReachers(int x, int y, std::vector<std::uint8_t>& marks, std::uint8_t bits)
{
    const int firstColumn = std::max(0, CeilDiv(x - ReachRight - OriginX, Cell));
    const int lastColumn = std::min(FColumns - 1, FloorDiv(x - OriginX, Cell));
    const int firstRow = std::max(0, CeilDiv(y - ReachBottom - OriginY, Cell));
    const int lastRow = std::min(FRows - 1, FloorDiv(y - ReachTop - OriginY, Cell));
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            marks[std::size_t(CellIndex(column, row))] |= bits;
}

void TCrownGuide::FindFreePlaces()
{
    const std::size_t cells = std::size_t(FColumns) * FRows;
    FFree.assign(std::size_t(FCombinations), std::vector<std::uint8_t>(cells, 0));
    for (int row = 0; row < FRows; ++row)
        for (int column = 0; column < FColumns; ++column) {
            bool clearOfGround = true;
            std::uint32_t blockingColours = 0;
            for (const TBox& strip : BodyOf(column, row)) {
                clearOfGround = clearOfGround && FGround.Count(strip) == 0;
                for (int c = 0; c < FSwitchedColours; ++c)
                    if (FSwitched[std::size_t(c)].Count(strip) > 0)
                        blockingColours |= 1u << c;
            }
            for (int present = 0; present < FCombinations; ++present)
                FFree[std::size_t(present)][CellIndex(column, row)] =
                    clearOfGround && (blockingColours & std::uint32_t(present)) == 0;
        }
}

// How many cells each place lies above what holds the player up, per
// combination of colours: ground right below, a carrier's path, a zone.
void TCrownGuide::FindRises(const TGame& game)
{
    const std::size_t cells = std::size_t(FColumns) * FRows;
    FLift.assign(cells, Fall);
    // Zones: a seat throws higher than a jump, air lifts, a pipe lifts and
    // carries the player rightwards for a while.
    const TBitmap& stage = game.Stage;
    for (int y = 0; y < stage.Height(); ++y)
        for (int x = 0; x < stage.Width(); ++x) {
            const TColour v = stage.Pixel(x, y);
            if (v == SeatCode)
                MarkSupport(x - ReachRight, y - ReachBottom, x, y - ReachTop, SeatLift);
            else if (v == AirCode)
                MarkSupport(x - ReachRight, y - ReachBottom, x, y - ReachTop, 0);
            else if (v == PipeCode)
                MarkSupport(x - ReachRight, y - ReachBottom, x + PipeCarry, y - ReachTop, SeatLift);
        }
    // Carriers: a rider anywhere along the carrier's path, within the reach
    // of its landing test.
    for (const TCup& cup : game.CupArray)
        MarkRiders(int(cup.X) - CupReach, int(cup.X) + CupReach, CupHighest, int(cup.CupY) + CupOvershoot);
    for (const TSneaker& sneaker : game.SneakerArray)
        MarkRiders(int(sneaker.SneakerX) - SneakerReach, PlayAreaWidth - int(sneaker.Width) + SneakerReach,
                   int(sneaker.Y), int(sneaker.Y));
    for (const TBubble& bubble : game.BubbleArray)
        MarkRiders(int(bubble.X) - BubbleReach, int(bubble.X) + BubbleReach, 0, int(bubble.BubbleY));
    for (const TLetter& letter : game.LetterArray)
        MarkRiders(int(letter.X) - LetterReachLeft, int(letter.X) + LetterReachRight, int(letter.LetterY),
                   PlayAreaHeight - LetterLowest);

    FAboveSupport.assign(std::size_t(FCombinations), std::vector<std::int16_t>(cells, Fall));
    for (int present = 0; present < FCombinations; ++present) {
        const std::vector<std::uint8_t>& free = FFree[std::size_t(present)];
        std::vector<std::int16_t>& height = FAboveSupport[std::size_t(present)];
        for (int column = 0; column < FColumns; ++column)
            for (int row = FRows - 2; row >= 0; --row) {
                const int cell = CellIndex(column, row);
                if (!free[cell])
                    continue;
                const int below = CellIndex(column, row + 1);
                std::int16_t h = !free[below] ? 0 : height[below] == Fall ? Fall : std::int16_t(height[below] + 1);
                if (FLift[cell] != Fall)
                    h = std::min(h, FLift[cell]);
                height[cell] = h;
            }
    }
}

// Marks the places of a rider of a carrier whose top runs from highestTop
// to lowestTop, the rider's left edge within left..right. A rider bobs a
// little between catches, which also makes sure a row of places is hit.
void TCrownGuide::MarkRiders(int left, int right, int highestTop, int lowestTop)
{
    MarkSupport(left, highestTop - RiderAbove - RiderBob, right, lowestTop - RiderAbove + RiderBob, 0);
}

// Marks the places whose top-left lies in the pixel rectangle.
void TCrownGuide::MarkSupport(int left, int top, int right, int bottom, std::int16_t rise)
{
    const int firstColumn = std::max(0, CeilDiv(left - OriginX, Cell));
    const int lastColumn = std::min(FColumns - 1, FloorDiv(right - OriginX, Cell));
    const int firstRow = std::max(0, CeilDiv(top - OriginY, Cell));
    const int lastRow = std::min(FRows - 1, FloorDiv(bottom - OriginY, Cell));
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            std::int16_t& lift = FLift[CellIndex(column, row)];
            lift = std::min(lift, rise);
        }
}

// Backwards from the crown over (place, colours present), nearest first.
// The costs are a few ticks, so a ring of buckets is a priority queue.
void TCrownGuide::Search()
{
    const int cells = FColumns * FRows;
    FDistance.assign(std::size_t(FCombinations), std::vector<std::uint32_t>(std::size_t(cells), Far));
    TBuckets buckets;
    for (int present = 0; present < FCombinations; ++present)
        for (int cell = 0; cell < cells; ++cell)
            if (FCrownCell[std::size_t(cell)] && FFree[std::size_t(present)][std::size_t(cell)])
                Reach(buckets, present, cell, 0);
    for (std::uint32_t d = 0; buckets.Queued > 0; ++d) {
        std::vector<TPlaceUnder>& bucket = buckets.Ring[d % buckets.Ring.size()];
        for (std::size_t i = 0; i < bucket.size(); ++i) {
            --buckets.Queued;
            const TPlaceUnder place = bucket[i];
            if (FDistance[std::size_t(place.Present)][std::size_t(place.Cell)] == d)
                StepBackFrom(buckets, place, d);
        }
        bucket.clear();
    }
}

void TCrownGuide::Reach(TBuckets& buckets, int present, int cell, std::uint32_t distance)
{
    std::uint32_t& known = FDistance[std::size_t(present)][std::size_t(cell)];
    if (distance >= known)
        return;
    known = distance;
    buckets.Ring[distance % buckets.Ring.size()].push_back({present, cell});
    ++buckets.Queued;
}

// Every place and set of colours from which one step arrives here: a step
// from a to b under colours F arrives with b's switches applied to F.
void TCrownGuide::StepBackFrom(TBuckets& buckets, const TPlaceUnder& arrival, std::uint32_t d)
{
    const int b = arrival.Cell;
    const std::uint32_t after = std::uint32_t(arrival.Present);
    const std::uint32_t plus = FPlus[std::size_t(b)], minus = FMinus[std::size_t(b)];
    if ((after & minus) != 0 || (~after & plus & ~minus) != 0)
        return;  // no colours before the step give these after it
    const std::uint32_t changed = plus | minus;
    for (std::uint32_t sub = changed;; sub = (sub - 1) & changed) {
        const int before = int((after & ~changed) | sub);
        const std::vector<std::uint8_t>& free = FFree[std::size_t(before)];
        // Only falling takes the player where no jump from what holds it up
        // can: no hovering across a gap.
        const bool onlyFalling = FAboveSupport[std::size_t(before)][std::size_t(b)] > JumpCells;
        for (const TStep& step : Steps) {
            const int aColumn = b % FColumns - step.DX, aRow = b / FColumns - step.DY;
            const bool rises = step.DY < 0 || (step.DY == 0 && !FDriftAcrossGaps);
            if (!free[std::size_t(b)] || (onlyFalling && rises) || aColumn < 0 || aColumn >= FColumns ||
                aRow < 0 || aRow >= FRows)
                continue;
            if (const int a = CellIndex(aColumn, aRow); free[std::size_t(a)])
                Reach(buckets, before, a, d + step.Ticks);
        }
        if (sub == 0)
            break;
    }
}

// The removable colours present in the game, one bit each.
std::uint32_t TCrownGuide::Present(const TGame& game) const
{
    std::uint32_t present = 0;
    for (std::size_t c = 0; c < SwitchColours.size(); ++c)
        if (FColourBit[c] >= 0 && game.*SwitchColours[c].On)
            present |= 1u << FColourBit[c];
    return present;
}

double TCrownGuide::FramesToCrown(const TGame& game) const
{
    return FramesFrom(game.Player.X, game.Player.Y, game);
}

double TCrownGuide::FramesFrom(long double x, long double y, const TGame& game) const
{
    if (!FCrownFound)
        return Unknown;
    const std::vector<std::uint32_t>& distance = FDistance[Present(game)];
    const int column = NearestCell(double(x - OriginX));
    const int row = NearestCell(double(y - OriginY));
    // The player may stand where the grid finds no free place (in a wall's
    // margin, sunk into the ground): then the best place next to it counts.
    std::uint32_t best = Far;
    for (int radius = 0; radius <= 1 && best == Far; ++radius)
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const int c = std::clamp(column + dx, 0, FColumns - 1), r = std::clamp(row + dy, 0, FRows - 1);
                const std::uint32_t d = distance[std::size_t(CellIndex(c, r))];
                if (d != Far)
                    best = std::min(best, d + std::uint32_t(radius) * MostTicks);
            }
    return best == Far ? Unknown : double(best) / TicksPerFrame;
}

double TCrownGuide::Closeness(const TGame& game) const
{
    const double frames = FramesToCrown(game);
    if (frames < Unknown)
        return frames;
    const TZumbrel& p = game.Player;
    const long double centreX = p.X + p.Width / 2, centreY = p.Y + p.Height / 2;
    return Unknown + double(hypotl(centreX - FCrownX, centreY - FCrownY)) / WalkingSpeed;
}
