#pragma once

#include "Bitmap.h"
#include "Keyboard.h"
#include "PointList.h"
#include "ZumbrelActor.h"

#include "BubbleActor.h"
#include "BulletActor.h"
#include "CDActor.h"
#include "CupActor.h"
#include "LetterActor.h"
#include "LightActor.h"
#include "LightningActor.h"
#include "NinjaActor.h"
#include "ScissorsActor.h"
#include "SneakerActor.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

class TStageVariants;

// What a game asks of the window around it: the screen changes at its end
// and the marking of a won built-in level.
class TGameHost {
public:
    virtual ~TGameHost() = default;
    virtual void ShowLevelSelect() = 0;  // a built-in level ended
    virtual void ShowEditor() = 0;       // a level from the editor or a file ended
    virtual void MarkLevelFinished(const QString& levelName, int levelNumber) = 0;
};

// One game: the composed Stage, the actors, the player, the switch state and
// the game's timers, with the lifecycle operations that the window's timers
// drive. A plain value: copying it branches the game. Its operations make it
// the current game of the thread (Game()) while they run, which is how the
// player, the actors and the pixel world reach it.
class TGame {
public:
    TGame();

    void StartGame(const QImage& picture);
    // The first half of a start: the picture composed onto a new Stage and
    // scanned, without the player and its first frame.
    void ComposeAndScan(const QImage& picture);
    // The second half: the player at the start and the first frame. Copies
    // of one scanned game can each start with other keys held.
    void StartScanned();
    void DrawFrame();
    void LoopTimer();
    void Timer1Timer();
    void Timer2Timer();
    void RestartLevelTimer();
    void WinTimer();
    void LeaveGame();
    void FreeArrays();

    // The crown: stops the frames, clears the scene, shows the win pose.
    void WinSequence();
    bool Running() const { return LoopEnabled || RestartLevelEnabled || WinEnabled; }

    TBitmap Stage;
    QImage Animation;
    TZumbrel Player;

    // Drawn in this order each frame; the player comes after the lamps.
    std::vector<TBubble> BubbleArray;
    std::vector<TCup> CupArray;
    std::vector<TLetter> LetterArray;
    std::vector<TSneaker> SneakerArray;
    std::vector<TLight> LightArray;
    std::vector<TCD> CDArray;
    std::vector<TNinja> NinjaArray;
    std::vector<TScissors> ScissorsArray;
    std::vector<TLightning> LightningArray;
    std::vector<TBullet> BulletArray;

    TPointList GreenPoints;
    TPointList YellowPoints;
    TPointList GrayPoints;
    TPointList PinkPoints;
    TPointList BluePoints;
    std::uint8_t GreenOn = 1;
    std::uint8_t YellowOn = 1;
    std::uint8_t GrayOn = 1;
    std::uint8_t PinkOn = 1;
    std::uint8_t BlueOn = 1;
    std::int32_t StartX = 0;
    std::int32_t StartY = 0;

    QString CurrentLevelName;  // "Level7" for a built-in level, else empty
    std::int32_t FrameCount = 0;
    std::int32_t WinStep = 0;

    // The game's timers: the window runs its own timers by these flags.
    bool LoopEnabled = false;
    bool Timer1Enabled = false;
    bool Timer2Enabled = true;
    bool RestartLevelEnabled = false;
    bool WinEnabled = false;
    int RotationAngle = 0;  // degrees; 2 while the play area is jolted

    // What happened in the last frame, for traces and the solver.
    bool FrameHit = false;
    bool FrameWon = false;
    bool FrameLeft = false;

    TKeyboard Keyboard;
    bool DrawingEnabled = true;  // off for headless stepping and search
    // Set by a search: its copies of the game share the Stages that
    // switching gives instead of each painting its own.
    TStageVariants* StageVariants = nullptr;
    TGameHost* Host = nullptr;

private:
    void ClearAnimation();
    void DrawWinDot(long double x, long double y);
};

// The game whose operation is running on this thread. Every probe goes
// through here, so it is an inline read of a constant-initialised variable.
inline thread_local TGame* CurrentGameOfThread = nullptr;

inline TGame& Game()
{
    return *CurrentGameOfThread;
}

// Makes a game current on this thread for the lifetime of the scope.
class TGameScope {
public:
    explicit TGameScope(TGame& game);
    ~TGameScope();
    TGameScope(const TGameScope&) = delete;
    TGameScope& operator=(const TGameScope&) = delete;

private:
    TGame* FPrevious;
};

// The level number of a built-in level's name: "Level7" gives 7.
int LevelNumberOf(const QString& levelName);
