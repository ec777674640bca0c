#pragma once

#include "FloatRect.h"
#include "GameEvents.h"
#include "PictureBlend.h"

#include <string_view>
#include <variant>
#include <vector>

// A sprite laid on the picture: the named picture holder's source rectangle
// onto the destination rectangle, at full opacity, source-over.
struct TSpriteDraw {
    std::string_view Sprite;  // "ZumbrelImage", as named in the sprite folder
    TFloatRect Source;
    TFloatRect Destination;
    TSampling Sampling = TSampling::Smooth;
};

// A filled disc with its outline in one colour, in the square at (Left, Top).
struct TDiscDraw {
    double Left = 0;
    double Top = 0;
    double Size = 0;
    TColour Colour = 0;
};

using TDraw = std::variant<TSpriteDraw, TDiscDraw>;

// What one step of the game produced, as data: what to draw on the Animation
// picture and what happened. The game writes it; the window paints the draws
// and hands the events to its listeners; headless play reads the events or
// nothing. Every operation of a game begins a new output.
class TFrameOutput {
public:
    // A new step: nothing drawn, nothing happened, the picture kept as it is.
    void Begin()
    {
        FClearsPicture = false;
        FDraws.clear();
        FEvents.clear();
    }
    // The step wipes the picture: what it drew so far no longer shows.
    void ClearPicture()
    {
        FClearsPicture = true;
        FDraws.clear();
    }
    void DrawSprite(std::string_view sprite, const TFloatRect& source, const TFloatRect& destination,
                    TSampling sampling)
    {
        FDraws.push_back(TSpriteDraw{sprite, source, destination, sampling});
    }
    void DrawDisc(const TDiscDraw& disc) { FDraws.push_back(disc); }
    void Emit(TGameEventKind kind, long double x, long double y, TColour colour = 0)
    {
        FEvents.push_back({kind, x, y, colour});
    }

    // True when the picture is cleared before the draws are painted.
    bool ClearsPicture() const { return FClearsPicture; }
    const std::vector<TDraw>& Draws() const { return FDraws; }
    const std::vector<TGameEvent>& Events() const { return FEvents; }

private:
    bool FClearsPicture = false;
    std::vector<TDraw> FDraws;
    std::vector<TGameEvent> FEvents;
};
