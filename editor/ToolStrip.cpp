/*
 * Builds the fixed column of checkable buttons at absolute positions, with no layout. Tools, sizes
 * and zooms each sit in an exclusive QButtonGroup whose ids are the enum values or the zoom
 * factor, so a click's id converts straight back into the value the signals carry. The Show
 * methods set the check states and icons the editor decides. Only user clicks emit the tool, size
 * and zoom signals, while the grid button reports every toggle. Every icon is painted at run time
 * into a 20×20 transparent pixmap.
 */
#include "ToolStrip.h"

#include "StickerBook.h"

#include <QButtonGroup>
#include <QPainter>
#include <QToolButton>

#include <functional>
#include <tuple>
#include <utility>

namespace {

constexpr int IconSize = 20;
constexpr int Gap = 10;
const QColor IconInk(0x30, 0x30, 0x30);

using TTool = TToolStrip::TTool;

// Gives every icon the same size, transparent background and antialiasing; the callback draws only
// the shape.
QIcon Drawn(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(IconSize, IconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(pixmap);
}

QIcon BrushIcon(TColour colour)
{
    return Drawn([colour](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(colour));
        p.drawEllipse(QRectF(3, 3, 14, 14));
    });
}

QIcon RectangleIcon(TColour colour, bool filled)
{
    return Drawn([colour, filled](QPainter& p) {
        p.setPen(QPen(QColor::fromRgba(colour), 3));
        p.setBrush(filled ? QBrush(QColor::fromRgba(colour)) : QBrush(Qt::NoBrush));
        // The 3-pixel pen is centred on x = 3.5, so it covers 2.0 to 5.0 and its edges fall on
        // whole pixels.
        p.drawRect(QRectF(3.5, 5.5, 13, 9));
    });
}

QIcon SelectionIcon()
{
    return Drawn([](QPainter& p) {
        p.setPen(QPen(IconInk, 1.5, Qt::DashLine));
        p.drawRect(QRectF(3.5, 3.5, 13, 13));
    });
}

QIcon SizeIcon(double diameter)
{
    return Drawn([diameter](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(IconInk);
        // Centred at (10, 10); the diameters 4, 8 and 14 passed in below keep the three sizes
        // visibly apart.
        p.drawEllipse(QPointF(IconSize / 2.0, IconSize / 2.0), diameter / 2, diameter / 2);
    });
}

QIcon TextIcon(const QString& text)
{
    return Drawn([text](QPainter& p) {
        QFont font = p.font();
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        p.setPen(IconInk);
        p.drawText(QRectF(0, 0, IconSize, IconSize), Qt::AlignCenter, text);
    });
}

QIcon GridIcon()
{
    return Drawn([](QPainter& p) {
        p.setPen(QPen(IconInk, 1));
        // Lines fall at 4.5, 10 and 15.5; the next would be 21, past the icon, so there are three
        // lines each way.
        for (double at = 4.5; at < IconSize; at += 5.5) {
            p.drawLine(QPointF(at, 2), QPointF(at, IconSize - 2));
            p.drawLine(QPointF(2, at), QPointF(IconSize - 2, at));
        }
    });
}

}  // namespace

TToolStrip::TToolStrip(QWidget* parent)
    : QWidget(parent), FTools(new QButtonGroup(this)), FSizes(new QButtonGroup(this)), FZooms(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("ToolStrip"));
    int y = 0;
    // Returns the current y and then advances by a button plus the gap, so a gap falls after the
    // button just placed. Brush, rectangle, outline, select and eraser land at 0, 28, 56, 84 and
    // 112, and the sizes start at 112 + 28 + 10 = 150.
    const auto next = [&y](int gap = 0) { return std::exchange(y, y + ButtonSize + gap); };
    FBrushButton = AddButton(QStringLiteral("BrushTool"), BrushIcon(PinkStage),
                             QStringLiteral("Brush (B): Shift at the press gives a bigger dot and a straight line"), next());
    FFilledButton = AddButton(QStringLiteral("FilledRectangleTool"), RectangleIcon(PinkStage, true),
                              QStringLiteral("Filled rectangle (R)"), next());
    FOutlineButton = AddButton(QStringLiteral("RectangleTool"), RectangleIcon(PinkStage, false),
                               QStringLiteral("Rectangle outline (O)"), next());
    QToolButton* select = AddButton(QStringLiteral("SelectionTool"), SelectionIcon(),
                                    QStringLiteral("Select (S): drag to select, drag it to move it; "
                                                   "Ctrl+C, Ctrl+X, Ctrl+V, Delete"),
                                    next());
    QToolButton* eraser = AddButton(QStringLiteral("EraserTool"),
                                    QIcon(QPixmap::fromImage(StickerPicture(QStringLiteral("EraserSticker")))),
                                    QStringLiteral("Eraser (E)"), next(Gap));
    // Each button's id is its TTool value, which the idClicked handler casts back. Sticker has no
    // button.
    const std::pair<QToolButton*, TTool> tools[] = {
        {FBrushButton, TTool::Brush}, {FFilledButton, TTool::FilledRectangle}, {FOutlineButton, TTool::Rectangle},
        {select, TTool::Selection},   {eraser, TTool::Eraser},
    };
    for (const auto& [button, tool] : tools)
        FTools->addButton(button, int(tool));

    const std::tuple<const char*, double, const char*, TBrushSize> sizes[] = {
        {"SmallSize", 4, "Small brush and eraser", TBrushSize::Small},
        {"MediumSize", 8, "Medium brush and eraser", TBrushSize::Medium},
        {"LargeSize", 14, "Large brush and eraser", TBrushSize::Large},
    };
    for (const auto& [control, diameter, tip, size] : sizes)
        FSizes->addButton(AddButton(QLatin1String(control), SizeIcon(diameter), QLatin1String(tip),
                                    next(size == TBrushSize::Large ? Gap : 0)),
                          int(size));

    // The id is the zoom factor itself, so ShowZoom can find a button directly by its factor.
    for (int zoom = 1; zoom <= 3; ++zoom)
        FZooms->addButton(AddButton(QStringLiteral("Zoom%1").arg(zoom), TextIcon(QStringLiteral("%1×").arg(zoom)),
                                    QStringLiteral("Magnify %1 times (Ctrl+%1)").arg(zoom), next(zoom == 3 ? Gap : 0)),
                          zoom);
    FGridButton = AddButton(QStringLiteral("GridToggle"), GridIcon(), QStringLiteral("Grid (Ctrl+G)"), next());
    // The strip's height is where next left y: 366 pixels for these thirteen buttons.
    resize(ButtonSize, y);

    // idClicked fires only on a user's click, not on setChecked, so ShowTool, ShowSize and
    // ShowZoom do not echo back as signals.
    connect(FTools, &QButtonGroup::idClicked, this, [this](int id) { emit ToolChosen(TTool(id)); });
    connect(FSizes, &QButtonGroup::idClicked, this, [this](int id) { emit SizeChosen(TBrushSize(id)); });
    connect(FZooms, &QButtonGroup::idClicked, this, &TToolStrip::ZoomChosen);
    // toggled, unlike idClicked, also fires when ShowGrid changes the check state.
    connect(FGridButton, &QToolButton::toggled, this, &TToolStrip::GridToggled);
    ShowTool(TTool::Brush);
    ShowSize(TBrushSize::Medium);
    ShowZoom(1);
}

QToolButton* TToolStrip::AddButton(const QString& control, const QIcon& icon, const QString& tip, int y)
{
    auto* button = new QToolButton(this);
    button->setObjectName(control);
    button->setIcon(icon);
    button->setIconSize(QSize(IconSize, IconSize));
    button->setToolTip(tip);
    button->setCheckable(true);
    button->setAutoRaise(true);
    // Clicking a button leaves keyboard focus where it was, so the editor's shortcuts keep
    // reaching it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(0, y, ButtonSize, ButtonSize);
    return button;
}

// No tool button stays pressed for the sticker, which is chosen in the
// actors panel.
void TToolStrip::ShowTool(TTool tool)
{
    // An exclusive group will not let its checked button be unchecked. Exclusivity is lifted so
    // that Sticker, which matches no id, can leave every tool button unchecked, and it is restored
    // afterwards.
    FTools->setExclusive(false);
    for (QAbstractButton* button : FTools->buttons())
        button->setChecked(FTools->id(button) == int(tool));
    FTools->setExclusive(true);
}

void TToolStrip::ShowBrushColour(TColour colour)
{
    // Only these three icons carry the brush colour; the selection and eraser icons keep their own
    // look.
    FBrushButton->setIcon(BrushIcon(colour));
    FFilledButton->setIcon(RectangleIcon(colour, true));
    FOutlineButton->setIcon(RectangleIcon(colour, false));
}

void TToolStrip::ShowSize(TBrushSize size)
{
    FSizes->button(int(size))->setChecked(true);
}

void TToolStrip::ShowZoom(int zoom)
{
    FZooms->button(zoom)->setChecked(true);
}

void TToolStrip::ShowGrid(bool shown)
{
    FGridButton->setChecked(shown);
}
