#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <chrono>
#include <optional>

class QTimer;

// For work that must be done now and then but at no exact time, such as
// topping up the sound queue or reading the gamepads: Due is emitted whenever
// the program is about to sleep, so the work rides along on the wake-ups the
// program has anyway (in a game, every frame) and adds none of its own. With
// a longest gap set, Due also comes when nothing else has woken the program
// for that long (or for half of it, at the soonest); without one, an idle
// program stays asleep.
class TPiggybackTimer : public QObject {
    Q_OBJECT

public:
    explicit TPiggybackTimer(QObject* parent);

    void SetLongestGap(std::optional<std::chrono::milliseconds> gap);
    std::optional<std::chrono::milliseconds> LongestGap() const { return FLongestGap; }

signals:
    void Due();

private:
    void Fire();
    void ArmBackstop();

    QTimer* FBackstop;
    QElapsedTimer FArmed;  // since the backstop was last set going
    std::optional<std::chrono::milliseconds> FLongestGap;
};
