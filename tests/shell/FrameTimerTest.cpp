// The frames' nanosecond timer on the real clock: one shot per start, never
// before its time, none after a stop, and a new start replaces the old one.
#include "FrameTimer.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// The nanosecond waits are built from milliseconds, and every wait for a shot gives up after two
// seconds.
constexpr std::int64_t NsPerMs = 1'000'000;
constexpr int WaitLimitMs = 2000;

// FirstAtNs stays -1 until a shot comes and then holds the clock's reading at that shot.
struct TShots {
    int Count = 0;
    std::int64_t FirstAtNs = -1;
};

void Count(TFrameTimer& timer, TShots& shots, const QElapsedTimer& clock)
{
    QObject::connect(&timer, &TFrameTimer::Timeout, [&shots, &clock] {
        // The post-increment means only the first shot records its time, however many follow.
        if (shots.Count++ == 0)
            shots.FirstAtNs = clock.nsecsElapsed();
    });
}

}  // namespace

TEST(FrameTimer, FiresOnceNeverBeforeItsTime)
{
    TFrameTimer timer(nullptr);
    QElapsedTimer clock;
    TShots shots;
    Count(timer, shots, clock);
    constexpr std::int64_t WaitNs = 15'625'000;
    clock.start();
    timer.Start(WaitNs);
    EXPECT_TRUE(timer.IsActive());
    ASSERT_TRUE(QTest::qWaitFor([&shots] { return shots.Count > 0; }, WaitLimitMs));
    // The clock started before Start, so a reading of at least WaitNs shows the shot did not come
    // early.
    EXPECT_GE(shots.FirstAtNs, WaitNs);
    EXPECT_FALSE(timer.IsActive());
    // Fifty milliseconds is time enough for a second shot to show itself if one were set.
    QTest::qWait(50);
    EXPECT_EQ(shots.Count, 1) << "one shot per start";

    timer.Start(0);
    EXPECT_TRUE(QTest::qWaitFor([&shots] { return shots.Count == 2; }, WaitLimitMs)) << "a wait of nothing fires at once";
}

TEST(FrameTimer, AStopOrANewStartCancelsTheShotThatWasSet)
{
    TFrameTimer timer(nullptr);
    QElapsedTimer clock;
    TShots shots;
    Count(timer, shots, clock);
    clock.start();
    timer.Start(5 * NsPerMs);
    timer.Stop();
    EXPECT_FALSE(timer.IsActive());
    QTest::qWait(60);
    EXPECT_EQ(shots.Count, 0);

    timer.Start(5 * NsPerMs);
    // The sleep blocks the thread without running the event loop, so the due shot stays
    // undelivered when the restart comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));  // the first shot is due, unread
    const std::int64_t restartedAt = clock.nsecsElapsed();
    timer.Start(40 * NsPerMs);
    ASSERT_TRUE(QTest::qWaitFor([&shots] { return shots.Count > 0; }, WaitLimitMs));
    // The time is counted from the restart, so a first shot under 40 ms after it would be the old
    // one.
    EXPECT_GE(shots.FirstAtNs - restartedAt, 40 * NsPerMs) << "the overdue shot was dropped with the restart";
    QTest::qWait(60);
    EXPECT_EQ(shots.Count, 1);
}
