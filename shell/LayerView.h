#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// One layer of the play area: shows a picture owned elsewhere from its
// top-left corner, 1:1 or magnified as the window's content is, turned by a small angle about its own centre. It reads
// the picture afresh at every paint, so it never holds a copy that would
// make the game's next drawing duplicate the pixels. Clicks pass through.
class TLayerView : public QWidget {
    Q_OBJECT

public:
    using TSource = std::function<QImage()>;

    TLayerView(const QRect& geometry, TSource source, QWidget* parent);

    void SetRotation(qreal degrees);
    qreal Rotation() const { return FDegrees; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TSource FSource;
    qreal FDegrees = 0;
};
