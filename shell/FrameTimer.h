#pragma once

#include <QObject>

#include <cstdint>

class QSocketNotifier;
class QTimer;

// A one-shot timer to the nanosecond, for the frames: the toolkit's timers
// count whole milliseconds, which puts a 64-a-second frame up to a
// millisecond late and makes the frame intervals jitter between 15 and
// 16 ms. On Linux it is a timerfd watched by the event loop; where none can
// be made, a precise toolkit timer rounding up to the millisecond stands in.
class TFrameTimer : public QObject {
    Q_OBJECT

public:
    explicit TFrameTimer(QObject* parent);
    ~TFrameTimer() override;

    // Fires once, waitNs from now (at once for zero or less).
    void Start(std::int64_t waitNs);
    void Stop();
    bool IsActive() const { return FActive; }
    // The wait of the last start.
    std::int64_t WaitNs() const { return FWaitNs; }

signals:
    void Timeout();

private:
    void Fire();
    bool ReadExpiry();

    int FTimerFile = -1;
    QSocketNotifier* FNotifier = nullptr;
    QTimer* FFallback = nullptr;
    bool FActive = false;
    std::int64_t FWaitNs = 0;
};
