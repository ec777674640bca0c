#pragma once

#include "ActorTable.h"
#include "Bitmap.h"
#include "FrameOutput.h"
#include "Keyboard.h"
#include "PointList.h"
#include "ZumbrelActor.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TGame;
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

// Told when a plus switch touched in play brings its colour's blocks back,
// while the probe that touched it is still running: the player is where that
// probe found it. Tools that judge levels watch with it; play never sets one.
class TRestoreWatcher {
public:
    virtual ~TRestoreWatcher() = default;
    virtual void BlocksRestored(const TGame& game, const TPointList& restored) = 0;
};

// One game: the composed Stage, the actors, the player, the switch state and
// the game's timers, with the lifecycle operations that the window's timers
// drive. A plain value: copying it branches the game. The player, the actors
// and the pixel world are handed the game they work on. The actor arrays
// (BulletArray, ...) are those of the actor table.
class TGame : public TActorArrays {
public:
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
    TZumbrel Player;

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
    // The Stage rectangles the scan cleared under the start and the stickers
    // that vanish, for the window to mend the scenery lost there. Only the
    // presentation reads them; play never does. Made anew by each scan, so
    // the copies of a branched game share them.
    std::shared_ptr<std::vector<QRect>> ClearedFootprints;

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

    // What the last operation drew and what happened in it. The window
    // paints it onto its Animation picture; headless play never does.
    TFrameOutput Output;

    TKeyboard Keyboard;
    // Set by a search: its copies of the game share the Stages that
    // switching gives instead of each painting its own.
    TStageVariants* StageVariants = nullptr;
    TGameHost* Host = nullptr;
    TRestoreWatcher* RestoreWatcher = nullptr;
};

// The level number of a built-in level's name: "Level7" gives 7.
int LevelNumberOf(const QString& levelName);
