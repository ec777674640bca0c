// zumbrel-windowbench LEVEL SECONDS [--walk]: the cost of the real window
// playing a built-in level, as the player's machine pays it. The window runs
// on the platform QT_QPA_PLATFORM names (offscreen when there is no display;
// run it under Xvfb to include the X server's round trips) with the game's
// sound on the default audio output, if there is one, and its gamepads. The
// player stands still, or with --walk walks right and left and jumps now and
// then. After a warm-up that lets the title card go, it reports
//   - CPU time per frame and the share of one core (user + system time of
//     the whole process, every thread),
//   - wake-ups per second (voluntary context switches of the process),
//   - pixels repainted per frame (the areas of the paint events' regions, of
//     the play area's top layer, which paints the whole pile, and of the
//     window itself),
//   - the frame interval's mean, standard deviation and 99th percentile
//     (leaving out the pauses after the player is hit).
#include "BuiltInLevels.h"
#include "Game.h"
#include "GamepadSource.h"
#include "ScriptedPlay.h"
#include "SocketRepaints.h"
#include "PictureCodec.h"
#include "ProgressFile.h"
#include "SoundPlayer.h"
#include "SoundSettings.h"
#include "WindowSounds.h"
#include "ZumbrelMainUnit.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPaintEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

constexpr int WarmUpMs = 2000;  // the title card goes after 1.5 s
constexpr int UsageErrorExit = 2;
constexpr double Percentile = 0.99;

using TSteadyClock = std::chrono::steady_clock;

double SecondsOf(const timeval& time)
{
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

struct TUsage {
    double CpuSeconds = 0;
    long Wakeups = 0;
    TSteadyClock::time_point Wall;

    static TUsage Now()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return {SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime), usage.ru_nvcsw, TSteadyClock::now()};
    }
};

// The area of every paint event a widget receives while counting is on.
class TPaintCounter : public QObject {
public:
    bool Counting = false;
    double Pixels = 0;
    long Events = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (Counting && event->type() == QEvent::Paint) {
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                Pixels += double(rect.width()) * rect.height();
            ++Events;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The player's falls and hits. A hit stops the frames for the restart's
// pause, which is no jitter: the interval that spans it is left out.
class TMishapCounter : public TGameEventListener {
public:
    bool Counting = false;
    int Mishaps = 0;
    bool RestartPending = false;

    void GameEventHappened(const TGameEvent& event) override
    {
        if (Counting && (event.Kind == TGameEventKind::Hit || event.Kind == TGameEventKind::FellOut))
            ++Mishaps;
        RestartPending = RestartPending || event.Kind == TGameEventKind::Hit;
    }
};

struct TFrameTime {
    TSteadyClock::time_point When;
    bool AfterRestart = false;
};

// Walks right for a second, then left, jumping for a few frames now and
// then, so the player and the view keep moving.
TFrameKeys WalkingKeys(std::int64_t frame)
{
    return {.Right = (frame / 64) % 2 == 0, .Left = (frame / 64) % 2 == 1, .Jump = frame % 40 < 4};
}

struct TIntervals {
    double MeanMs = 0;
    double DeviationMs = 0;
    double P99Ms = 0;
    double MaxMs = 0;
};

TIntervals IntervalsOf(const std::vector<TFrameTime>& frames)
{
    std::vector<double> gaps;
    for (std::size_t i = 1; i < frames.size(); ++i)
        if (!frames[i].AfterRestart)
            gaps.push_back(std::chrono::duration<double, std::milli>(frames[i].When - frames[i - 1].When).count());
    if (gaps.empty())
        return {};
    TIntervals result;
    result.MeanMs = std::accumulate(gaps.begin(), gaps.end(), 0.0) / double(gaps.size());
    double squares = 0;
    for (const double gap : gaps)
        squares += (gap - result.MeanMs) * (gap - result.MeanMs);
    result.DeviationMs = std::sqrt(squares / double(gaps.size()));
    std::sort(gaps.begin(), gaps.end());
    result.P99Ms = gaps[std::min(gaps.size() - 1, std::size_t(Percentile * double(gaps.size())))];
    result.MaxMs = gaps.back();
    return result;
}

QImage LevelPicture(int number)
{
    QFile file(BuiltInLevelResource(number));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const TPictureResult level = DecodeLevelPicture(file.readAll());
    return level.Ok() ? level.Picture : QImage();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: zumbrel-windowbench LEVEL SECONDS [--walk]\n");
        return UsageErrorExit;
    }
    const int levelNumber = std::atoi(argv[1]);
    const double seconds = std::atof(argv[2]);
    const bool walking = argc > 3 && std::string_view(argv[3]) == "--walk";
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The progress and stats of the run are kept away from the player's.
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());

    PreferSocketRepaints();
    QApplication app(argc, argv);
    RoomForRepaintsOnTheDisplaySocket();
    const QImage picture = LevelPicture(levelNumber);
    if (picture.isNull() || seconds <= 0) {
        std::fprintf(stderr, "zumbrel-windowbench: no built-in level %s, or no time to run\n", argv[1]);
        return UsageErrorExit;
    }
    // The sound as the game has it: music and effects go to the default
    // output, where there is one, with the default settings.
    QSettings settings(dataHome.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    TSoundPlayer sounds(TSoundSettings::Load(settings));
    const TProgressFile progressFile(TProgressFile::DefaultPath());
    TZumbrelForm form(progressFile, progressFile.Load().ProgressText);
    new TWindowSounds(form, sounds, settings);
    auto* pads = new TGamepadSource(form.KeyFeed, &form);
    QObject::connect(&form, &TZumbrelForm::FramesDue, pads, &TGamepadSource::PollWhenDue);
    form.show();

    TPaintCounter playArea;
    TPaintCounter window;
    form.Control(QStringLiteral("Animation"))->installEventFilter(&playArea);
    form.installEventFilter(&window);

    TMishapCounter mishaps;
    form.AddGameEventListener(&mishaps);
    bool measuring = false;
    std::vector<TFrameTime> frameTimes;
    form.CreditTimerTimer();
    form.Game.CurrentLevelName = QStringLiteral("Level%1").arg(levelNumber);
    form.StartGame(picture, [&](TKeyboard& keyboard, std::int64_t frame) {
        if (measuring)
            frameTimes.push_back({TSteadyClock::now(), mishaps.RestartPending});
        mishaps.RestartPending = false;
        ApplyKeys(keyboard, walking ? WalkingKeys(frame) : TFrameKeys{});
    });

    TUsage start;
    QTimer::singleShot(WarmUpMs, Qt::PreciseTimer, [&] {
        measuring = playArea.Counting = window.Counting = mishaps.Counting = true;
        start = TUsage::Now();
    });
    TUsage end;
    QTimer::singleShot(WarmUpMs + int(seconds * 1000), Qt::PreciseTimer, [&] {
        end = TUsage::Now();
        app.quit();
    });
    app.exec();

    const double wall = std::chrono::duration<double>(end.Wall - start.Wall).count();
    const double cpu = end.CpuSeconds - start.CpuSeconds;
    const double frames = double(std::max<std::size_t>(frameTimes.size(), 1));
    const TIntervals intervals = IntervalsOf(frameTimes);
    std::printf("level %d, %s, %.1f s on %s%s\n", levelNumber, walking ? "walking" : "standing", wall,
                qPrintable(QGuiApplication::platformName()),
                form.Game.Running() ? "" : " (the game ended early)");
    std::printf("sound                %s\n", sounds.Audible() ? "on the default output" : "none (no output)");
    std::printf("frames               %zu (%.2f a second), %d hits or falls\n", frameTimes.size(),
                double(frameTimes.size()) / wall, mishaps.Mishaps);
    std::printf("cpu per frame        %.1f us\n", cpu / frames * 1e6);
    std::printf("cpu share            %.2f %% of a core\n", cpu / wall * 100);
    std::printf("wake-ups             %.1f a second\n", double(end.Wakeups - start.Wakeups) / wall);
    std::printf("play area repainted  %.0f pixels a frame (%ld paint events)\n", playArea.Pixels / frames,
                playArea.Events);
    std::printf("window repainted     %.0f pixels a frame (%ld paint events)\n", window.Pixels / frames,
                window.Events);
    std::printf("frame interval       mean %.3f ms, deviation %.3f ms, 99th percentile %.3f ms, max %.3f ms\n",
                intervals.MeanMs, intervals.DeviationMs, intervals.P99Ms, intervals.MaxMs);
    form.RemoveGameEventListener(&mishaps);
    return 0;
}
