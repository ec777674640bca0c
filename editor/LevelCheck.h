#pragma once

#include "KeyScript.h"
#include "LevelSolver.h"

#include <QImage>
#include <QObject>
#include <QStringList>

#include <cstdint>
#include <memory>

class TDesignCanvas;
class TLevelCheckPanel;
class TLevelSolveJob;
class TReachMarker;

// The "Check" of a design: a scan of what it holds, then a search for a way
// to the crown in the background, shown in a small panel over the canvas,
// in the corner where it hides least of the design. A way found can be
// watched; otherwise the furthest point the search reached is marked on the
// canvas.
class TLevelCheck : public QObject {
    Q_OBJECT

public:
    // How long a search may go on, in game frames simulated: a minute or so
    // of searching, far more than any level that can be won needs.
    static constexpr std::int64_t FrameBudget = 8'000'000;
    static constexpr double FramesPerSecond = 64;

    // The panel lies over the area through which the canvas is seen; the
    // mark is on the canvas itself.
    TLevelCheck(TDesignCanvas* canvas, QWidget* area);
    ~TLevelCheck() override;

    // Checks the design; notes are what the editor knows beyond the picture
    // (stamps whose markers were lost).
    void Run(const QImage& design, const QStringList& notes);
    void Cancel();
    void Close();
    // A check is about the design as it was: once the design changes, its
    // outcome, its way and its mark no longer hold.
    void DesignChanged();

    bool Searching() const { return FJob != nullptr; }
    std::int64_t FramesSearched() const { return FFramesSearched; }
    // The frame of the way found in which the crown is touched.
    std::int64_t WinFrame() const { return FWinFrame; }

    TLevelCheckPanel* Panel;
    TReachMarker* Reach;

signals:
    // The level maker asked to watch the way found.
    void WatchRequested(const TKeyScript& solution);

private:
    void PlaceOver(const QImage& design);
    void SearchProgress(std::int64_t frames);
    void SearchFinished(const TSolverResult& result, bool cancelled);
    void StopSearch();
    void Watch();

    TDesignCanvas* FCanvas;
    std::unique_ptr<TLevelSolveJob> FJob;
    TKeyScript FSolution;
    std::int64_t FWinFrame = 0;
    std::int64_t FFramesSearched = 0;
};
