#pragma once

#include "BrushSettings.h"

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QToolButton;

// The column of buttons left of the canvas: the painting tools and the
// selection, the size of the brush, the magnification and the grid. It
// only shows and reports; the editor decides.
class TToolStrip : public QWidget {
    Q_OBJECT

public:
    enum class TTool { Brush, FilledRectangle, Rectangle, Selection, Eraser, Sticker };

    static constexpr int ButtonSize = 28;

    explicit TToolStrip(QWidget* parent);

    // What the buttons show; the sticker has no button of its own.
    void ShowTool(TTool tool);
    void ShowBrushColour(TColour colour);
    void ShowSize(TBrushSize size);
    void ShowZoom(int zoom);
    void ShowGrid(bool shown);

signals:
    void ToolChosen(TTool tool);
    void SizeChosen(TBrushSize size);
    void ZoomChosen(int zoom);
    void GridToggled(bool shown);

private:
    QToolButton* AddButton(const QString& control, const QIcon& icon, const QString& tip, int y);

    QButtonGroup* FTools;
    QButtonGroup* FSizes;
    QButtonGroup* FZooms;
    QToolButton* FBrushButton;
    QToolButton* FFilledButton;
    QToolButton* FOutlineButton;
    QToolButton* FGridButton;
};
