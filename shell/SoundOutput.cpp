#include "SoundOutput.h"

#include "PiggybackTimer.h"
#include "SoundMixer.h"
#include "WaveFile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QTimer>

namespace {

// The platforms that show nothing also play nothing: tests and headless runs
// stay silent even on a machine with speakers.
bool Headless()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// The multimedia library reports a missing sound server as a warning on
// standard error; here no server is an ordinary case, so the search runs
// with its messages dropped.
class TQuietMessages {
public:
    TQuietMessages() : FPrevious(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
    ~TQuietMessages() { qInstallMessageHandler(FPrevious); }
    TQuietMessages(const TQuietMessages&) = delete;
    TQuietMessages& operator=(const TQuietMessages&) = delete;

private:
    QtMessageHandler FPrevious;
};

QAudioDevice DefaultDevice()
{
    const TQuietMessages quiet;
    return QMediaDevices::defaultAudioOutput();
}

QAudioFormat SoundFormat()
{
    QAudioFormat format;
    format.setSampleRate(SoundSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

constexpr int BytesPerSample = 2;
constexpr qsizetype SamplesIn(int ms)
{
    return qsizetype(SoundSampleRate) * ms / 1000;
}
constexpr qsizetype QueuedBytes = SamplesIn(TSoundOutput::QueuedMs) * BytesPerSample;
// Room for less than this is left for the next feed: a write wakes the audio
// library's thread, so a few larger writes cost less than many small ones.
constexpr qsizetype LeastFeedSamples = SamplesIn(4);
// Longer than a frame, so in a game the frames' own wake-ups do all the
// feeding; well within the queue's length, so it never runs dry between two
// feeds.
constexpr std::chrono::milliseconds LongestFeedGap{20};
// Once the last sound's tail has left the queue, the output is paused, and
// with it the audio library's tick in the window's thread.
constexpr int DrainMs = 2 * TSoundOutput::QueuedMs;

}  // namespace

bool TSoundOutput::DeviceAvailable()
{
    return !Headless() && OutputDeviceFound();
}

bool TSoundOutput::OutputDeviceFound()
{
    return !DefaultDevice().isNull();
}

std::unique_ptr<TSoundOutput> TSoundOutput::Open(TSoundMixer& mixer)
{
    if (!DeviceAvailable())
        return nullptr;
    return std::unique_ptr<TSoundOutput>(new TSoundOutput(mixer));
}

TSoundOutput::TSoundOutput(TSoundMixer& mixer)
    : FMixer(mixer), FSink(new QAudioSink(DefaultDevice(), SoundFormat(), this)), FFeeds(new TPiggybackTimer(this)),
      FDrain(new QTimer(this))
{
    FSink->setBufferSize(QueuedBytes);
    const TQuietMessages quiet;
    FQueue = FSink->start();
    if (!FQueue)
        return;
    FDrain->setSingleShot(true);
    FDrain->setInterval(DrainMs);
    connect(FDrain, &QTimer::timeout, FSink, &QAudioSink::suspend);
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
        if (FSink->state() != QAudio::SuspendedState && !FDrain->isActive())
            FDrain->start();
        return;
    }
    FDrain->stop();
    if (FSink->state() == QAudio::SuspendedState)
        FSink->resume();
    FFeeds->SetLongestGap(LongestFeedGap);
    const qsizetype room = FSink->bytesFree() / BytesPerSample;
    if (room < LeastFeedSamples)
        return;
    FSamples.assign(std::size_t(room), 0);
    FMixer.Mix(FSamples.data(), FSamples.size());
    FQueue->write(reinterpret_cast<const char*>(FSamples.data()), room * BytesPerSample);
}

TSoundOutput::~TSoundOutput()
{
    FSink->stop();
}
