#pragma once

#include "EditorTool.h"

#include <QImage>
#include <QString>

#include <functional>

class TDesignDocument;

// The sticker preview: the chosen sticker centred on the pointer at its real
// position (half a pixel off the grid for a sticker of odd size), shown
// faded while the pointer is over the canvas. It is what a click stamps.
struct TActorCursor {
    QImage Picture;
    QPointF Position;  // the top-left, in picture coordinates
    bool Visible = false;
};

// Stamps the chosen sticker where its preview is, at every left click on
// the canvas; nothing else paints or stamps.
class TStickerTool : public TEditorTool {
public:
    static constexpr double PreviewOpacity = 0.8;

    explicit TStickerTool(TDesignDocument& document) : FDocument(document) {}

    // The sticker of the actors panel named so, with its picture.
    void Choose(const QString& sticker, const QImage& picture);
    const QString& Sticker() const { return FSticker; }
    const TActorCursor& ActorCursor() const { return FActorCursor; }

    void Press(QPointF at, Qt::MouseButton button, bool shift) override;
    void Drag(QPointF at) override;
    void Release(QPointF at, Qt::MouseButton button) override;
    void Hover(QPointF at) override;
    void Leave() override;
    void Preview(QPainter& painter) const override;
    bool Busy() const override { return false; }

    // Told after every stamp, when one is wanted (the window sounds it).
    std::function<void()> Stamped;

private:
    void FollowPointer(QPointF at);
    void Stamp();

    TDesignDocument& FDocument;
    QString FSticker;
    TActorCursor FActorCursor;
    bool FClicking = false;  // a left press on the canvas waits for its release
};
