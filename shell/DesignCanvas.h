#pragma once

#include "PictureView.h"

class TLinkLabel;

// The editor's design canvas: shows the design picture and carries the
// editor's row of links just above it. A child widget cannot be seen outside
// its parent, so the row is a sibling strip placed right above the canvas,
// stacked just over it, and shown and hidden together with it.
class TDesignCanvas : public TPictureView {
    Q_OBJECT

public:
    static constexpr int LinksRowHeight = 33;

    TDesignCanvas(const QRect& geometry, QWidget* parent);

    // A link at (x, y) relative to the canvas; y is negative, above it.
    TLinkLabel* AddLink(const QString& text, int x, int y);

    QWidget* LinksRow() const { return FLinksRow; }

    void setVisible(bool visible) override;

private:
    QWidget* FLinksRow;
};
