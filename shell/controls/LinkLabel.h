#pragma once

#include <QLabel>

// A text link: a label with the hand cursor, underlined in the link colour
// while the pointer is over it, that reports a click when the left button
// is released over it.
class TLinkLabel : public QLabel {
    Q_OBJECT

public:
    static constexpr int FontPixelSize = 16;
    static constexpr int Height = 25;

    // Placed at (x, y) of the parent and as wide as its text.
    TLinkLabel(const QString& text, int x, int y, QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ShowHover(bool hovered);

    QPalette FUnhoveredPalette;
};
