#include "LevelSolveJob.h"

namespace {
// The first win, on both cores: two differently tuned searches race.
constexpr int SearchThreads = 2;
}  // namespace

TLevelSolveJob::TLevelSolveJob(QObject* parent) : QObject(parent) {}

TLevelSolveJob::~TLevelSolveJob()
{
    Cancel();
    if (FThread.joinable())
        FThread.join();
}

void TLevelSolveJob::Start(const QImage& design, std::int64_t frameBudget)
{
    // The design goes on changing in the window while the search reads its
    // own deep copy.
    FThread = std::thread(&TLevelSolveJob::Search, this, design.copy(), frameBudget);
}

void TLevelSolveJob::Cancel()
{
    FCancel = true;
}

// Runs on the job's thread; every report is posted to the job's own thread
// and is dropped there if the job is gone by then.
void TLevelSolveJob::Search(QImage design, std::int64_t frameBudget)
{
    TSolverOptions options;
    options.MaxFrames = frameBudget;
    options.Threads = SearchThreads;
    options.Cancel = &FCancel;
    options.Progress = [this](std::int64_t frames) {
        QMetaObject::invokeMethod(this, [this, frames] { emit Progress(frames); }, Qt::QueuedConnection);
    };
    const TSolverResult result = SolveLevel(design, options);
    const bool cancelled = FCancel;
    QMetaObject::invokeMethod(
        this,
        [this, result, cancelled] {
            FThread.join();
            emit Finished(result, cancelled);
        },
        Qt::QueuedConnection);
}
