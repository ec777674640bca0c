#pragma once

#include "EditorTool.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>

class TDesignDocument;

// Selects a rectangle of the design by dragging over it, then moves it by
// dragging inside it; copies, cuts, pastes and deletes it. Pixels move
// exactly, markers included: a selection's pixels replace those they land
// on, and its empty pixels leave what lies beneath. A selection floats over
// the design until it is dropped, so moving it again gives back what it
// covered. Every move, cut, paste and delete is one step.
class TSelectionTool : public TEditorTool {
public:
    explicit TSelectionTool(TDesignDocument& document) : FDocument(document) {}

    bool HasSelection() const { return !FArea.isEmpty(); }
    QRect Selection() const { return FArea; }
    bool CanPaste() const { return !FClipboard.isNull(); }

    void Copy();
    void Cut();
    void Delete();
    // The pixels last copied or cut, as a new selection: centred on a point
    // of the picture, or where they were taken from.
    void Paste(const QPointF* centre);
    // Forgets the selection; the design stays as it is.
    void Drop();
    // The design changed by other means than this tool: what the selection
    // floats over is no longer there.
    void DesignChanged();

    void Press(QPointF at, Qt::MouseButton button, bool shift) override;
    void Drag(QPointF at) override;
    void Release(QPointF at, Qt::MouseButton button) override;
    void Hover(QPointF) override {}
    void Leave() override;
    void Preview(QPainter& painter) const override;
    bool Busy() const override { return FMoving; }

private:
    void Select(const QRect& area);
    void Float(const QImage& pixels, QPoint topLeft, const QImage& beneath);
    void PlaceAt(QPoint topLeft);
    void Finish();
    void Step(const std::function<void()>& change);

    TDesignDocument& FDocument;
    QRect FArea;        // the selection; empty when there is none
    QImage FFloating;   // its pixels
    QImage FBeneath;    // the design without them
    QImage FClipboard;
    QPoint FClipboardFrom;
    bool FSelecting = false;
    bool FMoving = false;
    bool FOwnStep = false;
    QPointF FAnchor;
    QPointF FPointer;
    QPoint FMoveFrom;
};
