#include "SoundOutput.h"

#include "PiggybackTimer.h"
#include "PulseStream.h"
#include "SoundMixer.h"
#include "WaveFile.h"

#include <QGuiApplication>
#include <QTimer>

namespace {

// The platforms that show nothing also play nothing: tests and headless runs
// stay silent even on a machine with speakers.
bool Headless()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

constexpr std::chrono::milliseconds Queued{TSoundOutput::QueuedMs};
// Room for less than this is left for the next feed, and the server asks
// for no less at a time.
constexpr std::chrono::milliseconds LeastFeed{4};
constexpr std::size_t LeastFeedSamples = std::size_t(SoundSampleRate) * LeastFeed.count() / 1000;
// Longer than a frame, so in a game the frames' own wake-ups do all the
// feeding; well within the queue's length, so it never runs dry between two
// feeds.
constexpr std::chrono::milliseconds LongestFeedGap{20};
// Once the last sound's tail has left the queue, the output is paused, and
// the server stops asking for more.
constexpr int DrainMs = 2 * TSoundOutput::QueuedMs;

}  // namespace

std::unique_ptr<TSoundOutput> TSoundOutput::Open(TSoundMixer& mixer)
{
    if (Headless())
        return nullptr;
    std::unique_ptr<TPulseStream> stream = TPulseStream::Open("Zumbrel", {SoundSampleRate, Queued, LeastFeed});
    if (!stream)
        return nullptr;
    return std::unique_ptr<TSoundOutput>(new TSoundOutput(mixer, std::move(stream)));
}

TSoundOutput::TSoundOutput(TSoundMixer& mixer, std::unique_ptr<TPulseStream> stream)
    : FMixer(mixer), FStream(std::move(stream)), FFeeds(new TPiggybackTimer(this)), FDrain(new QTimer(this))
{
    FDrain->setSingleShot(true);
    FDrain->setInterval(DrainMs);
    connect(FDrain, &QTimer::timeout, this, [this] { FStream->SetPaused(true); });
    connect(FFeeds, &TPiggybackTimer::Due, this, &TSoundOutput::Feed);
    Feed();
}

// Runs whenever the program is about to sleep, so whatever the last events
// played is queued at once. With nothing to hear the queue runs dry, the
// output pauses and nothing wakes at all until the next sound starts. Mixes
// only as much as the queue has room for: mixing further ahead would only
// make new effects wait.
void TSoundOutput::Feed()
{
    if (FMixer.Silent()) {
        FFeeds->SetLongestGap(std::nullopt);
        if (!FStream->Paused() && !FDrain->isActive())
            FDrain->start();
        return;
    }
    FDrain->stop();
    FStream->SetPaused(false);
    const std::size_t room = FStream->Room();
    if (!FStream->Working()) {
        // The server has gone: the game plays on unheard.
        FFeeds->SetLongestGap(std::nullopt);
        return;
    }
    FFeeds->SetLongestGap(LongestFeedGap);
    if (room < LeastFeedSamples)
        return;
    FSamples.assign(room, 0);
    FMixer.Mix(FSamples.data(), FSamples.size());
    FStream->Write(FSamples);
}

TSoundOutput::~TSoundOutput() = default;
