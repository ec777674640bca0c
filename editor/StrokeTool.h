#pragma once

#include "BrushSettings.h"
#include "EditorTool.h"

class TDesignDocument;

// A tool that works along the pointer's path: a mark at the press, then a
// piece from each pointer position to the next, the whole path one step.
// LastPoint and CurrentPoint are the ends of the newest piece. With Shift
// held at the press the path is one straight piece from the press to where
// the button is let go, shown meanwhile. Under the pointer an outline shows
// the size of the mark.
class TStrokeTool : public TEditorTool {
public:
    TStrokeTool(TDesignDocument& document, const TBrushSettings& settings) : FDocument(document), FSettings(settings)
    {
    }

    void Press(QPointF at, Qt::MouseButton button, bool shift) override;
    void Drag(QPointF at) override;
    void Release(QPointF at, Qt::MouseButton button) override;
    void Hover(QPointF at) override;
    void Leave() override;
    void Preview(QPainter& painter) const override;
    bool Busy() const override { return FDrawing; }

    QPointF LastPoint() const { return FLastPoint; }
    QPointF CurrentPoint() const { return FCurrentPoint; }

protected:
    virtual void MarkAt(QPointF at, bool shift) = 0;
    virtual void PieceTo(QPointF from, QPointF to) = 0;
    // An erasing stroke takes markers away on purpose: only markers it cuts
    // are told, not those it takes whole.
    virtual bool Erases() const = 0;
    // The outline of the mark around the pointer, and the straight piece
    // about to be made.
    virtual void DrawOutline(QPainter& painter, QPointF at) const = 0;
    virtual void DrawStraightPiece(QPainter& painter, QPointF from, QPointF to) const = 0;

    TDesignDocument& Document() const { return FDocument; }
    const TBrushSettings& Settings() const { return FSettings; }

private:
    void EndStroke();

    TDesignDocument& FDocument;
    const TBrushSettings& FSettings;
    bool FDrawing = false;
    bool FStraight = false;
    QPointF FStart;
    QPointF FLastPoint;
    QPointF FCurrentPoint;
    bool FPointerShown = false;
    QPointF FPointer;
};
