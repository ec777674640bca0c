#include "LevelCheck.h"

#include "Colour.h"
#include "DesignCanvas.h"
#include "LevelCheckPanel.h"
#include "LevelReport.h"
#include "LevelSolveJob.h"
#include "LinkLabel.h"
#include "PlayArea.h"
#include "ReachMarker.h"

#include <QShortcut>

#include <algorithm>

namespace {

const QString NoWay = QStringLiteral("No way to the crown found");
const QString Cancelled = QStringLiteral("Search cancelled");
const QString Outdated = QStringLiteral("The design has changed since; check again");

// The Zumbrel's box, whose middle is marked where the search got furthest.
constexpr double ZumbrelWidth = 30;
constexpr double ZumbrelHeight = 53;

QString WinnableIn(std::int64_t winFrame)
{
    const double seconds = double(winFrame) / TLevelCheck::FramesPerSecond;
    return QStringLiteral("Winnable: the crown is reached in %1 s").arg(seconds, 0, 'f', 1);
}

}  // namespace

TLevelCheck::TLevelCheck(TDesignCanvas* canvas, QWidget* area)
    : QObject(canvas), Panel(new TLevelCheckPanel(area)), Reach(new TReachMarker(canvas)), FCanvas(canvas)
{
    connect(Panel->CancelLink, &TLinkLabel::clicked, this, &TLevelCheck::Cancel);
    connect(Panel->CloseLink, &TLinkLabel::clicked, this, &TLevelCheck::Close);
    connect(Panel->WatchLink, &TLinkLabel::clicked, this, &TLevelCheck::Watch);
    // Only while the panel is shown, so the keys are the game's otherwise.
    // Escape, which has other uses in the editor, is the editor's to hand on.
    new QShortcut(QKeySequence(Qt::Key_Return), Panel, this, &TLevelCheck::Watch, Qt::WindowShortcut);
}

TLevelCheck::~TLevelCheck() = default;

void TLevelCheck::Run(const QImage& design, const QStringList& notes)
{
    StopSearch();
    Reach->hide();
    FSolution = {};
    FWinFrame = FFramesSearched = 0;
    Panel->ShowFindings(TLevelReport::Of(design).Lines() + notes);
    PlaceOver(design);
    Panel->show();
    Panel->raise();
    FJob = std::make_unique<TLevelSolveJob>();
    connect(FJob.get(), &TLevelSolveJob::Progress, this, &TLevelCheck::SearchProgress);
    connect(FJob.get(), &TLevelSolveJob::Finished, this, &TLevelCheck::SearchFinished);
    FJob->Start(design, FrameBudget);
}

// Of the four corners of the area, the one whose part of the design holds
// the fewest painted or stamped pixels; the top right first, on a tie.
void TLevelCheck::PlaceOver(const QImage& design)
{
    const QWidget* area = Panel->parentWidget();
    const int margin = TLevelCheckPanel::Margin;
    const int right = area->width() - Panel->width() - margin;
    const int bottom = area->height() - Panel->height() - margin;
    const QPoint corners[] = {{right, margin}, {margin, margin}, {right, bottom}, {margin, bottom}};
    QPoint quietest = corners[0];
    int fewest = -1;
    for (const QPoint& corner : corners) {
        const QRect over(FCanvas->mapFromGlobal(area->mapToGlobal(corner)), Panel->size());
        const QRect inPicture = QRectF(FCanvas->ToPicture(over.topLeft()), FCanvas->ToPicture(over.bottomRight()))
                                    .toAlignedRect()
                                & design.rect();
        int filled = 0;
        for (int y = inPicture.top(); y <= inPicture.bottom(); ++y)
            for (int x = inPicture.left(); x <= inPicture.right(); ++x)
                filled += AlphaOf(design.pixel(x, y)) != 0;
        if (fewest < 0 || filled < fewest) {
            fewest = filled;
            quietest = corner;
        }
    }
    Panel->move(quietest);
}

void TLevelCheck::SearchProgress(std::int64_t frames)
{
    FFramesSearched = frames;
    Panel->ShowSearching(int(std::min<std::int64_t>(99, frames * 100 / FrameBudget)));
}

void TLevelCheck::SearchFinished(const TSolverResult& result, bool cancelled)
{
    FJob.reset();
    FFramesSearched = result.FramesSimulated;
    if (cancelled) {
        Panel->ShowOutcome(Cancelled, false);
        return;
    }
    if (result.Solved) {
        FSolution = result.Script;
        FWinFrame = result.WinFrame;
        Panel->ShowOutcome(WinnableIn(result.WinFrame), true);
        return;
    }
    Panel->ShowOutcome(NoWay, false);
    Reach->MarkAt(FCanvas->FromPicture(QPointF(double(result.ClosestX) - LevelLeft + ZumbrelWidth / 2,
                                               double(result.ClosestY) - LevelTop + ZumbrelHeight / 2)));
}

// The search stops at once; its end is reported as cancelled.
void TLevelCheck::Cancel()
{
    if (FJob)
        FJob->Cancel();
}

// A closed check is forgotten; a search still running is stopped with it.
void TLevelCheck::Close()
{
    StopSearch();
    Panel->hide();
    Reach->hide();
}

void TLevelCheck::DesignChanged()
{
    Reach->hide();
    if (!Panel->isVisible())
        return;
    StopSearch();
    FSolution = {};
    Panel->ShowOutcome(Outdated, false);
}

// Dropping the job cancels it and waits for its thread, which the solver
// lets go within a few frames.
void TLevelCheck::StopSearch()
{
    FJob.reset();
}

void TLevelCheck::Watch()
{
    if (FSolution.FrameCount() > 0)
        emit WatchRequested(FSolution);
}
