#include "GridCursor.h"

#include "LayerView.h"
#include "PictureView.h"
#include "ProgressText.h"
#include "Rectangle.h"
#include "ZumbrelMainUnit.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace {

constexpr int FrameMargin = 4;
constexpr int FrameWidth = 4;
constexpr QColor FrameColour(20, 30, 120);

std::optional<TPadStep> StepOfKey(int key)
{
    switch (key) {
    case Qt::Key_Left: return TPadStep::Left;
    case Qt::Key_Right: return TPadStep::Right;
    case Qt::Key_Up: return TPadStep::Up;
    case Qt::Key_Down: return TPadStep::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return TPadStep::Confirm;
    default: return std::nullopt;
    }
}

}  // namespace

TGridCursor::TGridCursor(TZumbrelForm& form, TGamepadSource& pads)
    : QObject(&form), Frame(new TRectangle(QRect(), Qt::NoBrush, QPen(FrameColour, FrameWidth), form.Control(QStringLiteral("Levels")))), FForm(form)
{
    Frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    Frame->hide();
    connect(&pads, &TGamepadSource::Stepped, this, &TGridCursor::Step);
    form.installEventFilter(this);
    form.AddGameEventListener(this);
}

TGridCursor::~TGridCursor()
{
    FForm.RemoveGameEventListener(this);
}

// Only the grid itself listens: not under a game, the editor or a dialog.
bool TGridCursor::GridInFront() const
{
    return FForm.Control(QStringLiteral("Levels"))->isVisible() && !FForm.Control(QStringLiteral("Stage"))->isVisible()
           && !QApplication::activeModalWidget();
}

void TGridCursor::Step(TPadStep step)
{
    if (!GridInFront())
        return;
    const int last = BuiltInLevelCount - 1;
    switch (step) {
    case TPadStep::Left: FSelected = std::max(FSelected - 1, 0); break;
    case TPadStep::Right: FSelected = std::min(FSelected + 1, last); break;
    case TPadStep::Up: FSelected = std::max(FSelected - TilesPerRow, FSelected % TilesPerRow); break;
    case TPadStep::Down: FSelected = FSelected + TilesPerRow <= last ? FSelected + TilesPerRow : FSelected; break;
    case TPadStep::Confirm:
        Frame->hide();
        FForm.LevelClick(Tile());
        return;
    }
    ShowFrame();
}

// The arrows go on to the game's keys as well, as a pad's d-pad does:
// only Enter is the grid's alone.
bool TGridCursor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &FForm || event->type() != QEvent::KeyPress || !GridInFront())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<TPadStep> step = StepOfKey(key->key());
    if (!step || key->modifiers() & ~Qt::KeypadModifier)
        return false;
    // A held arrow keeps stepping; a held Enter opens one level only.
    if (key->isAutoRepeat() && step == TPadStep::Confirm)
        return true;
    Step(*step);
    return step == TPadStep::Confirm;
}

// The celebration's end comes once the grid is back.
void TGridCursor::GameEventHappened(const TGameEvent& event)
{
    if (event.Kind == TGameEventKind::Won && !FForm.Game.CurrentLevelName.isEmpty() && GridInFront())
        SelectNextUnfinished(LevelNumberOf(FForm.Game.CurrentLevelName) - 1);
}

// The first unfinished level after the one won, going round to the first;
// when all are finished, the one won stays framed.
void TGridCursor::SelectNextUnfinished(int wonIndex)
{
    FSelected = wonIndex;
    for (int step = 1; step < BuiltInLevelCount; ++step) {
        const int index = (wonIndex + step) % BuiltInLevelCount;
        if (!IsLevelFinished(FForm.Progress.ProgressText(), index + 1)) {
            FSelected = index;
            break;
        }
    }
    ShowFrame();
}

void TGridCursor::ShowFrame()
{
    Frame->setGeometry(Tile()->geometry().adjusted(-FrameMargin, -FrameMargin, FrameMargin, FrameMargin));
    Frame->show();
    Frame->raise();
}

TPictureView* TGridCursor::Tile() const
{
    return FForm.Control<TPictureView>(QStringLiteral("Level%1").arg(FSelected + 1));
}
