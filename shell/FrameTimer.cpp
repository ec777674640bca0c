#include "FrameTimer.h"

#include <QSocketNotifier>
#include <QTimer>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>

namespace {

constexpr std::int64_t NsPerSecond = 1'000'000'000;
constexpr std::int64_t NsPerMs = 1'000'000;
// A zero expiry would disarm the timer: an immediate shot waits a nanosecond.
constexpr std::int64_t ShortestWaitNs = 1;

itimerspec OneShotIn(std::int64_t waitNs)
{
    itimerspec spec{};
    spec.it_value.tv_sec = time_t(waitNs / NsPerSecond);
    spec.it_value.tv_nsec = long(waitNs % NsPerSecond);
    return spec;
}

}  // namespace

TFrameTimer::TFrameTimer(QObject* parent) : QObject(parent)
{
    FTimerFile = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (FTimerFile >= 0) {
        FNotifier = new QSocketNotifier(FTimerFile, QSocketNotifier::Read, this);
        connect(FNotifier, &QSocketNotifier::activated, this, &TFrameTimer::Fire);
        return;
    }
    FFallback = new QTimer(this);
    FFallback->setTimerType(Qt::PreciseTimer);
    FFallback->setSingleShot(true);
    connect(FFallback, &QTimer::timeout, this, &TFrameTimer::Fire);
}

TFrameTimer::~TFrameTimer()
{
    if (FTimerFile >= 0) {
        delete FNotifier;
        close(FTimerFile);
    }
}

void TFrameTimer::Start(std::int64_t waitNs)
{
    FWaitNs = std::max<std::int64_t>(waitNs, 0);
    FActive = true;
    if (FFallback) {
        FFallback->start(int((FWaitNs + NsPerMs - 1) / NsPerMs));
        return;
    }
    // Setting the timer also forgets an expiry that was not read yet.
    const itimerspec spec = OneShotIn(std::max(FWaitNs, ShortestWaitNs));
    timerfd_settime(FTimerFile, 0, &spec, nullptr);
}

void TFrameTimer::Stop()
{
    FActive = false;
    if (FFallback) {
        FFallback->stop();
        return;
    }
    const itimerspec disarmed{};
    timerfd_settime(FTimerFile, 0, &disarmed, nullptr);
}

// The event loop may report the file readable for an expiry that a stop or
// a new start has since forgotten: then there is nothing to read, and no
// shot.
bool TFrameTimer::ReadExpiry()
{
    std::uint64_t expiries = 0;
    return read(FTimerFile, &expiries, sizeof expiries) == sizeof expiries;
}

void TFrameTimer::Fire()
{
    if (!FFallback && !ReadExpiry())
        return;
    if (!FActive)
        return;
    FActive = false;
    emit Timeout();
}
