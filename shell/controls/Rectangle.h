#pragma once

#include <QBrush>
#include <QPen>
#include <QWidget>

// A rectangle shape: an optional fill and a one-pixel outline drawn just
// inside its bounds.
class TRectangle : public QWidget {
    Q_OBJECT

public:
    TRectangle(const QRect& geometry, const QBrush& fill, const QPen& outline, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QBrush FFill;
    QPen FOutline;
};
