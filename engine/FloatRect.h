#pragma once

// Source and destination rectangles of sprite drawing: four single-precision
// reals. Setting a width or height is done in single precision, as the sprite
// code has always done it.
struct TFloatRect {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    void SetWidth(long double w) { Right = Left + static_cast<float>(w); }
    void SetHeight(long double h) { Bottom = Top + static_cast<float>(h); }
    float Width() const { return Right - Left; }
    float Height() const { return Bottom - Top; }

    bool operator==(const TFloatRect&) const = default;
};
