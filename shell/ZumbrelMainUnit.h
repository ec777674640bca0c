#pragma once

#include "BuiltInLevels.h"
#include "FramePacer.h"
#include "FrameStats.h"
#include "Game.h"
#include "InputMap.h"
#include "KeyFeed.h"
#include "Progress.h"
#include "ProgressQuestions.h"

#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QTimer;
class TDesignCanvas;
class TLayerView;
class TLinkLabel;
class TPictureView;
class TRectangle;
class TFrameTimeOverlay;

// The game's one window. It shows one of four screens by showing and hiding
// a few large controls: the credits splash over the level grid for the first
// moments, the level grid, the editor, and the two layers of a running game.
// It owns the game and drives it with its timers, feeds it the keyboard, and
// keeps the progress, saved after every win and Reset and when the window closes.
//
// The controls are public so that the editor, which adds its behaviour to the
// editor screen, can reach them.
class TZumbrelForm : public QWidget, public TGameHost {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 708;
    static constexpr int ClientHeight = 522;

    // The progress has been read from the file already, so a broken file ends
    // the program before any window exists.
    TZumbrelForm(const TProgressFile& progressFile, const QString& progressText, QWidget* parent = nullptr);
    ~TZumbrelForm() override;

    // Controls, back to front.
    TLayerView* Stage;
    TLayerView* Animation;
    TRectangle* Levels;
    TLinkLabel* OpenLevelLink;
    TLinkLabel* CreateLevelLink;
    TPictureView* ZumbrelLogo;
    TLinkLabel* ResetLink;
    std::array<TPictureView*, BuiltInLevelCount> LevelTiles{};  // Level1..Level60
    TDesignCanvas* LevelDesign;
    TPictureView* ActorCursor;
    TLinkLabel* ActorLink;
    TLinkLabel* PlayLink;
    TLinkLabel* OpenLink;
    TLinkLabel* SaveLink;
    TLinkLabel* BackLink;
    TRectangle* Bound;
    QWidget* ActorsPanel;
    TLinkLabel* ClearLink;
    TLinkLabel* Instructions;
    TPictureView* CreditImage;
    TFrameTimeOverlay* FrameTimeOverlay;  // over the play area, F3

    QTimer* CreditTimer;
    QTimer* Timer2;
    QTimer* Loop;
    QTimer* Timer1;
    QTimer* RestartLevel;
    QTimer* Win;

    TGame Game;
    TProgress Progress;
    // Which keys play, and every device's way into the game's keyboard table.
    TInputMap Controls;
    TKeyFeed KeyFeed{Game.Keyboard};

    // Where the built-in level pictures LEVEL1..LEVEL60 are found.
    QString BuiltInLevelFolder = QStringLiteral(":/levels");

    // The monotonic clock, in nanoseconds, that paces the frames.
    std::function<std::int64_t()> Clock;

    // Shows an error to the user; a message box unless replaced.
    std::function<void(const QString&)> ShowError;

    // Asked before Reset forgets every finished level; No is the default.
    std::function<bool()> AskToReset;

    // Asked when the progress cannot be saved as the window closes.
    std::function<TFailedSaveAnswer(const QString& error)> AskAfterFailedSave;

    // Asked before the window closes; false keeps it open. The editor asks
    // about unsaved work here.
    std::function<bool()> CloseRequested;

    // Sets the keys of each frame of a game in place of the player's hands:
    // called with the keyboard table and the frame's number (1 is the frame
    // StartGame draws) just before the frame runs.
    using TKeySource = std::function<void(TKeyboard& keyboard, std::int64_t frame)>;

    // The progress file; the editor keeps its autosave beside it.
    const TProgressFile& ProgressFile() const { return Progress.File(); }

    // Listeners are told of every event of every game, in order, until they
    // are removed; the window does not own them.
    void AddGameEventListener(TGameEventListener* listener);
    void RemoveGameEventListener(TGameEventListener* listener);

    void FormCreate();
    void CreditTimerTimer();
    void CreateLevelLinkClick();
    void BackLinkClick();
    void ResetLinkClick();
    void LevelClick(TPictureView* tile);

    // Starts a game of the picture whose top-left 650 x 450 pixels are the
    // level, and shows it. A key source, if given, plays this game.
    void StartGame(const QImage& picture, TKeySource keys = {});

    // Plays a picture that is no built-in level, as a level named on the
    // command line is played: at once, the credits taken away, and when its
    // game ends the level grid shows rather than the editor.
    void PlayLoneLevel(const QImage& picture);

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

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetUpWindow();
    void CreatePlayLayers();
    void CreateLevelSelect();
    void CreateEditor();
    void CreateCreditSplash();
    void CreateTimers();
    QTimer* CreateTimer(int intervalMs, void (TZumbrelForm::*handler)());
    void BuildLevelTiles();
    void ShowProgressOnTiles();
    void ShowPendingProgressError();
    void FormClose(QCloseEvent* event);

    void ShowGame();
    void RunFrame();
    void PresentOutput();
    void EndKeySource();
    void ReflectGame();
    void ShowFrameTimes();
    void SyncTimers();
    int VirtualKeyOf(int qtKey) const;

    QString FProgressError;
    TFramePacer FPacer;
    TFrameStats FFrameStats;
    bool FFrameTimesWanted = false;
    QElapsedTimer FElapsed;
    TKeySource FKeySource;
    std::int64_t FKeyFrame = 0;
    bool FLoneLevel = false;  // the running game goes back to the grid
    QImage FAnimationPicture;  // what the Animation layer shows
    std::vector<TGameEventListener*> FListeners;
};
