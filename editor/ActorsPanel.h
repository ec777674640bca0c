#pragma once

#include <QFrame>
#include <QPointF>

class TPictureView;

// The actors panel that lies on the canvas: the five colour swatches, the
// eraser and the 26 stickers, each an image of its own picture.
class TActorsPanel : public QFrame {
    Q_OBJECT

public:
    explicit TActorsPanel(QWidget* parent);

    TPictureView* Image(const QString& control) const;

signals:
    // A left click on the image of that control name ("Pink", "Cup"), at a
    // point of the panel.
    void ImageClicked(const QString& control, QPointF at);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddImage(const QString& control, int x, int y);

    QPointF FLastRelease;
};
