#include "WindowSounds.h"

#include "LinkLabel.h"
#include "PictureView.h"
#include "SoundDialog.h"
#include "SoundPlayer.h"
#include "ZumbrelMainUnit.h"

#include <QEvent>
#include <QSettings>
#include <QShortcut>

namespace {

constexpr int SoundLinkLeft = 424;
constexpr int LinkTop = 8;

void OnClicks(const QList<TLinkLabel*>& links, QObject* receiver, const std::function<void()>& play)
{
    for (TLinkLabel* link : links)
        QObject::connect(link, &TLinkLabel::clicked, receiver, play);
}

void OnClicks(const QList<TPictureView*>& views, QObject* receiver, const std::function<void()>& play)
{
    for (TPictureView* view : views)
        QObject::connect(view, &TPictureView::clicked, receiver, play);
}

}  // namespace

TWindowSounds::TWindowSounds(TZumbrelForm& form, TSoundPlayer& player, QSettings& settings)
    : QObject(&form), FForm(form), FPlayer(player), FSettings(settings)
{
    AskForSettings = [this](TSoundSettings& chosen) {
        TSoundDialog dialog(chosen, &FForm);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        chosen = dialog.Settings();
        return true;
    };
    SoundLink = new TLinkLabel(QStringLiteral("Sound"), SoundLinkLeft, LinkTop, form.Control(QStringLiteral("Levels")));
    SoundLink->show();
    connect(SoundLink, &TLinkLabel::clicked, this, &TWindowSounds::SoundLinkClick);
    ConnectClicks();
    auto* mute = new QShortcut(QKeySequence(Qt::Key_M), &form);
    connect(mute, &QShortcut::activated, this, &TWindowSounds::ToggleMute);
    form.Control(QStringLiteral("Stage"))->installEventFilter(this);
    form.AddGameEventListener(this);
    connect(&form, &TZumbrelForm::FramesDue, this, &TWindowSounds::FramesDue);
}

TWindowSounds::~TWindowSounds()
{
    FForm.RemoveGameEventListener(this);
}

void TWindowSounds::GameEventHappened(const TGameEvent& event)
{
    FPlayer.Play(SoundOfEvent(event));
}

// A step while the Zumbrel stands on ground and walked this frame; the game
// has no event for steps, so the window looks at it now and then, on the
// frames' own wake-ups.
void TWindowSounds::FramesDue()
{
    if (++FFramesSinceStep < FramesPerStep)
        return;
    FFramesSinceStep = 0;
    const TZumbrel& player = FForm.Game.Player;
    if (FForm.Game.LoopEnabled && player.CanJump && player.WalkPower > 0)
        FPlayer.Play(TSound::Walk);
}

// The grid's links and tiles sit on Levels; every other link belongs to the
// editor, as do the stickers of its actors panel.
void TWindowSounds::ConnectClicks()
{
    auto grid = [this] { FPlayer.Play(TSound::GridClick); };
    auto editor = [this] { FPlayer.Play(TSound::EditorClick); };
    const QWidget* levels = FForm.Control(QStringLiteral("Levels"));
    OnClicks(levels->findChildren<TLinkLabel*>(), this, grid);
    OnClicks(levels->findChildren<TPictureView*>(), this, grid);
    QList<TLinkLabel*> editorLinks = FForm.findChildren<TLinkLabel*>();
    editorLinks.removeIf([levels](TLinkLabel* link) { return levels->isAncestorOf(link); });
    OnClicks(editorLinks, this, editor);
    OnClicks(FForm.Control(QStringLiteral("ActorsPanel"))->findChildren<TPictureView*>(), this, editor);
}

void TWindowSounds::ToggleMute()
{
    TSoundSettings settings = FPlayer.Settings();
    settings.Muted = !settings.Muted;
    ApplySettings(settings);
}

void TWindowSounds::SoundLinkClick()
{
    TSoundSettings settings = FPlayer.Settings();
    if (AskForSettings(settings))
        ApplySettings(settings);
}

void TWindowSounds::ApplySettings(const TSoundSettings& settings)
{
    FPlayer.SetSettings(settings);
    settings.Save(FSettings);
}

// The play area, the only object watched, is shown when a game starts and
// hidden when it ends.
bool TWindowSounds::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        GameShown();
    else if (event->type() == QEvent::Hide)
        GameHidden();
    return QObject::eventFilter(watched, event);
}

// A built-in level plays its world's tune; a level from the editor or a file
// has no world and plays the first world's tune, only if asked for.
void TWindowSounds::GameHidden()
{
    FPlayer.StopMusic();
}

void TWindowSounds::GameShown()
{
    const QString& levelName = FForm.Game.CurrentLevelName;
    if (!levelName.isEmpty())
        FPlayer.PlayMusic(MusicOfWorld(WorldOfLevel(LevelNumberOf(levelName))));
    else if (FPlayer.Settings().MusicInEditor)
        FPlayer.PlayMusic(MusicOfWorld(1));
}
