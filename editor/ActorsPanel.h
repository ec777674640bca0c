#pragma once

#include <QFrame>
#include <QPointF>

class QCheckBox;
class QLabel;
class TPictureView;

// The actors panel that lies on the canvas: the five colour swatches, the
// eraser and the 26 stickers, each an image of its own picture with its
// name and what it does as a tooltip. The line at its foot names the image
// under the pointer. "Keep open" keeps it open while the level maker
// stamps one sticker after another; dragged by its background it moves
// aside.
class TActorsPanel : public QFrame {
    Q_OBJECT

public:
    explicit TActorsPanel(QWidget* parent);

    TPictureView* Image(const QString& control) const;
    bool KeepOpen() const;

signals:
    // A left click on the image of that control name ("Pink", "Cup"), at a
    // point of the panel.
    void ImageClicked(const QString& control, QPointF at);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void AddImage(const QString& control, int x, int y);
    void AddFoot();

    QPointF FLastRelease;
    QLabel* FName;
    QCheckBox* FKeepOpen;
    QPoint FGrab;  // where the background was taken, while it is dragged
};
