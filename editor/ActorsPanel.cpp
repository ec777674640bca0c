/*
 * Builds the panel as a hidden frame over its parent: one picture view per entry of
 * ActorsPanelImages, each a direct child named by its control, and a foot with a name label and a
 * keep-open box. The panel filters its views' events, storing where a release ended and captioning
 * the view under the pointer, and relays each view's clicked signal with that stored point.
 * Dragging its own background moves it within the parent.
 */
#include "ActorsPanel.h"

#include "ActorsPanelLayout.h"
#include "Fonts.h"
#include "PanelCaptions.h"
#include "PictureView.h"
#include "StickerBook.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace {

// The images fill the panel down to row 422; the foot lies below them.
const QRect PanelPlace(0, 0, 225, 449);
// The foot's two controls share the row from 425 to 444 below the images; the label ends at x 127,
// where the box begins.
const QRect NamePlace(8, 425, 120, 20);
const QRect KeepOpenPlace(128, 425, 92, 20);
constexpr int FootPixels = 12;

QFont FootFont()
{
    QFont font(InterfaceFontFamily);
    font.setPixelSize(FootPixels);
    return font;
}

}  // namespace

TActorsPanel::TActorsPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("ActorsPanel"));
    setGeometry(PanelPlace);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setCursor(Qt::OpenHandCursor);
    for (const TPanelImagePlace& place : ActorsPanelImages)
        AddImage(QString::fromLatin1(place.Control.data(), qsizetype(place.Control.size())), place.X, place.Y);
    AddFoot();
    hide();
}

void TActorsPanel::AddImage(const QString& control, int x, int y)
{
    const QImage picture = StickerPicture(control);
    QSize size = picture.size();
    if (control == QLatin1String(WideControl.data(), qsizetype(WideControl.size())))
        size.setWidth(WideControlWidth);
    auto* image = new TPictureView(QRect(QPoint(x, y), size), this);
    // Image looks the view up by this name, and the Enter filter captions it by the same name.
    image->setObjectName(control);
    image->SetPicture(picture);
    image->setCursor(Qt::PointingHandCursor);
    const TPanelCaption caption = PanelCaption(control);
    image->setToolTip(QStringLiteral("%1: %2").arg(caption.Name, caption.Tip));
    image->installEventFilter(this);
    // control is captured by value, so each view reports its own name; FLastRelease is read when
    // clicked fires, so it holds the latest release the filter saw.
    connect(image, &TPictureView::clicked, this, [this, control] { emit ImageClicked(control, FLastRelease); });
}

void TActorsPanel::AddFoot()
{
    FName = new QLabel(this);
    FName->setObjectName(QStringLiteral("PanelImageName"));
    FName->setGeometry(NamePlace);
    FName->setFont(FootFont());
    FKeepOpen = new QCheckBox(QStringLiteral("Keep open"), this);
    FKeepOpen->setObjectName(QStringLiteral("KeepPanelOpen"));
    FKeepOpen->setGeometry(KeepOpenPlace);
    FKeepOpen->setFont(FootFont());
    FKeepOpen->setFocusPolicy(Qt::NoFocus);
    FKeepOpen->setCursor(Qt::ArrowCursor);
    FKeepOpen->setToolTip(QStringLiteral("The panel stays open while you choose and stamp"));
}

TPictureView* TActorsPanel::Image(const QString& control) const
{
    return findChild<TPictureView*>(control, Qt::FindDirectChildrenOnly);
}

bool TActorsPanel::KeepOpen() const
{
    return FKeepOpen->isChecked();
}

// Where a click ended, which is where the pointer stays when the panel
// closes; and the name of the image under the pointer.
bool TActorsPanel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        // Mapped from the view to the panel: a release at (5, 5) on the view placed at (16, 80)
        // gives (21, 85).
        FLastRelease = static_cast<QWidget*>(watched)->mapTo(this, static_cast<QMouseEvent*>(event)->position());
        break;
    case QEvent::Enter:
        FName->setText(PanelCaption(watched->objectName()).Name);
        break;
    case QEvent::Leave:
        FName->clear();
        break;
    default:
        break;
    }
    // Returning false lets every event reach the view as well, so its clicks still work.
    return false;
}

void TActorsPanel::mousePressEvent(QMouseEvent* event)
{
    FGrab = event->position().toPoint();
    // Accepting the press makes the panel receive the moves that follow.
    event->accept();
}

// Kept whole within the canvas it lies on.
void TActorsPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint wanted = mapToParent(event->position().toPoint()) - FGrab;
    const QRect room = parentWidget()->rect();
    // right() + 1 - width() is the last x that keeps the panel whole: a parent 800 wide and this
    // 225-wide panel give 575.
    move(std::clamp(wanted.x(), room.left(), room.right() + 1 - width()),
         std::clamp(wanted.y(), room.top(), room.bottom() + 1 - height()));
}
