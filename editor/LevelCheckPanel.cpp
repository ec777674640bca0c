/*
 * Builds the level check's panel and switches it between two states. ShowFindings puts the scan's
 * lines in place and always starts the searching state at 0%. ShowSearching shows the bar and
 * Cancel, and ShowOutcome hides them and offers Watch. Each switch refits the panel's height to
 * its fixed 250-pixel width.
 */
#include "LevelCheckPanel.h"

#include "Fonts.h"
#include "LinkLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

const QString Title = QStringLiteral("Level check");
// All sizes are in pixels. Spacing is also used three times over between the links.
constexpr int TitlePixels = 16;
constexpr int TextPixels = 13;
constexpr int ProgressBarHeight = 4;
constexpr int Spacing = 4;

// Set in pixels, like the panel's width and spacing, so the text and the width keep the same
// proportion.
QFont InterfaceFont(int pixels, bool bold = false)
{
    QFont font(InterfaceFontFamily);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Word wrap lets a long finding or outcome break within the fixed width; FitHeight then makes the
// panel taller to hold it.
QLabel* TextLabel(const QString& text, int pixels, QWidget* parent, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setFont(InterfaceFont(pixels, bold));
    label->setWordWrap(true);
    return label;
}

}  // namespace

TLevelCheckPanel::TLevelCheckPanel(QWidget* area) : QFrame(area)
{
    setObjectName(QStringLiteral("LevelCheck"));
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    // Without auto-fill the white Window colour would not be painted, and the canvas would show
    // through the panel.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    // Both labels start empty; the Show methods fill them.
    Findings = TextLabel(QString(), TextPixels, this);
    Status = TextLabel(QString(), TextPixels, this, true);
    Progress = new QProgressBar(this);
    // The range is 0 to 100, so the percent given to ShowSearching is the bar's value as it
    // stands.
    Progress->setRange(0, 100);
    Progress->setTextVisible(false);
    Progress->setFixedHeight(ProgressBarHeight);
    // Made at 0,0 because the column layout below gives every link its place.
    WatchLink = new TLinkLabel(QStringLiteral("Watch"), 0, 0, this);
    WatchLink->setToolTip(QStringLiteral("Plays the way found (Enter); Escape comes back"));
    CancelLink = new TLinkLabel(QStringLiteral("Cancel"), 0, 0, this);
    CancelLink->setToolTip(QStringLiteral("Stops the search"));
    CloseLink = new TLinkLabel(QStringLiteral("Close"), 0, 0, this);
    CloseLink->setToolTip(QStringLiteral("Closes the check (Escape)"));

    // Watch and Cancel sit left, 12 pixels apart; the stretch pushes Close to the right edge.
    auto* links = new QHBoxLayout;
    links->setSpacing(3 * Spacing);
    links->addWidget(WatchLink);
    links->addWidget(CancelLink);
    links->addStretch();
    links->addWidget(CloseLink);
    auto* column = new QVBoxLayout(this);
    // The bottom margin is Spacing (4) rather than Margin (8), which keeps the links row close to
    // the lower edge.
    column->setContentsMargins(Margin, Margin, Margin, Spacing);
    column->setSpacing(Spacing);
    column->addWidget(TextLabel(Title, TitlePixels, this, true));
    column->addWidget(Findings);
    column->addWidget(Status);
    column->addWidget(Progress);
    column->addLayout(links);
    setFixedWidth(Width);
    // Hidden until the level check shows it.
    hide();
}

void TLevelCheckPanel::ShowFindings(const QStringList& findings)
{
    // One finding per line.
    Findings->setText(findings.join(u'\n'));
    ShowSearching(0);
}

void TLevelCheckPanel::ShowSearching(int percent)
{
    // With 37, for example, the status reads "… 37%" and the bar stands at 37.
    Status->setText(QStringLiteral("Looking for a way to the crown… %1%").arg(percent));
    Progress->setValue(percent);
    Progress->show();
    CancelLink->show();
    WatchLink->hide();
    FitHeight();
}

void TLevelCheckPanel::ShowOutcome(const QString& outcome, bool canWatch)
{
    Status->setText(outcome);
    Progress->hide();
    CancelLink->hide();
    // ShowSearching hid Watch; it comes back only when the outcome has a way to watch.
    WatchLink->setVisible(canWatch);
    FitHeight();
}

// The panel is as tall as what it says, so it covers little of the design.
void TLevelCheckPanel::FitHeight()
{
    // Activated first so that the height asked for reflects the labels' new texts and not the old
    // ones.
    layout()->activate();
    setFixedHeight(layout()->heightForWidth(Width));
}
