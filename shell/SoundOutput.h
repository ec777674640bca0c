#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;
class QTimer;
class TPiggybackTimer;
class TSoundMixer;

// The mixer played on the default audio output. The output's queue is topped
// up whenever the program is about to sleep (in a game, after every frame),
// so whatever is played now is mixed into the very next samples queued, a
// queue's length ahead of the speaker; while nothing is heard, the output
// costs no wake-ups at all. Where there is nothing to play on (no audio
// device or sound server, or a program running without a screen, as the
// tests and CI do) there is no output at all: the game runs silently and
// says nothing about it.
class TSoundOutput : public QObject {
    Q_OBJECT

public:
    // The output keeps this little sound queued ahead of the speaker: an
    // effect is heard at most about this long after it is played.
    static constexpr int QueuedMs = 30;

    // Nullptr where there is nothing to play on.
    static std::unique_ptr<TSoundOutput> Open(TSoundMixer& mixer);
    ~TSoundOutput() override;

    // Whether this program may use audio at all: not on the screenless
    // platforms, and only where an output device exists.
    static bool DeviceAvailable();
    // Whether the sound server has an output device; asks it without a word
    // on standard error.
    static bool OutputDeviceFound();

private:
    explicit TSoundOutput(TSoundMixer& mixer);
    void Feed();

    TSoundMixer& FMixer;
    QAudioSink* FSink;
    QIODevice* FQueue = nullptr;
    TPiggybackTimer* FFeeds;
    QTimer* FDrain;
    std::vector<std::int16_t> FSamples;
};
