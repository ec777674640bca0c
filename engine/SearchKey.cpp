#include "SearchKey.h"

#include "Game.h"
#include "PlayArea.h"
#include "SwitchColours.h"

#include <algorithm>
#include <cmath>

namespace {

// Actors: in full (pixels) when near the player, coarsely otherwise.
constexpr long double NearCell = 8;
constexpr long double FarCarrierCell = 96;
constexpr long double FarHazardCell = 32;
// An actor this close to the player, on both axes, counts in full.
constexpr long double NearActor = 160;
// A hazard whose path passes this close to the player's box is coming.
constexpr long double NearPath = 48;
// Regions: the player's place and the phases of actors, in pixels.
constexpr long double RegionCell = 16;
constexpr long double RegionActorCell = 160;
// Vertical speed runs from -18 (a seat's throw) to 11.9 (the fall's cap).
constexpr std::int64_t SlowestBand = -40;
constexpr std::int64_t FastestBand = 40;

constexpr std::uint64_t Mix(std::uint64_t h)
{
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 31;
    return h;
}

class THash {
public:
    void Add(std::int64_t value) { FHash = Mix(FHash ^ std::uint64_t(value)) + 0x9E3779B97F4A7C15ull; }
    std::uint64_t Value() const { return FHash; }

private:
    std::uint64_t FHash = 0x243F6A8885A308D3ull;
};

// The band of a grid a value falls in. Flooring, not rounding: rounding half
// to even would put places 4 pixels apart (a walking frame) in one band.
std::int64_t Band(long double value, long double size) { return std::int64_t(std::floor(value / size)); }

// Walking frames left: each counts while few; the long walks a pipe gives
// count in fours.
std::int64_t WalkBand(long double walkPower)
{
    constexpr std::int64_t Exact = 4;
    const std::int64_t frames = std::int64_t(std::ceil(walkPower));
    return frames <= Exact ? frames : Exact + frames / Exact;
}

struct TArea {
    long double Left, Top, Right, Bottom;
};

bool NearArea(const TArea& area, const TZumbrel& p)
{
    return area.Left - NearPath <= p.X + p.Width && p.X <= area.Right + NearPath &&
           area.Top - NearPath <= p.Y + p.Height && p.Y <= area.Bottom + NearPath;
}

bool NearPlayer(long double x, long double y, const TZumbrel& p)
{
    return fabsl(x - p.X) <= NearActor && fabsl(y - p.Y) <= NearActor;
}

// Where each kind of hazard can go, from where it is now.
TArea PathOf(const TBullet& b) { return {0, b.GunY, b.GunX + b.Width, b.GunY + b.Height}; }
TArea PathOf(const TLightning& l)
{
    return {l.LightningX, l.LightningY, l.LightningX + l.Width, PlayAreaHeight + l.Height};
}
TArea PathOf(const TScissors& s)
{
    constexpr long double Wave = 45;  // the wave's reach up and down
    return {-s.Width, s.Y - Wave, PlayAreaWidth + s.Width, s.Y + s.Height + Wave};
}
TArea PathOf(const TCD& cd)
{
    constexpr long double Ring = 130;  // the ring's diameter
    return {cd.X - Ring, cd.Y - Ring, cd.X + cd.Width + Ring, cd.Y + cd.Height + Ring};
}

template <typename THazard>
void AddHazards(THash& hash, const std::vector<THazard>& hazards, const TZumbrel& p)
{
    for (std::size_t i = 0; i < hazards.size(); ++i) {
        const THazard& h = hazards[i];
        long double cell = 0;
        if (NearPlayer(h.X, h.Y, p))
            cell = NearCell;
        else if (NearArea(PathOf(h), p))
            cell = FarHazardCell;
        else
            continue;
        hash.Add(std::int64_t(i));
        hash.Add(Band(h.X, cell));
        hash.Add(Band(h.Y, cell));
    }
    hash.Add(-1);  // ends the list
}

template <typename THazard>
void AddHazardPhases(THash& hash, const std::vector<THazard>& hazards, const TZumbrel& p)
{
    for (const THazard& h : hazards)
        if (NearArea(PathOf(h), p)) {
            hash.Add(Band(h.X, RegionActorCell));
            hash.Add(Band(h.Y, RegionActorCell));
        }
    hash.Add(-1);
}

template <typename TCarrier, typename TPhase>
void AddCarriers(THash& hash, const std::vector<TCarrier>& carriers, const TZumbrel& p, TPhase phase)
{
    for (const TCarrier& c : carriers) {
        const long double cell = NearPlayer(c.X, c.Y, p) ? NearCell : FarCarrierCell;
        hash.Add(Band(c.X, cell));
        hash.Add(Band(c.Y, cell));
        hash.Add(phase(c));
    }
}

std::int64_t FlagsOf(const TGame& game)
{
    std::int64_t flags = 0;
    for (const TSwitchColour& colour : SwitchColours)
        flags = flags << 1 | game.*colour.On;
    return flags;
}

}  // namespace

std::uint64_t SearchKeyOf(const TGame& game, const TKeyGrid& grid)
{
    const TZumbrel& p = game.Player;
    THash hash;
    hash.Add(Band(p.X, grid.Place));
    hash.Add(Band(p.Y, grid.Place));
    hash.Add(std::clamp(Band(p.YSpeed, grid.Fall), SlowestBand, FastestBand));
    hash.Add(p.CanJump);
    hash.Add(WalkBand(p.WalkPower) * (p.XSpeed > 0 ? 1 : -1));
    hash.Add(Band(p.XSpeed, 1));
    hash.Add(Band(p.MaxWalkPower, 2));
    hash.Add(FlagsOf(game));
    const auto none = [](const auto&) { return 0; };
    AddCarriers(hash, game.BubbleArray, p, [](const TBubble& b) { return b.Pops; });
    AddCarriers(hash, game.CupArray, p, [](const TCup& c) { return c.Direction; });
    AddCarriers(hash, game.LetterArray, p, none);
    AddCarriers(hash, game.SneakerArray, p, [](const TSneaker& s) { return s.Direction; });
    // A ninja chases the player: where it is from the player tells one
    // chase from another.
    for (const TNinja& ninja : game.NinjaArray) {
        hash.Add(Band(ninja.X - p.X, NearCell));
        hash.Add(Band(ninja.Y - p.Y, NearCell));
    }
    AddHazards(hash, game.CDArray, p);
    AddHazards(hash, game.ScissorsArray, p);
    AddHazards(hash, game.LightningArray, p);
    AddHazards(hash, game.BulletArray, p);
    return hash.Value();
}

std::uint64_t SearchRegionOf(const TGame& game)
{
    const TZumbrel& p = game.Player;
    THash hash;
    hash.Add(Band(p.X, RegionCell));
    hash.Add(Band(p.Y, RegionCell));
    hash.Add(FlagsOf(game));
    // Waiting for a carrier or for a hazard to pass is not dwelling on one
    // spot: each stretch of their paths makes a region of its own.
    for (const TSneaker& sneaker : game.SneakerArray) {
        hash.Add(Band(sneaker.X, RegionActorCell));
        hash.Add(sneaker.Direction);
    }
    for (const TCup& cup : game.CupArray) {
        hash.Add(Band(cup.Y, RegionActorCell));
        hash.Add(cup.Direction);
    }
    for (const TBubble& bubble : game.BubbleArray)
        hash.Add(Band(bubble.Y, RegionActorCell));
    for (const TLetter& letter : game.LetterArray)
        hash.Add(Band(letter.Y, RegionActorCell));
    AddHazardPhases(hash, game.CDArray, p);
    AddHazardPhases(hash, game.ScissorsArray, p);
    AddHazardPhases(hash, game.LightningArray, p);
    AddHazardPhases(hash, game.BulletArray, p);
    return hash.Value();
}
