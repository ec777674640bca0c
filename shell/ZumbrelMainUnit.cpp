#include "ZumbrelMainUnit.h"

#include "DesignCanvas.h"
#include "FramePainter.h"
#include "FrameTimeOverlay.h"
#include "LayerView.h"
#include "LevelTiles.h"
#include "LinkLabel.h"
#include "PictureCodec.h"
#include "PictureView.h"
#include "PlayArea.h"
#include "ProgramCaption.h"
#include "ProgressText.h"
#include "Rectangle.h"

#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <utility>


namespace {

const QString IconPicture = QStringLiteral(":/art/Icon.png");
const QString LogoPicture = QStringLiteral(":/art/ZumbrelLogo.png");
const QString CreditPicture = QStringLiteral(":/art/CreditImage.png");

// The level grid inside Levels: 10 tiles a row, 5 pixels apart.
constexpr int TilesPerRow = 10;
constexpr int TileSize = 45;
constexpr int TileStep = 50;
constexpr int TileLeft = 77;
constexpr int TileTop = 130;

// The sticker preview is drawn faded, as a disabled control.
constexpr qreal ActorCursorOpacity = 0.8;

constexpr int CreditTimeMs = 1700;
// The game's frame rate is kept by the frame pacer; the loop timer only has
// to tick well within one frame period (15.625 ms).
constexpr int LoopTickMs = 4;
constexpr int FrameWatchMs = 500;
constexpr int JoltUndoMs = 1;
constexpr int RestartDelayMs = 300;
constexpr int WinStepMs = 50;

QImage ArtPicture(const QString& path)
{
    // Art that is not built in yet simply shows nothing.
    return QImage(path);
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
    : QWidget(parent), Progress(progressFile, progressText)
{
    FElapsed.start();
    Clock = [this] { return FElapsed.nsecsElapsed(); };
    ShowError = [this](const QString& message) { QMessageBox::critical(this, ProgramCaption, message); };
    AskToReset = [this] { return AskResetQuestion(this); };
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
    Animation = new TLayerView(levelRect, [this] { return FAnimationPicture; }, this);
    FAnimationPicture = QImage(PlayAreaWidth, PlayAreaHeight, QImage::Format_ARGB32_Premultiplied);
    FAnimationPicture.fill(Transparent);
    Stage->hide();
    Animation->hide();
    FrameTimeOverlay = new TFrameTimeOverlay(this);
}

void TZumbrelForm::CreateLevelSelect()
{
    Levels = new TRectangle(QRect(24, 24, 650, 450), Qt::white, QPen(Qt::white), this);
    OpenLevelLink = new TLinkLabel(QStringLiteral("Open Level"), 176, 8, Levels);
    CreateLevelLink = new TLinkLabel(QStringLiteral("Design Level"), 72, 8, Levels);
    ZumbrelLogo = new TPictureView(QRect(72, 40, 505, 89), Levels);
    ZumbrelLogo->SetPicture(ArtPicture(LogoPicture));
    ZumbrelLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
    ResetLink = new TLinkLabel(QStringLiteral("Reset"), 272, 8, Levels);

    connect(CreateLevelLink, &TLinkLabel::clicked, this, &TZumbrelForm::CreateLevelLinkClick);
    connect(ResetLink, &TLinkLabel::clicked, this, &TZumbrelForm::ResetLinkClick);
}

// What is attached to this window without being one of its widgets (the
// editor, its shortcuts, the timers) goes first, while the window is whole:
// tearing the widgets down sends them events (leave, hide) that must reach
// none of these.
TZumbrelForm::~TZumbrelForm()
{
    const QObjectList attached = children();
    for (QObject* child : attached)
        if (!child->isWidgetType())
            delete child;
}

void TZumbrelForm::CreateEditor()
{
    LevelDesign = new TDesignCanvas(QRect(LevelLeft, LevelTop, LevelWidth, LevelHeight), this);
    LevelDesign->hide();

    ActorCursor = new TPictureView(QRect(592, 392, 49, 49), LevelDesign);
    ActorCursor->SetOpacity(ActorCursorOpacity);
    ActorCursor->setAttribute(Qt::WA_TransparentForMouseEvents);
    ActorLink = LevelDesign->AddLink(QStringLiteral("Actors"), 0, -32);
    PlayLink = LevelDesign->AddLink(QStringLiteral("Play"), 56, -32);
    OpenLink = LevelDesign->AddLink(QStringLiteral("Open"), 144, -32);
    SaveLink = LevelDesign->AddLink(QStringLiteral("Save"), 200, -33);
    SaveLink->resize(40, TLinkLabel::Height);
    BackLink = LevelDesign->AddLink(QStringLiteral("Back"), 344, -32);
    Bound = new TRectangle(QRect(0, 0, 649, 449), Qt::NoBrush, QPen(Qt::black, 1, Qt::DashDotLine), LevelDesign);
    Bound->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* panel = new QFrame(LevelDesign);
    panel->setGeometry(0, 0, 225, 433);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    panel->hide();
    ActorsPanel = panel;
    ClearLink = LevelDesign->AddLink(QStringLiteral("Clear"), 96, -32);
    Instructions = LevelDesign->AddLink(QStringLiteral("Instructions"), 248, -32);

    connect(BackLink, &TLinkLabel::clicked, this, &TZumbrelForm::BackLinkClick);
}

void TZumbrelForm::CreateCreditSplash()
{
    CreditImage = new TPictureView(QRect(56, 8, 600, 500), this);
    CreditImage->SetPicture(ArtPicture(CreditPicture));
}

void TZumbrelForm::CreateTimers()
{
    CreditTimer = CreateTimer(CreditTimeMs, &TZumbrelForm::CreditTimerTimer);
    Timer2 = CreateTimer(JoltUndoMs, &TZumbrelForm::Timer2Timer);
    Loop = CreateTimer(LoopTickMs, &TZumbrelForm::LoopTimer);
    Loop->setTimerType(Qt::PreciseTimer);
    Timer1 = CreateTimer(FrameWatchMs, &TZumbrelForm::Timer1Timer);
    RestartLevel = CreateTimer(RestartDelayMs, &TZumbrelForm::RestartLevelTimer);
    Win = CreateTimer(WinStepMs, &TZumbrelForm::WinTimer);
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
    QImage design(LevelWidth, LevelHeight, QImage::Format_ARGB32_Premultiplied);
    design.fill(Qt::transparent);
    LevelDesign->SetPicture(design);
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
    }
}

void TZumbrelForm::CreditTimerTimer()
{
    CreditImage->hide();
    CreditTimer->stop();
}

void TZumbrelForm::CreateLevelLinkClick()
{
    LevelDesign->show();
    Levels->hide();
}

void TZumbrelForm::BackLinkClick()
{
    ShowLevelSelect();
    Game.LoopEnabled = false;
    SyncTimers();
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
    FKeySource = std::move(keys);
    FKeyFrame = 1;
    if (FKeySource)
        FKeySource(Game.Keyboard, FKeyFrame);
    FAnimationPicture = QImage(PlayAreaWidth, PlayAreaHeight, QImage::Format_ARGB32_Premultiplied);
    FAnimationPicture.fill(Transparent);
    Game.StartGame(picture);
    PresentOutput();
    Stage->setGeometry(0, 0, PlayAreaWidth, PlayAreaHeight);
    Animation->setGeometry(0, 0, PlayAreaWidth, PlayAreaHeight);
    // A first frame that already left the game has shown the next screen.
    if (!Game.FrameLeft)
        ShowGame();
    ReflectGame();
}

void TZumbrelForm::PlayLoneLevel(const QImage& picture)
{
    CreditTimerTimer();
    Game.CurrentLevelName.clear();
    FLoneLevel = true;
    StartGame(picture);
}

void TZumbrelForm::ShowGame()
{
    Stage->show();
    Animation->show();
    LevelDesign->hide();
    Levels->hide();
    setFocus();
}

// Most ticks fall between two frames and have nothing to do.
void TZumbrelForm::LoopTimer()
{
    const int due = FPacer.FramesDue(Clock());
    if (due == 0)
        return;
    // The game may stop its frames in the middle of a catch-up.
    for (int frame = 0; frame < due && Game.LoopEnabled; ++frame)
        RunFrame();
    ReflectGame();
}

void TZumbrelForm::RunFrame()
{
    if (FKeySource)
        FKeySource(Game.Keyboard, ++FKeyFrame);
    const std::int64_t start = Clock();
    Game.LoopTimer();
    PresentOutput();
    const std::int64_t end = Clock();
    FFrameStats.Record(end, end - start);
}

// Every operation of the game leaves its drawing and its events in its
// output: the drawing goes onto the Animation picture, the events to the
// listeners.
void TZumbrelForm::PresentOutput()
{
    PaintFrame(Game.Output, FAnimationPicture);
    for (const TGameEvent& event : Game.Output.Events())
        for (TGameEventListener* listener : FListeners)
            listener->GameEventHappened(event);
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
    Stage->SetRotation(Game.RotationAngle);
    Animation->SetRotation(Game.RotationAngle);
    Stage->update();
    Animation->update();
    ShowFrameTimes();
}

// Only over a running game, and only while F3 has switched it on.
void TZumbrelForm::ShowFrameTimes()
{
    const bool shown = FFrameTimesWanted && Stage->isVisible();
    FrameTimeOverlay->setVisible(shown);
    if (shown)
        FrameTimeOverlay->Show(FFrameStats, Clock());
}

void TZumbrelForm::SyncTimers()
{
    if (Game.LoopEnabled && !Loop->isActive())
        FPacer.Start(Clock());
    KeepRunning(Loop, Game.LoopEnabled);
    KeepRunning(Timer1, Game.Timer1Enabled);
    KeepRunning(Timer2, Game.Timer2Enabled);
    KeepRunning(RestartLevel, Game.RestartLevelEnabled);
    KeepRunning(Win, Game.WinEnabled);
}

void TZumbrelForm::ShowLevelSelect()
{
    EndKeySource();
    ActorsPanel->hide();
    Stage->hide();
    Animation->hide();
    LevelDesign->hide();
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
    Animation->hide();
    LevelDesign->show();
    Stage->hide();
    LevelDesign->update();
    ShowFrameTimes();
}

void TZumbrelForm::MarkLevelFinished(const QString& levelName, int levelNumber)
{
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
    if (CloseRequested && !CloseRequested()) {
        event->ignore();
        return;
    }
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

// Shift is the editor's and never remapped; the rest is the player's choice.
int TZumbrelForm::VirtualKeyOf(int qtKey) const
{
    if (qtKey == Qt::Key_Shift)
        return VkShift;
    const std::optional<TAction> action = Controls.ActionOf(qtKey);
    return action ? ActionRow(*action).VirtualKey : 0;
}

// The game reads keys as held states; the repeats a held key generates
// would only make it flicker.
void TZumbrelForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3 && !event->isAutoRepeat()) {
        FFrameTimesWanted = !FFrameTimesWanted;
        ShowFrameTimes();
        return;
    }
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
    KeyFeed.LetGoAll();
    QWidget::focusOutEvent(event);
}

void TZumbrelForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        KeyFeed.LetGoAll();
    QWidget::changeEvent(event);
}
