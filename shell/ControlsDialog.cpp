/*
 * Builds one grid row per action, each with KeysPerAction key buttons, and edits its own copy of
 * the input map. A click starts a capture of that action and slot. The next key press reaches
 * TakeKey through keyPressEvent, which binds, clears or refuses it. ShowKeys rewrites every button
 * from the copy after each change, and the caller reads the result through Map().
 */
#include "ControlsDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

const QString Waiting = QStringLiteral("Press a key…");
const QString Hint = QStringLiteral("Click a key to change it.");

}  // namespace

TControlsDialog::TControlsDialog(const TInputMap& map, QWidget* parent)
    : QDialog(parent), Message(new QLabel(Hint, this)), Defaults(new QPushButton(QStringLiteral("Defaults"), this)),
      FMap(map)
{
    setWindowTitle(QStringLiteral("Controls"));
    // The dialog itself takes every key, so that Space or Enter bind
    // rather than press a button.
    setFocusPolicy(Qt::StrongFocus);
    auto* grid = new QGridLayout(this);
    for (const TActionRow& row : ActionTable()) {
        // The action's number is its grid row, so Message and the button box go on rows
        // ActionCount and ActionCount + 1, below the last action.
        const int line = int(row.Action);
        grid->addWidget(new QLabel(QLatin1String(row.Title), this), line, 0);
        for (int slot = 0; slot < TInputMap::KeysPerAction; ++slot) {
            auto* button = new QPushButton(this);
            // No key button ever takes focus, so keystrokes keep going to the dialog's
            // keyPressEvent.
            button->setFocusPolicy(Qt::NoFocus);
            button->setMinimumWidth(110);
            connect(button, &QPushButton::clicked, this, [this, action = row.Action, slot] { StartCapture(action, slot); });
            grid->addWidget(button, line, 1 + slot);
            FButtons[std::size_t(row.Action)][slot] = button;
        }
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    for (QAbstractButton* button : buttons->buttons())
        button->setFocusPolicy(Qt::NoFocus);
    Defaults->setFocusPolicy(Qt::NoFocus);
    buttons->addButton(Defaults, QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Defaults, &QPushButton::clicked, this, [this] {
        // Only the copy is reset, and any capture in progress is dropped.
        FMap = TInputMap();
        FCapture.reset();
        ShowKeys();
    });
    grid->addWidget(Message, ActionCount, 0, 1, 3);
    grid->addWidget(buttons, ActionCount + 1, 0, 1, 3);
    ShowKeys();
    setFocus();
}

void TControlsDialog::StartCapture(TAction action, int slot)
{
    FCapture = std::pair{action, slot};
    ShowKeys();
    Message->setText(QStringLiteral("%1: press a key, or Backspace for none.").arg(QLatin1String(ActionRow(action).Title)));
    setFocus();
}

void TControlsDialog::keyPressEvent(QKeyEvent* event)
{
    // With no capture, keys go to QDialog as usual, so Escape still cancels. Auto-repeats of a
    // held key are passed on rather than taken as the captured key.
    if (!FCapture || event->isAutoRepeat()) {
        QDialog::keyPressEvent(event);
        return;
    }
    TakeKey(event->key());
    event->accept();
}

void TControlsDialog::TakeKey(int key)
{
    const auto [action, slot] = *FCapture;
    // Backspace is never offered to Bind, so it can only empty a slot.
    if (key == Qt::Key_Backspace) {
        FMap.Clear(action, slot);
        Message->setText(Hint);
    } else if (const QString refusal = FMap.Bind(action, slot, key); !refusal.isEmpty()) {
        Message->setText(refusal);
        return;  // still waiting for an acceptable key
    } else {
        Message->setText(Hint);
    }
    FCapture.reset();
    ShowKeys();
}

void TControlsDialog::ShowKeys()
{
    for (const TActionRow& row : ActionTable())
        for (int slot = 0; slot < TInputMap::KeysPerAction; ++slot) {
            // The optional compares unequal to every pair when no capture runs, so at most one
            // button shows Waiting.
            const bool waiting = FCapture == std::pair{row.Action, slot};
            const QString name = TInputMap::KeyName(FMap.Keys(row.Action)[slot]);
            // A slot whose key has no name shows a dash.
            KeyButton(row.Action, slot)->setText(waiting ? Waiting : name.isEmpty() ? QStringLiteral("—") : name);
        }
}
