#include "ZumbrelMainUnit.h"

#include "Backdrop.h"
#include "ContentScale.h"
#include "FramePainter.h"
#include "FrameTimeOverlay.h"
#include "FrameTimer.h"
#include "LayerView.h"
#include "LevelEditor.h"
#include "LevelTitles.h"
#include "LevelTiles.h"
#include "LinkLabel.h"
#include "PictureCodec.h"
#include "PictureView.h"
#include "PlayArea.h"
#include "PlayCard.h"
#include "ProgramCaption.h"
#include "ProgressText.h"
#include "Rectangle.h"
#include "StageFiller.h"
#include "ScriptedPlay.h"
#include "StageChanges.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <utility>


namespace {

const QString CaptionSeparator = QStringLiteral(" — ");
const QString IconPicture = QStringLiteral(":/art/Icon.png");
const QString LogoPicture = QStringLiteral(":/art/ZumbrelLogo.png");
const QString CreditPicture = QStringLiteral(":/art/CreditImage.png");

// The level grid inside Levels: 10 tiles a row, 5 pixels apart.
constexpr int TilesPerRow = 10;
constexpr int TileSize = 45;
constexpr int TileStep = 50;
constexpr int TileLeft = 77;
constexpr int TileTop = 130;

constexpr int CreditTimeMs = 1700;
constexpr int FrameWatchMs = 500;
constexpr int JoltUndoMs = 1;
constexpr int RestartDelayMs = 300;
constexpr int WinStepMs = 50;
constexpr int TitleCardMs = 1500;

constexpr int LinkTop = 8;
constexpr int CreditsLinkLeft = 488;
constexpr int ControlsListHeight = 64;
const QString ControlsListStyle = QStringLiteral(
    "QLabel { background: rgba(255, 255, 255, 230); color: #333; qproperty-alignment: AlignCenter; }");
constexpr int ControlsListPixels = 12;
const QString WindowKeysText = QStringLiteral(
    "T timer  ·  G ghost of the best run  ·  M mute  ·  F1 these credits  ·  F3 frame times\n"
    "Ctrl+= / Ctrl+- / Ctrl+0 window size  ·  F11 full screen");

const QString PlayTimerStyle = QStringLiteral(
    "QLabel { background: rgba(0, 0, 0, 120); color: white; padding: 2px 8px; }");
constexpr int PlayTimerPixels = 16;
constexpr int PlayTimerRightMargin = 8;
constexpr int PlayTimerTop = 8;

// A replay is given this many frames beyond its own before it counts as
// no longer winning.
constexpr std::int64_t ReplaySpareFrames = 64;

TFrameKeys KeysHeld(const TKeyboard& keyboard)
{
    return {keyboard.Down(VkRight), keyboard.Down(VkLeft), keyboard.Down(VkSpace), keyboard.Down(VkEscape)};
}

// Set as the control's own font rather than in its style sheet, so that it
// grows with the window's content.
void SetFontPixels(QWidget* control, int pixels, bool bold = false)
{
    QFont font = control->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    control->setFont(font);
}

QImage ArtPicture(const QString& path)
{
    // Art that is not built in yet simply shows nothing.
    return QImage(path);
}

// A found way played in place of the keyboard. The player's own Escape
// still counts, so watching can be left as any game.
TZumbrelForm::TKeySource PlayedBy(const TKeyScript& way)
{
    return [way](TKeyboard& keyboard, std::int64_t frame) {
        TFrameKeys keys = way.KeysOfFrame(frame);
        keys.Escape = keyboard.Down(VkEscape);
        ApplyKeys(keyboard, keys);
    };
}

void KeepRunning(QTimer* timer, bool enabled)
{
    if (enabled && !timer->isActive())
        timer->start();
    else if (!enabled && timer->isActive())
        timer->stop();
}

}  // namespace

TZumbrelForm::TZumbrelForm(const TProgressFile& progressFile, const QString& progressText, QWidget* parent)
    : QWidget(parent), Progress(progressFile, progressText), Stats(TPlayStats::Load(StatsPath()))
{
    FElapsed.start();
    Clock = [this] { return FElapsed.nsecsElapsed(); };
    ShowError = [this](const QString& message) { QMessageBox::critical(this, ProgramCaption, message); };
    AskToReset = [this] { return AskResetQuestion(this); };
    ShowMenu = [](QMenu& menu, const QPoint& at) { menu.exec(at); };
    AskAfterFailedSave = [this](const QString& message) { return AskAfterFailedProgressSave(this, message); };
    Game.Host = this;

    SetUpWindow();
    CreatePlayLayers();
    CreateLevelSelect();
    CreateEditor();
    CreateCreditSplash();
    CreateTimers();
    FormCreate();
}

void TZumbrelForm::SetUpWindow()
{
    setWindowTitle(ProgramCaption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    if (QFile::exists(IconPicture))
        setWindowIcon(QIcon(IconPicture));
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setAutoFillBackground(true);
    // The window itself takes the keys: no control on it wants the focus.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

void TZumbrelForm::CreatePlayLayers()
{
    const QRect levelRect(LevelLeft, LevelTop, LevelWidth, LevelHeight);
    Stage = new TLayerView(levelRect, [this] { return Game.Stage.Image(); }, this);
    Stage->setObjectName(QStringLiteral("Stage"));
    Ghost = new TLayerView(levelRect, [this] { return FGhost.Picture(); }, this);
    Ghost->setObjectName(QStringLiteral("Ghost"));
    Ghost->hide();
    Animation = new TLayerView(levelRect, [this] { return FAnimationPicture; }, this);
    Animation->setObjectName(QStringLiteral("Animation"));
    FAnimationPicture = QImage(PlayAreaWidth, PlayAreaHeight, QImage::Format_ARGB32_Premultiplied);
    FAnimationPicture.fill(Transparent);
    Stage->hide();
    Animation->hide();
    FrameTimeOverlay = new TFrameTimeOverlay(this);
    FrameTimeOverlay->setObjectName(QStringLiteral("FrameTimeOverlay"));
    TitleCard = new TPlayCard(levelRect, this);
    TitleCard->setObjectName(QStringLiteral("TitleCard"));
    PauseCard = new TPlayCard(levelRect, this);
    PauseCard->setObjectName(QStringLiteral("PauseCard"));
    PauseCard->SetLines({QStringLiteral("Paused"), QStringLiteral("P or a click resumes")});
    PauseCard->SetClickable(true);
    connect(PauseCard, &TPlayCard::clicked, this, &TZumbrelForm::Resume);
    PlayTimer = new QLabel(this);
    PlayTimer->setObjectName(QStringLiteral("PlayTimer"));
    PlayTimer->setStyleSheet(PlayTimerStyle);
    SetFontPixels(PlayTimer, PlayTimerPixels, true);
    PlayTimer->setAttribute(Qt::WA_TransparentForMouseEvents);
    PlayTimer->hide();
}

void TZumbrelForm::CreateLevelSelect()
{
    Levels = new TRectangle(QRect(24, 24, 650, 450), Qt::white, QPen(Qt::white), this);
    Levels->setObjectName(QStringLiteral("Levels"));
    OpenLevelLink = new TLinkLabel(QStringLiteral("Open Level"), 176, 8, Levels);
    OpenLevelLink->setObjectName(QStringLiteral("OpenLevelLink"));
    CreateLevelLink = new TLinkLabel(QStringLiteral("Design Level"), 72, 8, Levels);
    CreateLevelLink->setObjectName(QStringLiteral("CreateLevelLink"));
    ZumbrelLogo = new TPictureView(QRect(72, 40, 505, 89), Levels);
    ZumbrelLogo->setObjectName(QStringLiteral("ZumbrelLogo"));
    ZumbrelLogo->SetPicture(ArtPicture(LogoPicture));
    ZumbrelLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
    ResetLink = new TLinkLabel(QStringLiteral("Reset"), 272, 8, Levels);
    ResetLink->setObjectName(QStringLiteral("ResetLink"));

    connect(OpenLevelLink, &TLinkLabel::clicked, this, &TZumbrelForm::OpenLevelLinkClick);
    connect(CreateLevelLink, &TLinkLabel::clicked, this, &TZumbrelForm::CreateLevelLinkClick);
    connect(ResetLink, &TLinkLabel::clicked, this, &TZumbrelForm::ResetLinkClick);
}

// What is attached to this window without being one of its widgets (the
// editor, its shortcuts, the timers) goes first, while the window is whole:
// tearing the widgets down sends them events (leave, hide) that must reach
// none of these.
TZumbrelForm::~TZumbrelForm()
{
    // The editor takes its own screen with it, so the list is made first.
    QObjectList attached;
    for (QObject* child : children())
        if (!child->isWidgetType())
            attached << child;
    qDeleteAll(attached);
}

void TZumbrelForm::CreateEditor()
{
    FEditor = new TLevelEditor(*this, this);
}

void TZumbrelForm::CreateCreditSplash()
{
    CreditImage = new TPictureView(QRect(56, 8, 600, 500), this);
    CreditImage->setObjectName(QStringLiteral("CreditImage"));
    CreditImage->SetPicture(ArtPicture(CreditPicture));
    // The splash of the start takes clicks away from the grid until it goes
    // by itself; the credits asked for again go with a click.
    connect(CreditImage, &TPictureView::clicked, this, [this] {
        if (ControlsList->isVisible())
            CreditTimerTimer();
    });
    ControlsList = new QLabel(this);
    ControlsList->setObjectName(QStringLiteral("ControlsList"));
    ControlsList->setStyleSheet(ControlsListStyle);
    SetFontPixels(ControlsList, ControlsListPixels);
    ControlsList->setAttribute(Qt::WA_TransparentForMouseEvents);
    ControlsList->hide();
    CreditsLink = new TLinkLabel(QStringLiteral("Credits"), CreditsLinkLeft, LinkTop, Levels);
    CreditsLink->setObjectName(QStringLiteral("CreditsLink"));
    connect(CreditsLink, &TLinkLabel::clicked, this, &TZumbrelForm::ShowCredits);
}

void TZumbrelForm::ShowCredits()
{
    QStringList keys;
    for (const TActionRow& row : ActionTable()) {
        QStringList names;
        for (const int key : Controls.Keys(row.Action))
            if (key != 0)
                names << TInputMap::KeyName(key);
        keys << QStringLiteral("%1 %2").arg(QLatin1String(row.Title), names.join(QStringLiteral("/")));
    }
    ControlsList->setText(keys.join(QStringLiteral("  ·  ")) + u'\n' + WindowKeysText);
    ControlsList->setGeometry(
        TContentScale::Placed(this, QRect(0, ClientHeight - ControlsListHeight, ClientWidth, ControlsListHeight)));
    CreditImage->show();
    CreditImage->raise();
    ControlsList->show();
    ControlsList->raise();
}

void TZumbrelForm::CreateTimers()
{
    CreditTimer = CreateTimer(CreditTimeMs, &TZumbrelForm::CreditTimerTimer);
    Timer2 = CreateTimer(JoltUndoMs, &TZumbrelForm::Timer2Timer);
    // Set for each frame's due time in turn, so the process wakes once a frame.
    Loop = new TFrameTimer(this);
    connect(Loop, &TFrameTimer::Timeout, this, &TZumbrelForm::LoopTimer);
    Timer1 = CreateTimer(FrameWatchMs, &TZumbrelForm::Timer1Timer);
    RestartLevel = CreateTimer(RestartDelayMs, &TZumbrelForm::RestartLevelTimer);
    Win = CreateTimer(WinStepMs, &TZumbrelForm::WinTimer);
    TitleTimer = CreateTimer(TitleCardMs, &TZumbrelForm::HideTitleCard);
    TitleTimer->setSingleShot(true);
    CreditTimer->start();
    SyncTimers();
}

QTimer* TZumbrelForm::CreateTimer(int intervalMs, void (TZumbrelForm::*handler)())
{
    auto* timer = new QTimer(this);
    timer->setInterval(intervalMs);
    connect(timer, &QTimer::timeout, this, handler);
    return timer;
}

void TZumbrelForm::FormCreate()
{
    BuildLevelTiles();
}

void TZumbrelForm::BuildLevelTiles()
{
    for (int index = 0; index < BuiltInLevelCount; ++index) {
        const int number = index + 1;
        const QRect place(TileLeft + TileStep * (index % TilesPerRow), TileTop + TileStep * (index / TilesPerRow),
                          TileSize, TileSize);
        auto* tile = new TPictureView(place, Levels);
        tile->setObjectName(QStringLiteral("Level%1").arg(number));
        tile->setCursor(Qt::PointingHandCursor);
        connect(tile, &TPictureView::clicked, this, [this, tile] { LevelClick(tile); });
        tile->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(tile, &QWidget::customContextMenuRequested, this,
                [this, tile, number](const QPoint& at) { TileMenuRequested(number, tile->mapToGlobal(at)); });
        LevelTiles[index] = tile;
    }
    ShowProgressOnTiles();
}

void TZumbrelForm::ShowProgressOnTiles()
{
    for (int index = 0; index < BuiltInLevelCount; ++index) {
        const int number = index + 1;
        LevelTiles[index]->SetPicture(IsLevelFinished(Progress.ProgressText(), number) ? FinishedTilePicture()
                                                                                       : UnfinishedTilePicture(number));
        LevelTiles[index]->setToolTip(TileToolTip(number));
    }
}

// "7 · First Steps", then what the player has done there.
QString TZumbrelForm::TileToolTip(int levelNumber) const
{
    QString tip = GameTitle(levelNumber, BuiltInLevelTitle(levelNumber));
    const TLevelRecord& record = Stats.Level(levelNumber);
    if (record.HasBest())
        tip += QStringLiteral("\nBest %1").arg(TPlayStats::TimeText(record.BestFrames));
    if (record.Attempts > 0)
        tip += QStringLiteral("\nAttempts %1 · deaths %2 · wins %3").arg(record.Attempts).arg(record.Deaths).arg(record.Wins);
    return tip;
}

void TZumbrelForm::TileMenuRequested(int levelNumber, const QPoint& at)
{
    if (!Stats.Level(levelNumber).HasBest())
        return;
    QMenu menu(this);
    menu.addAction(QStringLiteral("Watch best run"), this, [this, levelNumber] { WatchBestRun(levelNumber); });
    ShowMenu(menu, at);
}

void TZumbrelForm::CreditTimerTimer()
{
    CreditImage->hide();
    ControlsList->hide();
    CreditTimer->stop();
}

void TZumbrelForm::CreateLevelLinkClick()
{
    FEditor->Screen()->show();
    Levels->hide();
}

void TZumbrelForm::BackLinkClick()
{
    ShowLevelSelect();
    Game.LoopEnabled = false;
    SyncTimers();
}

void TZumbrelForm::OpenLevelLinkClick()
{
    FEditor->OpenLevelLinkClick();
}

// Forgetting every finished level cannot be undone, so it is asked first.
void TZumbrelForm::ResetLinkClick()
{
    if (!AskToReset())
        return;
    const QString error = Progress.Reset();
    ShowProgressOnTiles();
    if (!error.isEmpty())
        ShowError(error);
}

void TZumbrelForm::LevelClick(TPictureView* tile)
{
    const QString levelName = tile->objectName();
    // The pictures are named in capitals, and resource names are
    // case-sensitive.
    QFile file(BuiltInLevelFolder + u'/' + levelName.toUpper());
    if (!file.open(QIODevice::ReadOnly)) {
        const QString reason = file.exists() ? file.errorString() : QStringLiteral("its picture is missing");
        ShowError(QStringLiteral("Cannot open level %1: %2.").arg(levelName, reason));
        return;
    }
    const TPictureResult level = DecodeLevelPicture(file.readAll());
    if (!level.Ok()) {
        ShowError(QStringLiteral("Cannot open level %1: %2").arg(levelName, level.Error));
        return;
    }
    Game.CurrentLevelName = levelName;
    StartGame(level.Picture);
}

void TZumbrelForm::StartGame(const QImage& picture, TKeySource keys)
{
    EndKeySource();
    FPaused = false;
    PauseCard->hide();
    FPicture = picture;
    FKeySource = std::move(keys);
    FKeyFrame = 1;
    if (FKeySource)
        FKeySource(Game.Keyboard, FKeyFrame);
    FPlayFrame = 1;
    FCrownFrame = 0;
    FPlayedKeys.clear();
    FRecordedLevel = FKeySource || Game.CurrentLevelName.isEmpty() ? 0 : LevelNumberOf(Game.CurrentLevelName);
    if (FRecordedLevel > 0)
        ++Stats.Level(FRecordedLevel).Attempts;
    RecordKeys();
    StartGhost();
    FAnimationPicture = QImage(PlayAreaWidth, PlayAreaHeight, QImage::Format_ARGB32_Premultiplied);
    FAnimationPicture.fill(Transparent);
    FAnimationPainter = {};
    Game.StartGame(picture);
    PresentOutput();
    const QRect playArea = TContentScale::Placed(this, QRect(0, 0, PlayAreaWidth, PlayAreaHeight));
    Stage->setGeometry(playArea);
    Animation->setGeometry(playArea);
    Ghost->setGeometry(playArea);
    ShowSceneryBehindStage();
    for (TLayerView* layer : {Stage, Ghost, Animation})
        layer->WholePictureChanged();
    // A first frame that already left the game has shown the next screen.
    if (!Game.FrameLeft) {
        ShowGame();
        ShowTitle();
    }
    ReflectGame();
}

// The scenery the scan cleared, continued beneath the Stage from around it,
// so the level's faded holes show the sky and hills they were cut from. The
// Stage is opaque from then on, and the Animation, on top, paints the whole
// pile: one painter a frame.
void TZumbrelForm::ShowSceneryBehindStage()
{
    const TStageFiller filler(Game.Stage.Image(), QRect(LevelLeft, LevelTop, LevelWidth, LevelHeight));
    Stage->SetBackdrop(filler.Make(*Game.ClearedFootprints, TBackdrop::FootprintFade));
    Animation->PaintLayersBeneath({Stage, Ghost});
}

// The card names the level and its best time, and goes by itself; a game
// with no name has none.
void TZumbrelForm::ShowTitle()
{
    const int number = Game.CurrentLevelName.isEmpty() ? 0 : LevelNumberOf(Game.CurrentLevelName);
    const QString title = GameTitle(number, number > 0 ? BuiltInLevelTitle(number) : PictureTitle);
    SetCaption(title);
    if (title.isEmpty())
        return;
    QStringList lines{title};
    if (number > 0 && Stats.Level(number).HasBest())
        lines << QStringLiteral("Best %1").arg(TPlayStats::TimeText(Stats.Level(number).BestFrames));
    TitleCard->SetLines(lines);
    TitleCard->show();
    TitleCard->raise();
    TitleTimer->start();
}

// Only a level played by hand races its best run.
void TZumbrelForm::StartGhost()
{
    if (FGhostWanted && FRecordedLevel > 0 && Stats.Level(FRecordedLevel).HasBest())
        FGhost.Start(FPicture, Stats.Level(FRecordedLevel).BestRun);
    else
        FGhost.Stop();
}

void TZumbrelForm::ToggleGhost()
{
    FGhostWanted = !FGhostWanted;
    if (!FGhostWanted)
        FGhost.Stop();
    Ghost->WholePictureChanged();
}

void TZumbrelForm::HideTitleCard()
{
    TitleCard->hide();
}

bool TZumbrelForm::GameShown() const
{
    return Stage->isVisible();
}

void TZumbrelForm::Pause()
{
    if (FPaused || !GameShown() || !Game.Running())
        return;
    FPaused = true;
    KeyFeed.LetGoAll();
    PauseCard->show();
    PauseCard->raise();
    SyncTimers();
}

// The frame watch starts a whole period afresh, so the frames that did not
// run while paused never look like a slow machine.
void TZumbrelForm::Resume()
{
    if (!FPaused)
        return;
    FPaused = false;
    PauseCard->hide();
    Timer1->stop();
    SyncTimers();
    setFocus();
}

void TZumbrelForm::TogglePause()
{
    FPaused ? Resume() : Pause();
}

// Not during the celebration: that game is won already.
void TZumbrelForm::RestartGame()
{
    if (!GameShown() || Game.WinEnabled)
        return;
    SaveStats();
    Game.LoopEnabled = false;
    Game.RestartLevelEnabled = false;
    Loop->Stop();
    StartGame(FPicture);
}

void TZumbrelForm::WatchBestRun(int levelNumber)
{
    TLevelRecord& record = Stats.Level(levelNumber);
    if (!record.HasBest())
        return;
    QFile file(BuiltInLevelFolder + QStringLiteral("/LEVEL%1").arg(levelNumber));
    const TPictureResult level = file.open(QIODevice::ReadOnly) ? DecodeLevelPicture(file.readAll()) : TPictureResult{};
    TGame trial;
    trial.CurrentLevelName = QStringLiteral("Level%1").arg(levelNumber);
    const bool wins = level.Ok()
                      && PlayScript(trial, level.Picture, record.BestRun, record.BestFrames + ReplaySpareFrames).Result
                             == TPlayResult::Won;
    if (!wins) {
        record.BestFrames = 0;
        record.BestRun = {};
        SaveStats();
        ShowError(QStringLiteral("The best run of level %1 no longer wins, so it was dropped.").arg(levelNumber));
        return;
    }
    const TKeyScript run = record.BestRun;
    Game.CurrentLevelName = trial.CurrentLevelName;
    StartGame(level.Picture, [run](TKeyboard& keyboard, std::int64_t frame) { ApplyKeys(keyboard, run.KeysOfFrame(frame)); });
}

QString TZumbrelForm::StatsPath() const
{
    return TPlayStats::PathBeside(Progress.File().Path());
}

// A failed save is told with the progress's own failures, once the grid is
// back; the stats stay in memory and are written again later.
void TZumbrelForm::SaveStats()
{
    const QString error = Stats.Save(StatsPath());
    if (!error.isEmpty() && FProgressError.isEmpty())
        FProgressError = error;
}

void TZumbrelForm::RecordKeys()
{
    if (FRecordedLevel > 0)
        FPlayedKeys.push_back(KeysHeld(Game.Keyboard));
}

void TZumbrelForm::RecordEvent(const TGameEvent& event)
{
    if (FRecordedLevel == 0)
        return;
    if (event.Kind == TGameEventKind::Hit || event.Kind == TGameEventKind::FellOut)
        ++Stats.Level(FRecordedLevel).Deaths;
    else if (event.Kind == TGameEventKind::Crown)
        FCrownFrame = FPlayFrame;
}

// The keys up to the frame that touched the crown: what comes after it is
// the celebration, which no key changes.
TKeyScript TZumbrelForm::PlayedRun() const
{
    TKeyScript run;
    for (std::int64_t frame = 0; frame < FCrownFrame && frame < std::int64_t(FPlayedKeys.size()); ++frame)
        run.Append(FPlayedKeys[std::size_t(frame)]);
    return run;
}

// Only over a running game, and only while T has switched it on.
void TZumbrelForm::ShowPlayTimer()
{
    const bool shown = FTimerWanted && GameShown();
    PlayTimer->setVisible(shown);
    if (!shown)
        return;
    PlayTimer->setText(TPlayStats::TimeText(FCrownFrame > 0 ? FCrownFrame : FPlayFrame));
    PlayTimer->adjustSize();
    const QPoint topRight =
        TContentScale::Placed(this, QPoint(LevelLeft + LevelWidth - PlayTimerRightMargin, LevelTop + PlayTimerTop));
    PlayTimer->move(topRight.x() - PlayTimer->width(), topRight.y());
    PlayTimer->raise();
}

void TZumbrelForm::PlayLoneLevel(const QImage& picture, const QString& title)
{
    CreditTimerTimer();
    Game.CurrentLevelName.clear();
    FLoneLevel = true;
    PictureTitle = title;
    StartGame(picture);
}

void TZumbrelForm::ShowGame()
{
    Stage->show();
    Ghost->show();
    Animation->show();
    FEditor->Screen()->hide();
    Levels->hide();
    setFocus();
}

// The timer fires at the next frame's due time or a little after; after a
// stall it runs the frames still due.
void TZumbrelForm::LoopTimer()
{
    if (FPaused)
        return;
    const int due = FPacer.FramesDue(Clock());
    if (due > 0)
        emit FramesDue();
    // The game may stop its frames in the middle of a catch-up.
    FFrameChanges.emplace();
    for (int frame = 0; frame < due && Game.LoopEnabled; ++frame)
        RunFrame();
    ShowFrameChanges();
    if (Game.LoopEnabled && !FPaused)
        ScheduleNextFrame();
    if (due > 0)
        ReflectGame();
}

void TZumbrelForm::ScheduleNextFrame()
{
    Loop->Start(FPacer.NextDueNs() - Clock());
}

void TZumbrelForm::RunFrame()
{
    if (FKeySource)
        FKeySource(Game.Keyboard, ++FKeyFrame);
    ++FPlayFrame;
    RecordKeys();
    const std::int64_t start = Clock();
    Game.LoopTimer();
    LayerChanged(Ghost, FGhost.StepFrame());
    PresentOutput();
    const std::int64_t end = Clock();
    FFrameStats.Record(end, end - start);
}

// Every operation of the game leaves its drawing and its events in its
// output: the drawing goes onto the Animation picture, the events to the
// listeners. The layers show again only the pixels that changed.
void TZumbrelForm::PresentOutput()
{
    LayerChanged(Animation, FAnimationPainter.Paint(Game.Output, FAnimationPicture));
    LayerChanged(Stage, StageChanges(Game));
    for (const TGameEvent& event : Game.Output.Events()) {
        RecordEvent(event);
        for (TGameEventListener* listener : FListeners)
            listener->GameEventHappened(event);
    }
}

void TZumbrelForm::LayerChanged(TLayerView* layer, const QRegion& region)
{
    if (FFrameChanges)
        *FFrameChanges += layer->ChangedArea(region).translated(layer->pos());
    else
        layer->PictureChanged(region);
}

// The frames' changes are painted at once, all in one pass: a paint left to
// the event loop would have it wake once more a frame to make it. The
// Animation layer paints the layers beneath it too, so it paints them all.
void TZumbrelForm::ShowFrameChanges()
{
    const QRegion changes = std::exchange(FFrameChanges, std::nullopt).value_or(QRegion());
    if (!changes.isEmpty())
        Animation->repaint(changes.translated(-Animation->pos()));
}

void TZumbrelForm::AddGameEventListener(TGameEventListener* listener)
{
    FListeners.push_back(listener);
}

void TZumbrelForm::RemoveGameEventListener(TGameEventListener* listener)
{
    std::erase(FListeners, listener);
}

// The keys a source left held are not the player's: they are let go with
// it, so the next game does not start walking by itself.
void TZumbrelForm::EndKeySource()
{
    if (!FKeySource)
        return;
    FKeySource = nullptr;
    Game.Keyboard.Clear();
}

void TZumbrelForm::Timer1Timer()
{
    Game.Timer1Timer();
    PresentOutput();
    ReflectGame();
}

void TZumbrelForm::Timer2Timer()
{
    Game.Timer2Timer();
    PresentOutput();
    ReflectGame();
}

void TZumbrelForm::RestartLevelTimer()
{
    Game.RestartLevelTimer();
    PresentOutput();
    ReflectGame();
}

void TZumbrelForm::WinTimer()
{
    Game.WinTimer();
    PresentOutput();
    ReflectGame();
}

// After every call into the game: its timer flags, jolt and pictures are
// carried over to the window.
void TZumbrelForm::ReflectGame()
{
    SyncTimers();
    for (TLayerView* layer : {Stage, Ghost, Animation})
        layer->SetRotation(Game.RotationAngle);
    ShowFrameTimes();
    ShowPlayTimer();
}

// Only over a running game, and only while F3 has switched it on.
void TZumbrelForm::ShowFrameTimes()
{
    const bool shown = FFrameTimesWanted && Stage->isVisible();
    FrameTimeOverlay->setVisible(shown);
    if (shown)
        FrameTimeOverlay->Show(FFrameStats, Clock());
}

// A pause holds every timer of the game but the one that undoes a jolt.
void TZumbrelForm::SyncTimers()
{
    const bool running = !FPaused;
    if (!(running && Game.LoopEnabled)) {
        Loop->Stop();
    } else if (!Loop->IsActive()) {
        FPacer.Start(Clock());
        ScheduleNextFrame();
    }
    KeepRunning(Timer1, running && Game.Timer1Enabled);
    KeepRunning(Timer2, Game.Timer2Enabled);
    KeepRunning(RestartLevel, running && Game.RestartLevelEnabled);
    KeepRunning(Win, running && Game.WinEnabled);
}

void TZumbrelForm::ShowLevelSelect()
{
    EndKeySource();
    if (std::exchange(FRecordedLevel, 0) > 0)
        SaveStats();
    LeavePlay();
    Stage->hide();
    Animation->hide();
    FEditor->Screen()->hide();
    ShowProgressOnTiles();
    Levels->show();
    ShowFrameTimes();
    ShowPendingProgressError();
}

// A win's save failing is told once the grid is back, not over the
// celebration; the win stays pending and is saved again later.
void TZumbrelForm::ShowPendingProgressError()
{
    if (FProgressError.isEmpty())
        return;
    ShowError(std::exchange(FProgressError, QString()));
}

void TZumbrelForm::ShowEditor()
{
    // The game ends as any game of a picture does, but a lone level was never
    // in the editor, so its player goes back to the grid.
    if (std::exchange(FLoneLevel, false)) {
        ShowLevelSelect();
        return;
    }
    EndKeySource();
    LeavePlay();
    Animation->hide();
    FEditor->Screen()->show();
    Stage->hide();
    ShowFrameTimes();
}

// What shows only over a game goes with it.
void TZumbrelForm::LeavePlay()
{
    FPaused = false;
    PauseCard->hide();
    TitleCard->hide();
    PlayTimer->hide();
    Ghost->hide();
    FGhost.Stop();
    SetCaption({});
}

void TZumbrelForm::MarkLevelFinished(const QString& levelName, int levelNumber)
{
    if (FRecordedLevel == levelNumber)
        Stats.RecordWin(levelNumber, FCrownFrame, PlayedRun());
    for (TPictureView* tile : LevelTiles)
        if (tile->objectName() == levelName)
            tile->SetPicture(FinishedTilePicture());
    FProgressError = Progress.MarkLevelFinished(levelNumber);
}

void TZumbrelForm::closeEvent(QCloseEvent* event)
{
    FormClose(event);
}

// A save that fails is reported with the choice to try again, to quit all
// the same (a read-only or full disk would otherwise trap the user), or to
// stay.
void TZumbrelForm::FormClose(QCloseEvent* event)
{
    if (!FEditor->CloseRequested()) {
        event->ignore();
        return;
    }
    Stats.Save(StatsPath());
    for (QString error = Progress.Save(); !error.isEmpty(); error = Progress.Save()) {
        const TFailedSaveAnswer answer = AskAfterFailedSave(error);
        if (answer == TFailedSaveAnswer::Quit)
            break;
        if (answer == TFailedSaveAnswer::Stay) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

// Games of the editor come back to it, whatever was played before.
void TZumbrelForm::PlayDesign(const QImage& picture, const TKeyScript& way, const QString& title)
{
    Game.CurrentLevelName.clear();
    PictureTitle = title;
    StartGame(picture, way.FrameCount() > 0 ? PlayedBy(way) : nullptr);
}

void TZumbrelForm::PlayLevelFile(const QImage& picture, const QString& title)
{
    PlayLoneLevel(picture, title);
}

void TZumbrelForm::EnterEditor()
{
    CreateLevelLinkClick();
}

void TZumbrelForm::LeaveEditor()
{
    BackLinkClick();
}

void TZumbrelForm::ReportError(const QString& message)
{
    ShowError(message);
}

void TZumbrelForm::SetCaption(const QString& text)
{
    setWindowTitle(text.isEmpty() ? ProgramCaption : ProgramCaption + CaptionSeparator + text);
}

bool TZumbrelForm::ShiftPressed() const
{
    return Game.Keyboard.Down(VkShift);
}

QString TZumbrelForm::DataFolder() const
{
    return QFileInfo(Progress.File().Path()).absolutePath();
}

// Shift is the editor's and never remapped; the rest is the player's choice.
int TZumbrelForm::VirtualKeyOf(int qtKey) const
{
    if (qtKey == Qt::Key_Shift)
        return VkShift;
    const std::optional<TAction> action = Controls.ActionOf(qtKey);
    return action ? ActionRow(*action).VirtualKey : 0;
}

// The keys of the window around the game rather than of the game: true when
// the key was one.
bool TZumbrelForm::PlayKeyPressed(int qtKey)
{
    if (ControlsList->isVisible()) {
        CreditTimerTimer();
        return true;
    }
    if (qtKey == Qt::Key_F1 && !GameShown()) {
        ShowCredits();
        return true;
    }
    if (qtKey == Qt::Key_F3) {
        FFrameTimesWanted = !FFrameTimesWanted;
        ShowFrameTimes();
        return true;
    }
    if (qtKey == Qt::Key_G) {
        ToggleGhost();
        return true;
    }
    if (qtKey == Qt::Key_T) {
        FTimerWanted = !FTimerWanted;
        ShowPlayTimer();
        return true;
    }
    const std::optional<TAction> action = Controls.ActionOf(qtKey);
    if (action == TAction::Pause && GameShown()) {
        TogglePause();
        return true;
    }
    if (action == TAction::Restart && GameShown()) {
        RestartGame();
        return true;
    }
    return false;
}

// The game reads keys as held states; the repeats a held key generates
// would only make it flicker.
void TZumbrelForm::keyPressEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat() && PlayKeyPressed(event->key()))
        return;
    const int virtualKey = VirtualKeyOf(event->key());
    if (virtualKey == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        KeyFeed.Hold(virtualKey, event->key());
}

void TZumbrelForm::keyReleaseEvent(QKeyEvent* event)
{
    const int virtualKey = VirtualKeyOf(event->key());
    if (virtualKey == 0) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        KeyFeed.LetGo(virtualKey, event->key());
}

// Keys released while another window has the focus never reach this one;
// forgetting them all keeps the Zumbrel from walking on by itself.
void TZumbrelForm::focusOutEvent(QFocusEvent* event)
{
    // Focus taken by one of the window's own controls (a click on the
    // editor's canvas) leaves the keys coming here: Shift held then is
    // still held. Only keys let go outside the window go unseen.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        KeyFeed.LetGoAll();
    QWidget::focusOutEvent(event);
}

void TZumbrelForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        KeyFeed.LetGoAll();
        Pause();
    }
    QWidget::changeEvent(event);
}
