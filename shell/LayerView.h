#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

// One layer of the play area: shows a picture owned elsewhere from its
// top-left corner, 1:1 or magnified as the window's content is, turned by a
// small angle about its own centre. It is told
// which of the picture's pixels changed and shows those again, and only
// those. A see-through layer reads the picture afresh at every paint, so it
// never holds a copy that would make the game's next drawing duplicate the
// pixels. A layer may paint the layers beneath it as well, all with one
// painter. Clicks pass through.
class TLayerView : public QWidget {
    Q_OBJECT

public:
    using TSource = std::function<QImage()>;

    TLayerView(const QRect& geometry, TSource source, QWidget* parent);

    // The layer paints all its pixels, the picture laid over this opaque
    // one of the same size, so nothing under it is painted. It keeps the
    // result, redone where the picture changes.
    void SetBackdrop(const QImage& backdrop);

    // These pixels of the picture changed: they are shown at the next paint.
    void PictureChanged(const QRegion& region);
    // These pixels of the picture changed: the layer gets ready to show them
    // and says where they are, in its own coordinates, for the caller to
    // have painted.
    QRegion ChangedArea(const QRegion& region);
    void WholePictureChanged();

    // The layer paints these layers, lying beneath it in this order and
    // covering the same place, before its own picture, whenever it paints:
    // one painter for the pile rather than one a layer. The first has a
    // backdrop, so the layer is opaque and the toolkit paints nothing under
    // it; a hidden layer of the pile is left out.
    void PaintLayersBeneath(std::vector<TLayerView*> layers);

    void SetRotation(qreal degrees);
    qreal Rotation() const { return FDegrees; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void LayOverBackdrop(const QRegion& region);
    void PaintOnto(QPainter& painter, const QRegion& region);
    QWidget* PaintingLayer();

    TSource FSource;
    std::vector<TLayerView*> FBeneath;
    TLayerView* FPaintedBy = nullptr;
    qreal FDegrees = 0;
    std::optional<QImage> FBackdrop;
    QImage FOverBackdrop;  // the picture over the backdrop, when there is one
};
