#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <cstddef>
#include <optional>

// One undoable change of the design picture. Only the smallest rectangle
// that holds every changed pixel is kept, before and after, compressed: a
// stroke costs a few kilobytes rather than two whole pictures. The design is
// always of the level's size, so both pictures are of one size.
class TDesignChange {
public:
    // The change that turns one picture into the other; none when they are
    // equal. Both pictures are ARGB32_Premultiplied.
    static std::optional<TDesignChange> Between(const QImage& before, const QImage& after);

    // Turn a picture that is in the after state back to the before state,
    // and the other way round.
    void Undo(QImage& picture) const { Put(FBefore, picture); }
    void Redo(QImage& picture) const { Put(FAfter, picture); }

    // The changed rectangle, in the picture after the change.
    QRect Area() const { return FAfter.Area; }
    std::size_t Bytes() const { return std::size_t(FBefore.Pixels.size() + FAfter.Pixels.size()); }

private:
    struct TSide {
        QRect Area;         // the part kept
        QByteArray Pixels;  // the area's rows, compressed
    };

    TDesignChange(TSide before, TSide after) : FBefore(std::move(before)), FAfter(std::move(after)) {}
    static TSide Keep(const QImage& picture, QRect area);
    static void Put(const TSide& side, QImage& picture);
    static QRect ChangedArea(const QImage& before, const QImage& after);

    TSide FBefore;
    TSide FAfter;
};
