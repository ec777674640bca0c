#pragma once

#include "LevelSolver.h"

#include <QImage>
#include <QObject>

#include <atomic>
#include <cstdint>
#include <thread>

// Runs the level solver on a design in a thread of its own, so the window
// stays responsive while it searches, and reports back on the window's
// thread. Cancelling is prompt: the solver looks at the flag between every
// few frames it simulates. Destroying a job cancels it and waits for its
// thread.
class TLevelSolveJob : public QObject {
    Q_OBJECT

public:
    explicit TLevelSolveJob(QObject* parent = nullptr);
    ~TLevelSolveJob() override;

    // Searches a copy of the design for at most frameBudget game frames.
    void Start(const QImage& design, std::int64_t frameBudget);
    void Cancel();

signals:
    void Progress(std::int64_t framesSimulated);
    // Once per Start, after the search has stopped.
    void Finished(const TSolverResult& result, bool cancelled);

private:
    void Search(QImage design, std::int64_t frameBudget);

    std::atomic<bool> FCancel = false;
    std::thread FThread;
};
