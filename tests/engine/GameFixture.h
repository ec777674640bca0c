/*
 * A gtest fixture that steps a TGame frame by frame on a Stage drawn by hand, without painting. It
 * also supplies named key sets and TPictureBuilder, which builds level pictures for StartGame.
 * Tests fill pixels, place the player, then call Frame or Frames; each frame applies the keys
 * before DrawFrame.
 */
#pragma once

#include "ColourCodes.h"
#include "Game.h"
#include "PlayArea.h"
#include "ScriptedPlay.h"

#include <gtest/gtest.h>

// A game on a hand-made Stage, stepped frame by frame; nothing is painted.
class TGameFixture : public ::testing::Test {
protected:
    // Opaque black, the default colour for Fill.
    static constexpr TColour Ground = 0xFF000000;

    // The Stage is replaced with a fresh bitmap of the play area's size.
    TGameFixture()
    {
        G.Stage = TBitmap(PlayAreaWidth, PlayAreaHeight);
    }

    // Fills the Stage rectangle of columns x0..x1 and rows y0..y1.
    void Fill(int x0, int y0, int x1, int y1, TColour colour = Ground)
    {
        // Both ranges are inclusive, and nothing is clipped here.
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                G.Stage.SetPixel(x, y, colour);
    }

    // Replaces the player outright with one created at (x, y).
    void Place(long double x, long double y) { G.Player = TZumbrel::Create(x, y); }

    // Sets the keyboard to exactly these keys, then runs one frame. With no argument, every key is
    // released.
    void Frame(TFrameKeys keys = {})
    {
        ApplyKeys(G.Keyboard, keys);
        G.DrawFrame();
    }

    void Frames(int count, TFrameKeys keys = {})
    {
        for (int i = 0; i < count; ++i)
            Frame(keys);
    }

    TZumbrel& P() { return G.Player; }

    TGame G;
};

// Single-key sets for Frame and for scripted starts.
constexpr TFrameKeys NoKeys{};
constexpr TFrameKeys RightKey{.Right = true};
constexpr TFrameKeys LeftKey{.Left = true};
constexpr TFrameKeys JumpKey{.Jump = true};
constexpr TFrameKeys EscapeKey{.Escape = true};

// A level picture (650 x 450 game values) for starting real games.
struct TPictureBuilder {
    QImage Picture{LevelWidth, LevelHeight, QImage::Format_ARGB32_Premultiplied};

    // Every pixel starts as 0, fully transparent.
    TPictureBuilder() { Picture.fill(0); }

    // Both ranges are inclusive. Points outside the picture are skipped, and each pixel is written
    // as a raw ARGB32 word into its scan line.
    TPictureBuilder& Fill(int x0, int y0, int x1, int y1, TColour colour)
    {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                if (Picture.rect().contains(x, y))
                    reinterpret_cast<TColour*>(Picture.scanLine(y))[x] = colour;
        return *this;
    }
    // A single pixel, through Fill.
    TPictureBuilder& Put(int x, int y, TColour colour) { return Fill(x, y, x, y, colour); }
};
