#include "ActorsPanel.h"

#include "ActorsPanelLayout.h"
#include "PictureView.h"
#include "StickerBook.h"

#include <QMouseEvent>

namespace {

const QRect PanelPlace(0, 0, 225, 433);

}  // namespace

TActorsPanel::TActorsPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("ActorsPanel"));
    setGeometry(PanelPlace);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    for (const TPanelImagePlace& place : ActorsPanelImages)
        AddImage(QString::fromLatin1(place.Control.data(), qsizetype(place.Control.size())), place.X, place.Y);
    hide();
}

void TActorsPanel::AddImage(const QString& control, int x, int y)
{
    const QImage picture = StickerPicture(control);
    QSize size = picture.size();
    if (control == QLatin1String(WideControl.data(), qsizetype(WideControl.size())))
        size.setWidth(WideControlWidth);
    auto* image = new TPictureView(QRect(QPoint(x, y), size), this);
    image->setObjectName(control);
    image->SetPicture(picture);
    image->installEventFilter(this);
    connect(image, &TPictureView::clicked, this, [this, control] { emit ImageClicked(control, FLastRelease); });
}

TPictureView* TActorsPanel::Image(const QString& control) const
{
    return findChild<TPictureView*>(control, Qt::FindDirectChildrenOnly);
}

// Where the click ended, which is where the pointer stays when the panel
// closes.
bool TActorsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        FLastRelease = static_cast<QWidget*>(watched)->mapTo(this, static_cast<QMouseEvent*>(event)->position());
    return false;
}
