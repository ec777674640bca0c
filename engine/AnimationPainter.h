#pragma once

#include <QImage>
#include <QPainter>

#include <memory>

// A painter kept open on the Animation bitmap from one frame to the next, so
// drawing a frame allocates nothing. A copy of a game paints its own bitmap,
// so copying gives a painter that begins afresh when first used.
class TAnimationPainter {
public:
    TAnimationPainter() = default;
    TAnimationPainter(const TAnimationPainter&) {}
    TAnimationPainter& operator=(const TAnimationPainter&)
    {
        End();
        return *this;
    }

    QPainter& Begin(QImage& target)
    {
        if (!FPainter || FPainter->device() != &target) {
            End();
            FPainter = std::make_unique<QPainter>(&target);
        }
        return *FPainter;
    }
    // Must come before the bitmap is replaced.
    void End() { FPainter.reset(); }

private:
    std::unique_ptr<QPainter> FPainter;
};
