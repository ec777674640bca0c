#pragma once

#include "EditorTool.h"

class TDesignDocument;

// A tool that works along the pointer's path: a mark at the press, then a
// piece from each pointer position to the next, the whole path one step.
// LastPoint and CurrentPoint are the ends of the newest piece.
class TStrokeTool : public TEditorTool {
public:
    explicit TStrokeTool(TDesignDocument& document) : FDocument(document) {}

    void Press(QPointF at, Qt::MouseButton button, bool shift) override;
    void Drag(QPointF at) override;
    void Release(QPointF at, Qt::MouseButton button) override;
    void Hover(QPointF) override {}
    void Leave() override;
    void Preview(QPainter&) const override {}
    bool Busy() const override { return FDrawing; }

    bool Drawing() const { return FDrawing; }
    QPointF LastPoint() const { return FLastPoint; }
    QPointF CurrentPoint() const { return FCurrentPoint; }

protected:
    virtual void MarkAt(QPointF at, bool shift) = 0;
    virtual void PieceTo(QPointF from, QPointF to) = 0;
    // An erasing stroke takes markers away on purpose: only markers it cuts
    // are told, not those it takes whole.
    virtual bool Erases() const = 0;

    TDesignDocument& Document() const { return FDocument; }

private:
    void EndStroke();

    TDesignDocument& FDocument;
    bool FDrawing = false;
    QPointF FLastPoint;
    QPointF FCurrentPoint;
};
