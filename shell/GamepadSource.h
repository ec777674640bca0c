#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <chrono>
#include <map>

class TKeyFeed;
class TPiggybackTimer;

// A step on the level grid, from a gamepad.
enum class TPadStep { Left, Right, Up, Down, Confirm };

// Gamepads through SDL's game controller API: the d-pad and the left stick
// walk, A jumps, Back leaves, each fed into the game's keyboard table like
// a key; Start pauses and resumes a game. Pads
// come and go while the program runs. Directions and A also step through
// the level grid. The pads are read whenever the program is about to sleep
// (in a game, after every frame) and at least every PollInterval while one is
// plugged in; with none, only now and then for one coming.
class TGamepadSource : public QObject {
    Q_OBJECT

public:
    // A frame's length: a pad is read as often as the game reads the keys.
    static constexpr std::chrono::milliseconds PollInterval{16};
    static constexpr std::chrono::milliseconds PlugCheckInterval{500};
    // The pads are read no more often than this, however often the program
    // wakes.
    static constexpr std::chrono::milliseconds ShortestPollGap{4};
    // How far the stick must lean to count, of 32767.
    static constexpr int StickDeadZone = 12000;

    TGamepadSource(TKeyFeed& feed, QObject* parent);
    ~TGamepadSource() override;

    // Reads every pad's events and state now.
    void Poll();
    // Reads them if the last reading is old enough: often with a pad plugged
    // in, now and then without; the timer and the frames call this.
    void PollWhenDue();
    int PadCount() const { return int(FPads.size()); }

signals:
    void Stepped(TPadStep step);
    void PausePressed();

private:
    struct TPad;
    void Open(int deviceIndex);
    void Close(int instanceId);
    void Update(int instanceId, TPad& pad);

    TKeyFeed& FFeed;
    TPiggybackTimer* FTimer;
    bool FStarted = false;
    QElapsedTimer FSincePoll;
    std::map<int, TPad*> FPads;  // by SDL instance id
};
