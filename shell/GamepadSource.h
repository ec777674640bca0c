#pragma once

#include <QObject>

#include <map>

class QTimer;
class TKeyFeed;

// A step on the level grid, from a gamepad.
enum class TPadStep { Left, Right, Up, Down, Confirm };

// Gamepads through SDL's game controller API: the d-pad and the left stick
// walk, A jumps, Back leaves, each fed into the game's keyboard table like
// a key; Start pauses and resumes a game. Pads
// come and go while the program runs. Directions and A also step through
// the level grid.
class TGamepadSource : public QObject {
    Q_OBJECT

public:
    static constexpr int PollIntervalMs = 4;
    // How far the stick must lean to count, of 32767.
    static constexpr int StickDeadZone = 12000;

    TGamepadSource(TKeyFeed& feed, QObject* parent);
    ~TGamepadSource() override;

    // Reads every pad's events and state now; the timer calls this.
    void Poll();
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
    QTimer* FTimer;
    bool FStarted = false;
    std::map<int, TPad*> FPads;  // by SDL instance id
};
