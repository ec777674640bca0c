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

// The same gap again changes nothing: the backstop already counts from the
// last Due, and its users set their gap at every turn.
void TPiggybackTimer::SetLongestGap(std::optional<std::chrono::milliseconds> gap)
{
    if (gap == FLongestGap)
        return;
    FLongestGap = gap;
    if (gap)
        FBackstop->start(*gap);
    else
        FBackstop->stop();
}

// The backstop counts from the last Due, whatever brought it: while other
// wake-ups come often enough, it never fires.
void TPiggybackTimer::Fire()
{
    if (FLongestGap)
        FBackstop->start(*FLongestGap);
    emit Due();
}
