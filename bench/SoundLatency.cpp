// zumbrel-sound-latency measures how long an effect takes from the moment the
// game plays it to the moment it comes out of the audio output. It needs an
// output whose sound can be recorded again, such as a sound server's null
// sink with its monitor as the default input. The toolkit lists no monitor
// among the inputs, so the monitor is passed through a source of its own:
//
//     pactl load-module module-null-sink sink_name=nullsink
//     pactl load-module module-remap-source master=nullsink.monitor source_name=recorder
//     pactl set-default-sink nullsink && pactl set-default-source recorder
//     build/zumbrel-sound-latency [TRIALS]
//
// Each trial plays one effect into silence and finds its first loud sample in
// the recording. That sample was heard as long before the recording reached
// this program as the samples after it last; the recording itself arrives a
// little late, so every figure is an upper bound of the true delay.
#include "SoundMixer.h"
#include "SoundOutput.h"
#include "SoundTable.h"
#include "WaveFile.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int Loud = 3000;          // about -20 dBFS
constexpr int SettleMs = 1000;      // the streams start up before the first trial
constexpr int TrialGapMs = 400;     // each effect fades out before the next
constexpr int CaptureQueuedMs = 10;

class TLatencyProbe : public QObject {
public:
    TLatencyProbe(int trials) : FTrials(trials)
    {
        QFile file(QStringLiteral(":/sounds/") + SoundFileName(TSound::BulletFired));
        file.open(QIODevice::ReadOnly);
        FClip = DecodeWave(file.readAll()).Samples;
    }

    int Run()
    {
        FOutput = TSoundOutput::Open(FMixer);
        const QAudioDevice input = QMediaDevices::defaultAudioInput();
        if (!FOutput || input.isNull() || FClip.empty()) {
            std::fprintf(stderr, "zumbrel-sound-latency: %s\n", !FOutput ? "no audio output" : input.isNull() ? "no input to record the output" : "the effect did not load");
            return 1;
        }
        QAudioFormat format;
        format.setSampleRate(SoundSampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        FSource = std::make_unique<QAudioSource>(input, format);
        FSource->setBufferSize(SoundSampleRate * CaptureQueuedMs / 1000 * 2);
        FCapture = FSource->start();
        FClock.start();
        connect(FCapture, &QIODevice::readyRead, this, &TLatencyProbe::Capture);
        QTimer::singleShot(SettleMs, this, &TLatencyProbe::StartTrial);
        return QCoreApplication::exec();
    }

private:
    void StartTrial()
    {
        FPlayedAtNs = FClock.nsecsElapsed();
        FWaiting = true;
        FMixer.Play(FClip);
    }

    void Capture()
    {
        const QByteArray bytes = FCapture->readAll();
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.constData());
        const qint64 count = bytes.size() / 2;
        for (qint64 i = 0; i < count && FWaiting; ++i) {
            if (std::abs(samples[i]) >= Loud) {
                const double heardAtNs = double(FClock.nsecsElapsed()) - double(count - i) * 1e9 / SoundSampleRate;
                FDelaysMs.push_back((heardAtNs - double(FPlayedAtNs)) / 1e6);
                FWaiting = false;
                if (int(FDelaysMs.size()) < FTrials)
                    QTimer::singleShot(TrialGapMs, this, &TLatencyProbe::StartTrial);
                else
                    Report();
            }
        }
    }

    void Report()
    {
        std::vector<double> sorted = FDelaysMs;
        std::sort(sorted.begin(), sorted.end());
        std::printf("trials=%zu min=%.1f ms median=%.1f ms 90%%=%.1f ms max=%.1f ms (output queue %d ms)\n", sorted.size(),
                    sorted.front(), sorted[sorted.size() / 2], sorted[sorted.size() * 9 / 10], sorted.back(),
                    TSoundOutput::QueuedMs);
        QCoreApplication::quit();
    }

    int FTrials;
    TSamples FClip;
    TSoundMixer FMixer;
    std::unique_ptr<TSoundOutput> FOutput;
    std::unique_ptr<QAudioSource> FSource;
    QIODevice* FCapture = nullptr;
    QElapsedTimer FClock;
    qint64 FPlayedAtNs = 0;
    bool FWaiting = false;
    std::vector<double> FDelaysMs;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    TLatencyProbe probe(argc > 1 ? std::max(1, std::atoi(argv[1])) : 20);
    return probe.Run();
}
