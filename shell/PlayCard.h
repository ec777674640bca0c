#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

// A card laid over the play area, never into the game's pictures: a
// translucent band across the middle with a large first line and smaller
// lines below it. The pause card and the level's title card are cards.
// A card that is clickable reports the click; the others let clicks through.
class TPlayCard : public QWidget {
    Q_OBJECT

public:
    TPlayCard(const QRect& geometry, QWidget* parent);

    void SetLines(const QStringList& lines);
    const QStringList& Lines() const { return FLines; }
    void SetClickable(bool clickable);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage Drawn(QSize pixels, qreal pixelRatio) const;

    QStringList FLines;
    // The card as last drawn: the play area beneath changes every frame
    // while a card shows, and each change has the card painted over it
    // again; copying it costs a fraction of laying out its text anew.
    QImage FPicture;
};
