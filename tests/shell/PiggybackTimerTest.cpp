// The timer that rides along on the program's own wake-ups: it must come
// whenever the event loop goes to sleep, wake an idle program only when
// asked to, and stop waking it when told.
#include "PiggybackTimer.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// How often Due comes while an event loop with nothing else to do runs for
// the given time.
int DuesWhileIdle(TPiggybackTimer& timer, std::chrono::milliseconds time)
{
    int dues = 0;
    const QMetaObject::Connection counting = QObject::connect(&timer, &TPiggybackTimer::Due, [&dues] { ++dues; });
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(counting);
    return dues;
}

}  // namespace

TEST(PiggybackTimer, ComesWhenTheLoopSleepsAndWakesAnIdleLoopOnlyWithAGap)
{
    TPiggybackTimer timer(nullptr);
    const int withoutGap = DuesWhileIdle(timer, 200ms);
    EXPECT_GE(withoutGap, 1) << "the loop went to sleep at least once";
    EXPECT_LE(withoutGap, 3) << "nothing but the loop's own sleeps";

    timer.SetLongestGap(5ms);
    EXPECT_GE(DuesWhileIdle(timer, 200ms), 10) << "an idle loop is woken about every 5 ms";

    timer.SetLongestGap(std::nullopt);
    EXPECT_LE(DuesWhileIdle(timer, 200ms), 3) << "the gap taken away, the idle loop sleeps again";
}

TEST(PiggybackTimer, OtherWakeUpsPutTheBackstopOff)
{
    TPiggybackTimer timer(nullptr);
    timer.SetLongestGap(1000ms);
    int dues = 0;
    QObject::connect(&timer, &TPiggybackTimer::Due, [&dues] { ++dues; });
    // A 10 ms tick keeps waking the loop: each sleep brings Due at once, so
    // Due keeps pace with the tick though the gap is a second.
    QTimer tick;
    tick.start(10ms);
    QEventLoop loop;
    QTimer::singleShot(300ms, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_GE(dues, 10);
}
