#include "ContentScale.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QHash>
#include <QLayout>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct TWindowScale {
    int Factor = 1;
    QPoint Origin;
};

// Every painting control asks for its window's factor at every paint, so it
// is kept where a lookup costs a hash rather than a search of the window's
// properties by name. A window's entry goes with the window.
QHash<const QWidget*, TWindowScale>& WindowScales()
{
    static QHash<const QWidget*, TWindowScale> scales;
    return scales;
}

TWindowScale ScaleOf(const QWidget* widget)
{
    return WindowScales().value(widget->window());
}

void Keep(QWidget* window, const TWindowScale& scale)
{
    auto& scales = WindowScales();
    if (!scales.contains(window))
        QObject::connect(window, &QObject::destroyed, [window] { WindowScales().remove(window); });
    scales.insert(window, scale);
}

// One change of scale: lengths go from one factor to the other, and the
// window's own controls move with its origin too.
struct TRescale {
    int From;
    int To;
    QPoint OldOrigin;
    QPoint NewOrigin;

    int Length(int length) const { return length * To / From; }
    QSize Size(QSize size) const { return {Length(size.width()), Length(size.height())}; }
    QPoint Point(QPoint point) const { return {Length(point.x()), Length(point.y())}; }

    QRect Rect(const QRect& rect, bool onWindow) const
    {
        const QPoint topLeft = onWindow ? NewOrigin + Point(rect.topLeft() - OldOrigin) : Point(rect.topLeft());
        return {topLeft, Size(rect.size())};
    }

    // No limit and the largest size there is stay what they are.
    int Limit(int limit) const
    {
        return limit == 0 || limit >= QWIDGETSIZE_MAX ? limit : std::min(Length(limit), QWIDGETSIZE_MAX);
    }
    QSize Limit(QSize limit) const { return {Limit(limit.width()), Limit(limit.height())}; }
};

void RescaleLimits(QWidget* control, const TRescale& rescale)
{
    const QSize minimum = control->minimumSize();
    const QSize maximum = control->maximumSize();
    control->setMinimumSize(0, 0);
    control->setMaximumSize(rescale.Limit(maximum));
    control->setMinimumSize(rescale.Limit(minimum));
}

// Only a size the control was given itself: an inherited one follows its
// parent's.
void RescaleFont(QWidget* control, const TRescale& rescale)
{
    if (!control->testAttribute(Qt::WA_SetFont) || !(control->font().resolveMask() & QFont::SizeResolved))
        return;
    QFont font = control->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(rescale.Length(font.pixelSize()));
    else
        font.setPointSizeF(font.pointSizeF() * rescale.To / rescale.From);
    control->setFont(font);
}

// A spacing the style chooses (-1) is left to the style.
void RescaleLayout(QLayout* layout, const TRescale& rescale)
{
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(rescale.Length(margins.left()), rescale.Length(margins.top()),
                               rescale.Length(margins.right()), rescale.Length(margins.bottom()));
    if (layout->spacing() > 0)
        layout->setSpacing(rescale.Length(layout->spacing()));
    for (int index = 0; index < layout->count(); ++index)
        if (QLayout* inner = layout->itemAt(index)->layout())
            RescaleLayout(inner, rescale);
}

}  // namespace

int TContentScale::Of(const QWidget* widget)
{
    return ScaleOf(widget).Factor;
}

QPoint TContentScale::Origin(const QWidget* widget)
{
    return ScaleOf(widget).Origin;
}

void TContentScale::Set(QWidget* window, int factor, QPoint origin)
{
    const TRescale rescale{Of(window), std::clamp(factor, 1, MaxFactor), Origin(window), origin};
    if (rescale.From == rescale.To && rescale.OldOrigin == rescale.NewOrigin)
        return;
    Keep(window, {rescale.To, origin});
    // Every place is taken before any changes: a control that lays out its
    // children as it is resized (a scroll area its viewport) would otherwise
    // have them rescaled twice. Dialogs and menus are windows of their own.
    std::vector<std::pair<QWidget*, QRect>> places;
    std::vector<std::pair<QScrollBar*, int>> scrolls;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window)
            continue;
        places.emplace_back(control, control->geometry());
        if (const auto* area = qobject_cast<QAbstractScrollArea*>(control))
            for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
                scrolls.emplace_back(bar, bar->value());
    }
    for (const auto& [control, geometry] : places) {
        RescaleLimits(control, rescale);
        control->setGeometry(rescale.Rect(geometry, control->parentWidget() == window));
        RescaleFont(control, rescale);
        if (control->layout())
            RescaleLayout(control->layout(), rescale);
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setIconSize(rescale.Size(button->iconSize()));
    }
    // What was in sight in a scrolled view stays in sight.
    for (const auto& [bar, value] : scrolls)
        bar->setValue(rescale.Length(value));
}

QRect TContentScale::Placed(const QWidget* parent, const QRect& rect)
{
    return {Placed(parent, rect.topLeft()), rect.size() * Of(parent)};
}

QPoint TContentScale::Placed(const QWidget* parent, QPoint point)
{
    const QPoint scaled = point * Of(parent);
    return parent->isWindow() ? Origin(parent) + scaled : scaled;
}

QRect TContentScale::UnscaledRect(const QWidget* widget)
{
    const int factor = Of(widget);
    return {0, 0, widget->width() / factor, widget->height() / factor};
}
