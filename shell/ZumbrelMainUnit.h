#pragma once

#include "BuiltInLevels.h"
#include "EditorHost.h"
#include "FramePacer.h"
#include "FramePainter.h"
#include "FrameStats.h"
#include "Game.h"
#include "GhostRun.h"
#include "InputMap.h"
#include "KeyFeed.h"
#include "Progress.h"
#include "PlayStats.h"
#include "ProgressQuestions.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QMenu;
class QTimer;
class TFrameTimeOverlay;
class TFrameTimer;
class TPlayCard;
class TLayerView;
class TLevelEditor;
class TLinkLabel;
class TPictureView;
class TRectangle;

// The game's one window. It shows one of four screens by showing and hiding
// a few large controls: the credits splash over the level grid for the first
// moments, the level grid, the editor, and the two layers of a running game.
// It owns the game and drives it with its timers, feeds it the keyboard, and
// keeps the progress, saved after every win and Reset and when the window
// closes. The editor is put on its screen here and hears from the window
// through a few calls; it asks the window for what it needs as its host.
//
// The controls are found by their names ("Stage", "Level7", "BackLink").
class TZumbrelForm : public QWidget, public TGameHost, private TEditorHost {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 708;
    static constexpr int ClientHeight = 522;

    // The progress has been read from the file already, so a broken file ends
    // the program before any window exists.
    TZumbrelForm(const TProgressFile& progressFile, const QString& progressText, QWidget* parent = nullptr);
    ~TZumbrelForm() override;

    QTimer* CreditTimer;
    QTimer* Timer2;
    TFrameTimer* Loop;
    QTimer* Timer1;
    QTimer* RestartLevel;
    QTimer* Win;
    QTimer* TitleTimer;

    TGame Game;
    TProgress Progress;
    // Which keys play, and every device's way into the game's keyboard table.
    TInputMap Controls;
    TKeyFeed KeyFeed{Game.Keyboard};
    // Times, deaths and best runs of the built-in levels, kept beside the
    // progress file.
    TPlayStats Stats;

    // What a game of a picture that is no built-in level is called on its
    // title card and in the caption: its file's name, say.
    QString PictureTitle;

    // Where the built-in level pictures LEVEL1..LEVEL60 are found.
    QString BuiltInLevelFolder = QStringLiteral(":/levels");

    // The monotonic clock, in nanoseconds, that paces the frames.
    std::function<std::int64_t()> Clock;

    // Shows an error to the user; a message box unless replaced.
    std::function<void(const QString&)> ShowError;

    // Shows a tile's menu at a point of the screen; replaceable so that
    // tests choose from it.
    std::function<void(QMenu& menu, const QPoint& at)> ShowMenu;

    // Asked before Reset forgets every finished level; No is the default.
    std::function<bool()> AskToReset;

    // Asked when the progress cannot be saved as the window closes.
    std::function<TFailedSaveAnswer(const QString& error)> AskAfterFailedSave;

    // Sets the keys of each frame of a game in place of the player's hands:
    // called with the keyboard table and the frame's number (1 is the frame
    // StartGame draws) just before the frame runs.
    using TKeySource = std::function<void(TKeyboard& keyboard, std::int64_t frame)>;

    TLevelEditor& Editor() const { return *FEditor; }

    // One of the window's controls by its name ("Levels", "Stage", "Level7"),
    // for the helpers that add to the window (sounds, controls, the
    // gamepad's cursor on the grid).
    template <class T = QWidget>
    T* Control(const QString& name) const
    {
        return findChild<T*>(name);
    }

    // Listeners are told of every event of every game, in order, until they
    // are removed; the window does not own them.
    void AddGameEventListener(TGameEventListener* listener);
    void RemoveGameEventListener(TGameEventListener* listener);

    void FormCreate();
    void CreditTimerTimer();
    // The credits again, with the keys listed, until a click or a key.
    void ShowCredits();
    void CreateLevelLinkClick();
    void BackLinkClick();
    void ResetLinkClick();
    void LevelClick(TPictureView* tile);
    void OpenLevelLinkClick();
    // The menu of a tile: "Watch best run" once the level has one.
    void TileMenuRequested(int levelNumber, const QPoint& at);

    // Starts a game of the picture whose top-left 650 x 450 pixels are the
    // level, and shows it. A key source, if given, plays this game.
    void StartGame(const QImage& picture, TKeySource keys = {});

    // Plays a picture that is no built-in level, as a level named on the
    // command line is played: at once, the credits taken away, and when its
    // game ends the level grid shows rather than the editor.
    void PlayLoneLevel(const QImage& picture, const QString& title = {});

    // A running game can be paused: no frame and no frame watch runs until
    // it resumes, and it resumes as if no time had passed.
    bool Paused() const { return FPaused; }
    void Pause();
    void Resume();
    void TogglePause();

    // The game shown starts afresh from its picture, as a new game.
    void RestartGame();

    // Replays the fastest win of a built-in level. A run that no longer wins
    // (the level has changed) is forgotten, and the player told.
    void WatchBestRun(int levelNumber);

    // G: the best run races the player from the next start of a level on.
    bool GhostWanted() const { return FGhostWanted; }
    const TGhostRun& GhostRun() const { return FGhost; }
    void ToggleGhost();

    // The stats file's path, beside the progress file.
    QString StatsPath() const;

    // The timers' handlers: each hands its tick to the game.
    void LoopTimer();
    void Timer1Timer();
    void Timer2Timer();
    void RestartLevelTimer();
    void WinTimer();

    // How a game's end reaches the window.
    void ShowLevelSelect() override;
    void ShowEditor() override;
    void MarkLevelFinished(const QString& levelName, int levelNumber) override;

signals:
    // Frames are about to run: inputs that are read by asking, such as the
    // gamepads, are read now, so the frames see them at their freshest.
    void FramesDue();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowSceneryBehindStage();

    // What the editor asks of the window.
    void PlayDesign(const QImage& picture, const TKeyScript& way, const QString& title) override;
    void PlayLevelFile(const QImage& picture, const QString& title) override;
    void EnterEditor() override;
    void LeaveEditor() override;
    void ReportError(const QString& message) override;
    void SetCaption(const QString& text) override;
    bool ShiftPressed() const override;
    QString DataFolder() const override;

    void SetUpWindow();
    void CreatePlayLayers();
    void CreateLevelSelect();
    void CreateEditor();
    void CreateCreditSplash();
    void CreateTimers();
    QTimer* CreateTimer(int intervalMs, void (TZumbrelForm::*handler)());
    void BuildLevelTiles();
    void ShowProgressOnTiles();
    QString TileToolTip(int levelNumber) const;
    void ShowPendingProgressError();
    void FormClose(QCloseEvent* event);

    void ShowGame();
    void RunFrame();
    void ScheduleNextFrame();
    void PresentOutput();
    void LayerChanged(TLayerView* layer, const QRegion& region);
    void ShowFrameChanges();
    void EndKeySource();
    void ReflectGame();
    void ShowFrameTimes();
    void SyncTimers();
    int VirtualKeyOf(int qtKey) const;
    bool PlayKeyPressed(int qtKey);
    bool GameShown() const;
    void ShowTitle();
    void StartGhost();
    void ShowPlayTimer();
    void RecordKeys();
    void RecordEvent(const TGameEvent& event);
    void SaveStats();
    void HideTitleCard();
    void LeavePlay();
    TKeyScript PlayedRun() const;

    // Controls, back to front.
    TLayerView* Stage;
    TLayerView* Ghost;  // the best run racing the player, G
    TLayerView* Animation;
    TRectangle* Levels;
    TLinkLabel* OpenLevelLink;
    TLinkLabel* CreateLevelLink;
    TPictureView* ZumbrelLogo;
    TLinkLabel* ResetLink;
    std::array<TPictureView*, BuiltInLevelCount> LevelTiles{};  // Level1..Level60
    TLevelEditor* FEditor;
    TPictureView* CreditImage;
    TLinkLabel* CreditsLink;
    QLabel* ControlsList;                 // under the credits when they are asked for
    TFrameTimeOverlay* FrameTimeOverlay;  // over the play area, F3
    TPlayCard* TitleCard;                 // the level's title as a game starts
    TPlayCard* PauseCard;
    QLabel* PlayTimer;                    // the game's time, T

    QString FProgressError;
    TFramePacer FPacer;
    TFrameStats FFrameStats;
    // What the layers' pictures changed while the frame loop runs its
    // frames, in the window's coordinates; none are gathered outside it.
    std::optional<QRegion> FFrameChanges;
    bool FFrameTimesWanted = false;
    QElapsedTimer FElapsed;
    TKeySource FKeySource;
    std::int64_t FKeyFrame = 0;
    bool FLoneLevel = false;  // the running game goes back to the grid
    QImage FAnimationPicture;  // what the Animation layer shows
    TFramePainter FAnimationPainter;
    QImage FPicture;           // the picture of the game shown, for a restart
    bool FPaused = false;
    bool FTimerWanted = false;
    bool FGhostWanted = false;
    TGhostRun FGhost;
    // The frames of the game shown, 1 being the one its start draws, and the
    // player's keys in each while a built-in level is played by hand.
    std::int64_t FPlayFrame = 0;
    std::int64_t FCrownFrame = 0;
    int FRecordedLevel = 0;  // 0 when the game is not recorded
    std::vector<TFrameKeys> FPlayedKeys;
    std::vector<TGameEventListener*> FListeners;
};
