#pragma once

#include <QImage>
#include <QWidget>

// An image control: shows its own picture fitted into its rectangle (scaled
// to fit, proportions kept, centred; 1:1 when the sizes agree). It takes the
// mouse clicks over it and reports a left-button click; a view that should
// let clicks through sets Qt::WA_TransparentForMouseEvents.
class TPictureView : public QWidget {
    Q_OBJECT

public:
    TPictureView(const QRect& geometry, QWidget* parent);

    const QImage& Picture() const { return FPicture; }
    void SetPicture(const QImage& picture);
    void SetOpacity(qreal opacity);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF FittedRect() const;

    QImage FPicture;
    qreal FOpacity = 1.0;
};
