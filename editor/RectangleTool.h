#pragma once

#include "BrushSettings.h"
#include "EditorTool.h"

class TDesignDocument;

// Paints a rectangle in the brush's colour from the corner where a button
// goes down to the corner where it is let go: filled, or as an outline, its
// sides of the brush's segment width. Shown meanwhile; one step.
class TRectangleTool : public TEditorTool {
public:
    TRectangleTool(TDesignDocument& document, const TBrushSettings& settings, bool filled)
        : FDocument(document), FSettings(settings), FFilled(filled)
    {
    }

    void Press(QPointF at, Qt::MouseButton button, bool shift) override;
    void Drag(QPointF at) override;
    void Release(QPointF at, Qt::MouseButton button) override;
    void Hover(QPointF) override {}
    void Leave() override;
    void Preview(QPainter& painter) const override;
    bool Busy() const override { return FDragging; }

private:
    void Paint();

    TDesignDocument& FDocument;
    const TBrushSettings& FSettings;
    bool FFilled;
    bool FDragging = false;
    QPointF FCorner;
    QPointF FOpposite;
};
