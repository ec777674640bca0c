#pragma once

#include "ColourCodes.h"
#include "FrameOutput.h"
#include "PictureBlend.h"

#include "BubbleActor.h"
#include "BulletActor.h"
#include "CDActor.h"
#include "CupActor.h"
#include "LetterActor.h"
#include "LightActor.h"
#include "LightningActor.h"
#include "NinjaActor.h"
#include "ScissorsActor.h"
#include "SneakerActor.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class TGame;

// The actors of a game: one array per actor class, each in the order the
// scan created its actors. Plain values, so a game state is cheap to copy.
struct TActorArrays {
    std::vector<TBullet> BulletArray;
    std::vector<TSneaker> SneakerArray;
    std::vector<TBubble> BubbleArray;
    std::vector<TCup> CupArray;
    std::vector<TLightning> LightningArray;
    std::vector<TNinja> NinjaArray;
    std::vector<TCD> CDArray;
    std::vector<TLetter> LetterArray;
    std::vector<TLight> LightArray;
    std::vector<TScissors> ScissorsArray;
};

// The actor arrays and the output of a game (the game is defined after this
// table).
TActorArrays& ArraysOf(TGame& game);
TFrameOutput& OutputOf(TGame& game);

// A place relative to a marker pixel, in whole pixels.
struct TMarkerOffset {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// The Stage rectangle the scanner clears about a marker pixel, as
// ClearStageRect's arguments (both ends included); none when W is negative.
struct TMarkerFootprint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t W = -1;
    std::int32_t H = -1;

    bool Clears() const { return W >= 0; }
};

// The start marker: the Zumbrel's box has its top-left 44 rows above the
// marker, and the scan clears the box's area from there.
inline constexpr TMarkerFootprint StartFootprint{0, -44, 29, 59};

struct TActorPlace {
    long double X = 0;
    long double Y = 0;
};

// One actor class: how the scanner finds and places it, how it is drawn,
// where it steps in a frame, what the tools call it, and the operations on
// its array in the game.
struct TActorKind {
    std::string_view ClassName;  // "TBullet"
    std::string_view Sticker;    // the sticker that carries its marker
    TColour Marker;
    // Markers that stay in the Stage as the visible source of their shots
    // clear nothing; every other marker's footprint is cleared before the
    // actor is made, so one sticker makes one actor.
    TMarkerFootprint Footprint;
    TMarkerOffset SpawnOffset;  // from the marker pixel to the actor's (X, Y)
    // For markers that stay: a pixel of the same kind within this many
    // pixels of the point remembered at the last spawn spawns nothing.
    std::int32_t SpawnWindow = 0;
    TMarkerOffset Remembered;  // that point, from the marker pixel
    std::string_view Sprite;
    std::string_view LitSprite;  // lamps: the picture of a lit lamp
    TSampling Sampling = TSampling::Smooth;
    // The frame steps the actors and the player in rising order of place;
    // the player's place is PlayerDrawPlace. Later ones draw over earlier.
    int DrawPlace = 0;
    bool Moves = true;  // false for actors that never leave their place
    std::string_view Singular;  // "bullet", as the level report counts
    std::string_view Plural;

    std::size_t (*Count)(const TActorArrays& arrays) = nullptr;
    TActorPlace (*Place)(const TActorArrays& arrays, std::size_t index) = nullptr;
    void (*Create)(TActorArrays& arrays, long double X, long double Y) = nullptr;
    void (*Clear)(TActorArrays& arrays) = nullptr;
    // One step of every actor of the class, in array order, each drawn as
    // its step left it. The length is read afresh before each actor: the
    // player's step may end the game and empty the arrays.
    void (*StepAll)(TGame& game, const TActorKind& kind) = nullptr;
};

// The row of the class held in Array, its operations filled in. An actor is
// drawn from its Source and Destination rectangles; one with a Lit flag
// shows the row's LitSprite while the flag is set.
template <auto Array, auto Source, auto Destination, auto Lit = nullptr>
constexpr TActorKind ActorKind(TActorKind kind)
{
    using TActor = typename std::remove_reference_t<decltype(TActorArrays().*Array)>::value_type;
    kind.Count = [](const TActorArrays& arrays) { return (arrays.*Array).size(); };
    kind.Place = [](const TActorArrays& arrays, std::size_t index) {
        const TActor& actor = (arrays.*Array)[index];
        return TActorPlace{actor.X, actor.Y};
    };
    kind.Create = [](TActorArrays& arrays, long double X, long double Y) {
        (arrays.*Array).push_back(TActor::Create(X, Y));
    };
    kind.Clear = [](TActorArrays& arrays) { (arrays.*Array).clear(); };
    kind.StepAll = [](TGame& game, const TActorKind& row) {
        std::vector<TActor>& actors = ArraysOf(game).*Array;
        for (std::size_t i = 0; i < actors.size(); ++i) {
            TActor& actor = actors[i];
            actor.Draw(game);
            std::string_view sprite = row.Sprite;
            if constexpr (Lit != nullptr)
                sprite = actor.*Lit ? row.LitSprite : row.Sprite;
            OutputOf(game).DrawSprite(sprite, actor.*Source, actor.*Destination, row.Sampling);
        }
    };
    return kind;
}

// The player steps after the lamps and before the discs.
constexpr int PlayerDrawPlace = 60;

// One row per actor class, in the order the level format lists their
// markers: the order of the scan's table, of FreeArrays and of traces. A row
// names only the columns that apply to it; the others keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
inline constexpr std::array ActorKinds{
    ActorKind<&TActorArrays::BulletArray, &TBullet::BulletSourceRect, &TBullet::BulletDestinationRect>({
        .ClassName = "TBullet", .Sticker = "Gun", .Marker = GunCode,
        .SpawnOffset = {0, 0}, .SpawnWindow = 10, .Remembered = {0, 0},
        .Sprite = "BulletImage", .Sampling = TSampling::NearestNeighbour, .DrawPlace = 110,
        .Singular = "bullet", .Plural = "bullets"}),
    ActorKind<&TActorArrays::SneakerArray, &TSneaker::SneakerSourceRect, &TSneaker::SneakerDestinationRect>({
        .ClassName = "TSneaker", .Sticker = "Sneaker", .Marker = SneakerCode,
        .Footprint = {-5, -3, 39, 29}, .SpawnOffset = {-8, -3},
        .Sprite = "SneakerImage", .Sampling = TSampling::Smooth, .DrawPlace = 40,
        .Singular = "sneaker", .Plural = "sneakers"}),
    ActorKind<&TActorArrays::BubbleArray, &TBubble::BubbleSourceRect, &TBubble::BubbleDestinationRect>({
        .ClassName = "TBubble", .Sticker = "Flask", .Marker = FlaskCode,
        .SpawnOffset = {-10, -20}, .SpawnWindow = 45, .Remembered = {-8, -20},
        .Sprite = "BubbleImage", .Sampling = TSampling::NearestNeighbour, .DrawPlace = 10,
        .Singular = "bubble", .Plural = "bubbles"}),
    ActorKind<&TActorArrays::CupArray, &TCup::CupSourceRect, &TCup::CupDestinationRect>({
        .ClassName = "TCup", .Sticker = "Cup", .Marker = CupCode,
        .Footprint = {-9, 0, 40, 37}, .SpawnOffset = {-8, -2},
        .Sprite = "CupImage", .Sampling = TSampling::NearestNeighbour, .DrawPlace = 20,
        .Singular = "cup", .Plural = "cups"}),
    ActorKind<&TActorArrays::LightningArray, &TLightning::LightningSourceRect, &TLightning::LightningDestinationRect>({
        .ClassName = "TLightning", .Sticker = "Cloud", .Marker = CloudCode,
        .SpawnOffset = {-8, 3}, .SpawnWindow = 10, .Remembered = {-8, 3},
        .Sprite = "LightningImage", .Sampling = TSampling::NearestNeighbour, .DrawPlace = 100,
        .Singular = "lightning", .Plural = "lightnings"}),
    ActorKind<&TActorArrays::NinjaArray, &TNinja::NinjaSourceRect, &TNinja::NinjaDestinationRect>({
        .ClassName = "TNinja", .Sticker = "Ninja", .Marker = NinjaCode,
        .Footprint = {-18, -2, 41, 41}, .SpawnOffset = {0, 0},
        .Sprite = "NinjaImage", .Sampling = TSampling::Smooth, .DrawPlace = 80,
        .Singular = "ninja", .Plural = "ninjas"}),
    ActorKind<&TActorArrays::CDArray, &TCD::CDSourceRect, &TCD::CDDestinationRect>({
        .ClassName = "TCD", .Sticker = "Image4", .Marker = Image4Code,
        .Footprint = {-10, -7, 45, 45}, .SpawnOffset = {-10, 0},
        .Sprite = "CDImage", .Sampling = TSampling::Smooth, .DrawPlace = 70,
        .Singular = "CD", .Plural = "CDs"}),
    ActorKind<&TActorArrays::LetterArray, &TLetter::LetterSourceRect, &TLetter::LetterDestinationRect>({
        .ClassName = "TLetter", .Sticker = "Letter", .Marker = LetterCode,
        .Footprint = {-6, 0, 45, 32}, .SpawnOffset = {-6, 0},
        .Sprite = "LetterImage", .Sampling = TSampling::NearestNeighbour, .DrawPlace = 30,
        .Singular = "letter", .Plural = "letters"}),
    ActorKind<&TActorArrays::LightArray, &TLight::LightSourceRect, &TLight::LightDestinationRect, &TLight::LightOn>({
        .ClassName = "TLight", .Sticker = "Light", .Marker = LightCode,
        .Footprint = {-13, -41, 28, 42}, .SpawnOffset = {-13, -41},
        .Sprite = "LightImage", .LitSprite = "LightOnImage", .Sampling = TSampling::Smooth, .DrawPlace = 50,
        .Moves = false, .Singular = "lamp", .Plural = "lamps"}),
    ActorKind<&TActorArrays::ScissorsArray, &TScissors::ScissorsSourceRect, &TScissors::ScissorsDestinationRect>({
        .ClassName = "TScissors", .Sticker = "Scissors", .Marker = ScissorsCode,
        .Footprint = {-4, -4, 45, 36}, .SpawnOffset = {-4, -4},
        .Sprite = "ScissorsImage", .Sampling = TSampling::Smooth, .DrawPlace = 90,
        .Singular = "scissors", .Plural = "scissors"}),
};
#pragma GCC diagnostic pop

// The row whose marker is this game value, or none.
const TActorKind* ActorKindOfMarker(TColour gameValue);

// The rows in the frame's order of steps, split about the player.
const std::vector<const TActorKind*>& ActorKindsBeforePlayer();
const std::vector<const TActorKind*>& ActorKindsAfterPlayer();

// Every actor of the game, all classes together.
std::size_t ActorCount(const TActorArrays& arrays);
