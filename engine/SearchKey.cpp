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

// Keys are hashes of words, each word packing a few small numbers. One
// multiply per word: a key is made for every move a search plays.
class THash {
public:
    void Add(std::uint64_t word)
    {
        FHash = (FHash ^ word) * 0x9E3779B97F4A7C15ull;
        FHash ^= FHash >> 32;
    }
    std::uint64_t Value() const
    {
        std::uint64_t h = FHash;
        h ^= h >> 30;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 27;
        h *= 0x94D049BB133111EBull;
        return h ^ (h >> 31);
    }

private:
    std::uint64_t FHash = 0x243F6A8885A308D3ull;
};

// A word of up to four small signed numbers, 16 bits each.
std::uint64_t Word(std::int64_t a, std::int64_t b, std::int64_t c = 0, std::int64_t d = 0)
{
    const auto bits = [](std::int64_t v) { return std::uint64_t(v) & 0xFFFF; };
    return bits(a) << 48 | bits(b) << 32 | bits(c) << 16 | bits(d);
}

// What kind of actor a word is about, so that words of different kinds
// never read the same.
enum TActorKind : std::int64_t { Bubble = 1, Cup, Letter, Sneaker, Ninja, Disc, Scissors, Lightning, Bullet };

// The band of a grid a value falls in. Flooring, not rounding: rounding half
// to even would put places 4 pixels apart (a walking frame) in one band. In
// double precision and by truncation, which is plain arithmetic, where the
// extended floor is a library call; the bands need no more.
std::int64_t Band(long double value, long double size)
{
    const double bands = double(value) / double(size);
    const auto whole = std::int64_t(bands);
    return whole - (bands < double(whole) ? 1 : 0);
}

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
void AddHazards(THash& hash, TActorKind kind, const std::vector<THazard>& hazards, const TZumbrel& p)
{
    for (std::size_t i = 0; i < hazards.size(); ++i) {
        const THazard& h = hazards[i];
        if (!NearArea(PathOf(h), p))
            continue;
        if (NearPlayer(h.X, h.Y, p))
            hash.Add(Word(kind, std::int64_t(i), Band(h.X, NearCell), Band(h.Y, NearCell)));
        else
            hash.Add(Word(-kind, std::int64_t(i), Band(h.X, FarHazardCell), Band(h.Y, FarHazardCell)));
    }
}

template <typename THazard>
void AddHazardPhases(THash& hash, TActorKind kind, const std::vector<THazard>& hazards, const TZumbrel& p)
{
    for (std::size_t i = 0; i < hazards.size(); ++i)
        if (const THazard& h = hazards[i]; NearArea(PathOf(h), p))
            hash.Add(Word(kind, std::int64_t(i), Band(h.X, RegionActorCell), Band(h.Y, RegionActorCell)));
}

template <typename TCarrier, typename TPhase>
void AddCarriers(THash& hash, TActorKind kind, const std::vector<TCarrier>& carriers, const TZumbrel& p,
                 TPhase phase)
{
    for (const TCarrier& c : carriers) {
        const long double cell = NearPlayer(c.X, c.Y, p) ? NearCell : FarCarrierCell;
        hash.Add(Word(kind, Band(c.X, cell), Band(c.Y, cell), phase(c)));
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
    hash.Add(Word(Band(p.X, grid.Place), Band(p.Y, grid.Place),
                  std::clamp(Band(p.YSpeed, grid.Fall), SlowestBand, FastestBand), FlagsOf(game)));
    hash.Add(Word(p.CanJump, WalkBand(p.WalkPower) * (p.XSpeed > 0 ? 1 : -1), Band(p.XSpeed, 1),
                  Band(p.MaxWalkPower, 2)));
    const auto none = [](const auto&) { return 0; };
    AddCarriers(hash, Bubble, game.BubbleArray, p, [](const TBubble& b) { return b.Pops; });
    AddCarriers(hash, Cup, game.CupArray, p, [](const TCup& c) { return c.Direction; });
    AddCarriers(hash, Letter, game.LetterArray, p, none);
    AddCarriers(hash, Sneaker, game.SneakerArray, p, [](const TSneaker& s) { return s.Direction; });
    // A ninja chases the player: where it is from the player tells one
    // chase from another.
    for (const TNinja& ninja : game.NinjaArray)
        hash.Add(Word(Ninja, Band(ninja.X - p.X, NearCell), Band(ninja.Y - p.Y, NearCell)));
    AddHazards(hash, Disc, game.CDArray, p);
    AddHazards(hash, Scissors, game.ScissorsArray, p);
    AddHazards(hash, Lightning, game.LightningArray, p);
    AddHazards(hash, Bullet, game.BulletArray, p);
    return hash.Value();
}

std::uint64_t SearchRegionOf(const TGame& game)
{
    const TZumbrel& p = game.Player;
    THash hash;
    hash.Add(Word(Band(p.X, RegionCell), Band(p.Y, RegionCell), FlagsOf(game)));
    // Waiting for a carrier or for a hazard to pass is not dwelling on one
    // spot: each stretch of their paths makes a region of its own.
    for (const TSneaker& sneaker : game.SneakerArray)
        hash.Add(Word(Sneaker, Band(sneaker.X, RegionActorCell), sneaker.Direction));
    for (const TCup& cup : game.CupArray)
        hash.Add(Word(Cup, Band(cup.Y, RegionActorCell), cup.Direction));
    for (const TBubble& bubble : game.BubbleArray)
        hash.Add(Word(Bubble, Band(bubble.Y, RegionActorCell)));
    for (const TLetter& letter : game.LetterArray)
        hash.Add(Word(Letter, Band(letter.Y, RegionActorCell)));
    AddHazardPhases(hash, Disc, game.CDArray, p);
    AddHazardPhases(hash, Scissors, game.ScissorsArray, p);
    AddHazardPhases(hash, Lightning, game.LightningArray, p);
    AddHazardPhases(hash, Bullet, game.BulletArray, p);
    return hash.Value();
}
