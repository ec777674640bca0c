/*
 * A hidden label in the parent's top-left corner that lets mouse events through. Show rewrites its
 * text from the stats, fits its size to the text and raises it above its siblings.
 */
#include "FrameTimeOverlay.h"

#include "FrameStats.h"

namespace {
constexpr int OverlayLeft = 8;
constexpr int OverlayTop = 8;
constexpr int FontPixels = 12;
}  // namespace

TFrameTimeOverlay::TFrameTimeOverlay(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("QLabel { background: rgba(255, 255, 255, 210); color: #333;"
                                 " border: 1px solid #ccc; padding: 2px 6px; }"));
    // The control's own font rather than the style sheet's grows with the
    // window's content.
    QFont font = this->font();
    font.setPixelSize(FontPixels);
    setFont(font);
    move(OverlayLeft, OverlayTop);
    hide();
}

void TFrameTimeOverlay::Show(const TFrameStats& stats, std::int64_t nowNs)
{
    // For example, 64 recent frames and a cost of 1 234 567 ns read "64 fps · last frame 1.235
    // ms".
    setText(QStringLiteral("%1 fps  ·  last frame %2 ms")
                .arg(stats.FramesPerSecond(nowNs))
                .arg(double(stats.LastFrameCostNs()) / 1e6, 0, 'f', 3));
    adjustSize();
    raise();
}
