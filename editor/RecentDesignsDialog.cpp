/*
 * Builds the Open Level dialog: an icon-mode list with one item per given path, in the given
 * order, showing the design's title or file name and a thumbnail when it loads. Activating an item
 * or pressing Open goes through OpenChosen, which takes the path stored under Qt::UserRole and
 * accepts. Other File accepts with FOtherFile set and FChosen left empty; Cancel rejects.
 */
#include "RecentDesignsDialog.h"

#include "PictureCodec.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Caption = QStringLiteral("Open Level");
constexpr int GridPadding = 28;
constexpr int DialogWidth = 640;
constexpr int DialogHeight = 420;

// The design small, over the white the game shows it on.
QPixmap Thumbnail(const QImage& design)
{
    QPixmap thumbnail(TRecentDesignsDialog::ThumbnailWidth, TRecentDesignsDialog::ThumbnailHeight);
    thumbnail.fill(Qt::white);
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched to the thumbnail's fixed size, so the design's proportions are not kept.
    painter.drawImage(thumbnail.rect(), design);
    painter.setPen(Qt::lightGray);
    // Shrunk by one so the right and bottom border lines fall inside the pixmap.
    painter.drawRect(thumbnail.rect().adjusted(0, 0, -1, -1));
    return thumbnail;
}

}  // namespace

TRecentDesignsDialog::TRecentDesignsDialog(const QStringList& paths, QWidget* parent)
    : QDialog(parent), FDesigns(new QListWidget(this))
{
    setObjectName(QStringLiteral("RecentDesigns"));
    setWindowTitle(Caption);
    FDesigns->setViewMode(QListView::IconMode);
    FDesigns->setIconSize(QSize(ThumbnailWidth, ThumbnailHeight));
    // Cells exceed the icon by one padding across and two down.
    FDesigns->setGridSize(QSize(ThumbnailWidth + GridPadding, ThumbnailHeight + 2 * GridPadding));
    FDesigns->setResizeMode(QListView::Adjust);
    FDesigns->setMovement(QListView::Static);
    FDesigns->setWordWrap(true);
    for (const QString& path : paths)
        AddDesign(path);

    auto* buttons = new QDialogButtonBox(this);
    FOpen = buttons->addButton(QStringLiteral("Open"), QDialogButtonBox::AcceptRole);
    FOtherFileButton = buttons->addButton(QStringLiteral("Other File…"), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    // Stays off until an item is current; the lambda below turns the current item pointer into the
    // enabled state.
    FOpen->setEnabled(false);
    connect(FDesigns, &QListWidget::currentItemChanged, this, [this] { FOpen->setEnabled(FDesigns->currentItem()); });
    connect(FDesigns, &QListWidget::itemActivated, this, &TRecentDesignsDialog::OpenChosen);
    connect(FOpen, &QPushButton::clicked, this, &TRecentDesignsDialog::OpenChosen);
    connect(FOtherFileButton, &QPushButton::clicked, this, [this] {
        FOtherFile = true;
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(FDesigns);
    column->addWidget(buttons);
    resize(DialogWidth, DialogHeight);
}

// A file that no longer opens is still listed, by its name, without a
// picture.
void TRecentDesignsDialog::AddDesign(const QString& path)
{
    const TPictureResult design = LoadLevelPicture(path);
    const QString name = QFileInfo(path).fileName();
    // The title when the loaded design has one, else the file name.
    auto* item = new QListWidgetItem(design.Title.isEmpty() ? name : design.Title, FDesigns);
    if (design.Ok())
        item->setIcon(QIcon(Thumbnail(design.Picture)));
    item->setToolTip(QDir::toNativeSeparators(path));
    // The path exactly as given, so OpenChosen hands back the same string the list held.
    item->setData(Qt::UserRole, path);
}

void TRecentDesignsDialog::OpenChosen()
{
    // Nothing is chosen, for example in an empty list, so the dialog stays open.
    if (!FDesigns->currentItem())
        return;
    FChosen = FDesigns->currentItem()->data(Qt::UserRole).toString();
    accept();
}
