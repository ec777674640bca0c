#include "SoundOutput.h"

#include "SoundMixer.h"
#include "WaveFile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QTimer>

#include <vector>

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
constexpr qsizetype QueuedBytes = qsizetype(SoundSampleRate) * TSoundOutput::QueuedMs / 1000 * BytesPerSample;
// Well within the queue's length, so the queue never runs dry between two
// feeds.
constexpr int FeedIntervalMs = 5;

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
    : FMixer(mixer), FSink(new QAudioSink(DefaultDevice(), SoundFormat(), this)), FFeedTimer(new QTimer(this))
{
    FSink->setBufferSize(QueuedBytes);
    const TQuietMessages quiet;
    FQueue = FSink->start();
    if (!FQueue)
        return;
    FFeedTimer->setTimerType(Qt::PreciseTimer);
    FFeedTimer->setInterval(FeedIntervalMs);
    connect(FFeedTimer, &QTimer::timeout, this, &TSoundOutput::Feed);
    FFeedTimer->start();
    Feed();
}

// Mixes exactly as much as the queue has room for: mixing further ahead
// would only make new effects wait.
void TSoundOutput::Feed()
{
    const qsizetype room = FSink->bytesFree() / BytesPerSample;
    if (room <= 0)
        return;
    std::vector<std::int16_t> samples(std::size_t(room), 0);
    FMixer.Mix(samples.data(), samples.size());
    FQueue->write(reinterpret_cast<const char*>(samples.data()), room * BytesPerSample);
}

TSoundOutput::~TSoundOutput()
{
    FSink->stop();
}
