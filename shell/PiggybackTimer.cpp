#include "PiggybackTimer.h"

#include <QAbstractEventDispatcher>
#include <QTimer>

TPiggybackTimer::TPiggybackTimer(QObject* parent) : QObject(parent), FBackstop(new QTimer(this))
{
    FBackstop->setTimerType(Qt::PreciseTimer);
    FBackstop->setSingleShot(true);
    connect(FBackstop, &QTimer::timeout, this, &TPiggybackTimer::Fire);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TPiggybackTimer::Fire);
}

// The same gap again changes nothing: the backstop is already going, and its
// users set their gap at every turn.
void TPiggybackTimer::SetLongestGap(std::optional<std::chrono::milliseconds> gap)
{
    if (gap == FLongestGap)
        return;
    FLongestGap = gap;
    if (gap)
        ArmBackstop();
    else
        FBackstop->stop();
}

void TPiggybackTimer::ArmBackstop()
{
    FBackstop->start(*FLongestGap);
    FArmed.start();
}

// While other wake-ups come often enough, the backstop never fires: a Due
// sets it going again once half its gap has passed. Not at every Due: the
// loop goes to sleep several times a frame, and setting a timer going is
// work for the event loop each time. A backstop set going at most a gap
// before it fires still follows the last Due by no more than the gap.
void TPiggybackTimer::Fire()
{
    if (FLongestGap && FArmed.elapsed() >= FLongestGap->count() / 2)
        ArmBackstop();
    emit Due();
}
