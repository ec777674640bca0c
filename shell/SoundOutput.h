#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

class QTimer;
class TPiggybackTimer;
class TPulseStream;
class TSoundMixer;

// The mixer played on the default audio output. The output's queue is topped
// up whenever the program is about to sleep (in a game, after every frame),
// so whatever is played now is mixed into the very next samples queued, a
// queue's length ahead of the speaker; the output wakes the program only
// when nothing else has for a while, and while nothing is heard not at all.
// Where there is nothing to play on (no sound server or no output, or a
// program running without a screen, as the tests and CI do) there is no
// output at all: the game runs silently and says nothing about it.
class TSoundOutput : public QObject {
    Q_OBJECT

public:
    // The output keeps this little sound queued ahead of the speaker: an
    // effect is heard at most about this long after it is played.
    static constexpr int QueuedMs = 30;

    // Nullptr where there is nothing to play on.
    static std::unique_ptr<TSoundOutput> Open(TSoundMixer& mixer);
    ~TSoundOutput() override;

private:
    TSoundOutput(TSoundMixer& mixer, std::unique_ptr<TPulseStream> stream);
    void Feed();

    TSoundMixer& FMixer;
    std::unique_ptr<TPulseStream> FStream;
    TPiggybackTimer* FFeeds;
    QTimer* FDrain;
    std::vector<std::int16_t> FSamples;
};
