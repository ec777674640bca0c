#include "WindowZoom.h"

#include "ContentScale.h"
#include "ZumbrelMainUnit.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <utility>

namespace {

const QSize ContentSize(TZumbrelForm::ClientWidth, TZumbrelForm::ClientHeight);
const QColor MarginColour = Qt::black;

}  // namespace

TWindowZoom::TWindowZoom(TZumbrelForm& form, QSettings& settings, TRoom room)
    : QObject(&form), FForm(form), FSettings(settings), FChosen(TZoomSettings::Load(settings)), FRoom(std::move(room))
{
    if (!FRoom)
        FRoom = [this](bool fullScreen) {
            const QScreen* screen = FForm.screen();
            return fullScreen ? screen->geometry() : screen->availableGeometry();
        };
    const std::pair<QKeySequence, void (TWindowZoom::*)()> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), &TWindowZoom::ZoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), &TWindowZoom::ZoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), &TWindowZoom::ZoomOut},
        {QKeySequence(Qt::CTRL | Qt::Key_0), &TWindowZoom::ResetZoom},
        {QKeySequence(Qt::Key_F11), &TWindowZoom::ToggleFullScreen},
    };
    for (const auto& [key, handler] : keys)
        new QShortcut(key, &FForm, this, handler);
    form.installEventFilter(this);
    if (FChosen.FullScreen)
        ShowFullScreen();
    else
        ShowWindowed(FRoom(false).center());
}

int TWindowZoom::Factor() const
{
    return TContentScale::Of(&FForm);
}

int TWindowZoom::LargestFit(QSize content, QSize room)
{
    for (int factor = TContentScale::MaxFactor; factor > 1; --factor)
        if (room.width() >= content.width() * factor && room.height() >= content.height() * factor)
            return factor;
    return 1;
}

// In the full screen the content is as large as fits already.
void TWindowZoom::ZoomIn()
{
    if (!FChosen.FullScreen)
        Choose(std::min(Factor() + 1, WindowedFit()));
}

void TWindowZoom::ZoomOut()
{
    if (!FChosen.FullScreen)
        Choose(std::max(Factor() - 1, 1));
}

void TWindowZoom::ResetZoom()
{
    if (!FChosen.FullScreen)
        Choose(1);
}

void TWindowZoom::ToggleFullScreen()
{
    FChosen.FullScreen = !FChosen.FullScreen;
    if (FChosen.FullScreen)
        ShowFullScreen();
    else
        ShowWindowed(FRoom(false).center());
    FChosen.Save(FSettings);
}

void TWindowZoom::Choose(int factor)
{
    if (factor == Factor())
        return;
    FChosen.Factor = factor;
    ShowWindowed(Middle());
    FChosen.Save(FSettings);
}

QPoint TWindowZoom::Middle() const
{
    return FForm.frameGeometry().center();
}

// The window's frame takes room of its own; it is known once the window
// shows.
int TWindowZoom::WindowedFit() const
{
    const QSize frame = FForm.frameGeometry().size() - FForm.size();
    return LargestFit(ContentSize, FRoom(false).size() - frame);
}

// The window's middle stays where it was, but the whole window stays on the
// screen, its top-left corner first should it be larger.
void TWindowZoom::ShowWindowed(QPoint middle)
{
    FForm.setWindowState(FForm.windowState() & ~Qt::WindowFullScreen);
    const int factor = std::min(FChosen.Factor, WindowedFit());
    TContentScale::Set(&FForm, factor);
    FForm.setFixedSize(ContentSize * factor);
    const QRect room = FRoom(false);
    QRect frame = FForm.frameGeometry();
    frame.moveCenter(middle);
    frame.moveRight(std::min(frame.right(), room.right()));
    frame.moveBottom(std::min(frame.bottom(), room.bottom()));
    frame.moveLeft(std::max(frame.left(), room.left()));
    frame.moveTop(std::max(frame.top(), room.top()));
    FForm.move(frame.topLeft() + FForm.pos() - FForm.frameGeometry().topLeft());
}

// The window takes the screen's size in its own time; the content is
// centred again whenever it does. Where no window manager sizes a full
// screen window, the window covers the screen by itself.
void TWindowZoom::ShowFullScreen()
{
    FForm.setMinimumSize(0, 0);
    FForm.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    FForm.setWindowState(FForm.windowState() | Qt::WindowFullScreen);
    FForm.setGeometry(FRoom(true));
    CentreContent();
}

void TWindowZoom::CentreContent()
{
    const int factor = LargestFit(ContentSize, FRoom(true).size());
    const QSize margins = FForm.size() - ContentSize * factor;
    TContentScale::Set(&FForm, factor, QPoint(margins.width() / 2, margins.height() / 2));
}

// The window paints its own background white; around the content of a full
// screen it is black.
void TWindowZoom::PaintMargins()
{
    const QRect content(TContentScale::Origin(&FForm), ContentSize * Factor());
    QPainter painter(&FForm);
    for (const QRect& margin : QRegion(FForm.rect()).subtracted(content))
        painter.fillRect(margin, MarginColour);
}

bool TWindowZoom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &FForm || !FChosen.FullScreen)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        CentreContent();
        break;
    case QEvent::Paint:
        PaintMargins();
        break;
    case QEvent::KeyPress:
        // A game's Escape is the game's: it leaves the game first.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
            && !FForm.Control(QStringLiteral("Stage"))->isVisible()) {
            ToggleFullScreen();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}
