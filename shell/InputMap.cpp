/*
 * Keeps the table of actions and a key map with two slots per action. No key may sit in two slots,
 * and keys the window keeps for itself are refused. Bind and Load both enforce this through
 * Reserved and ActionOf. Save writes each action as a list of portable key names under the
 * controls group. Load reads that list back and falls back to the defaults only where an action
 * has no entry at all.
 */
#include "InputMap.h"

#include "Keyboard.h"

#include <QKeySequence>
#include <QSettings>
#include <QStringList>

namespace {

using enum TAction;

// In TAction order, so ActionRow can index by the enum's value.
constexpr std::array<TActionRow, ActionCount> Rows{{
    {WalkLeft, "Walk left", "walkLeft", VkLeft},
    {WalkRight, "Walk right", "walkRight", VkRight},
    {Jump, "Jump", "jump", VkSpace},
    {Leave, "Leave", "leave", VkEscape},
    {Pause, "Pause", "pause", 0},
    {Restart, "Restart", "restart", 0},
}};

// Row by row in the order of Rows; a 0 leaves that slot empty.
constexpr std::array<TInputMap::TKeys, ActionCount> DefaultKeys{{
    {Qt::Key_Left, Qt::Key_A},
    {Qt::Key_Right, Qt::Key_D},
    {Qt::Key_Space, Qt::Key_W},
    {Qt::Key_Escape, 0},
    {Qt::Key_P, 0},
    {Qt::Key_R, 0},
}};

const QString SettingsGroup = QStringLiteral("controls/");

// A name counts only when it parses to exactly one key combination, and only its key is kept,
// without modifiers; an empty or unreadable name gives 0, no key.
int KeyOfName(const QString& name)
{
    if (name.isEmpty())
        return 0;
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    return sequence.count() == 1 ? sequence[0].key() : 0;
}

}  // namespace

const std::array<TActionRow, ActionCount>& ActionTable()
{
    return Rows;
}

const TActionRow& ActionRow(TAction action)
{
    return Rows[std::size_t(action)];
}

TInputMap::TInputMap() : FKeys(DefaultKeys) {}

// Key 0 is answered with no action, so empty slots never match each other.
std::optional<TAction> TInputMap::ActionOf(int key) const
{
    if (key == 0)
        return std::nullopt;
    for (std::size_t action = 0; action < FKeys.size(); ++action)
        for (int bound : FKeys[action])
            if (bound == key)
                return TAction(action);
    return std::nullopt;
}

QString TInputMap::Bind(TAction action, int slot, int key)
{
    if (Reserved(key))
        return QStringLiteral("%1 is kept for the window itself.").arg(KeyName(key));
    // Binding a slot to the key it already holds is let through; without this the slot's own key
    // would be refused as taken.
    const bool alreadyThere = Keys(action)[slot] == key;
    if (const std::optional<TAction> holder = ActionOf(key); holder && !alreadyThere)
        return QStringLiteral("%1 is already used for %2.").arg(KeyName(key), QLatin1String(ActionRow(*holder).Title));
    FKeys[std::size_t(action)][slot] = key;
    return {};
}

void TInputMap::Clear(TAction action, int slot)
{
    FKeys[std::size_t(action)][slot] = 0;
}

// 0 is reserved too, so Bind never stores "no key"; only Clear empties a slot.
bool TInputMap::Reserved(int key)
{
    switch (key) {
    case Qt::Key_M:
    case Qt::Key_T:
    case Qt::Key_G:
    case Qt::Key_F1:
    case Qt::Key_F3:
    case Qt::Key_F11:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_unknown:
        return true;
    default: return key == 0;
    }
}

QString TInputMap::KeyName(int key)
{
    // NativeText is for showing to the player; Save uses PortableText, so stored names do not
    // depend on the platform's language.
    return key == 0 ? QString() : QKeySequence(key).toString(QKeySequence::NativeText);
}

TInputMap TInputMap::Load(const QSettings& settings)
{
    TInputMap map;
    // Emptied first so that ActionOf only sees keys loaded so far: if a stored walkLeft holds D, a
    // default D on WalkRight must not block it.
    map.FKeys = {};
    for (const TActionRow& row : Rows) {
        const QVariant stored = settings.value(SettingsGroup + QLatin1String(row.SettingsKey));
        const TKeys defaults = DefaultKeys[std::size_t(row.Action)];
        const QStringList names = stored.toStringList();
        for (int slot = 0; slot < KeysPerAction; ++slot) {
            // With the entry present, slots past its list are empty: a stored ["Left"] gives Left
            // and no second key. With no entry, the defaults are used.
            const int key = stored.isValid() ? (slot < names.size() ? KeyOfName(names[slot]) : 0) : defaults[slot];
            // A key taken by an earlier row in Rows is dropped, so the earlier action keeps it.
            if (!Reserved(key) && !map.ActionOf(key))
                map.FKeys[std::size_t(row.Action)][slot] = key;
        }
    }
    return map;
}

void TInputMap::Save(QSettings& settings) const
{
    for (const TActionRow& row : Rows) {
        // Always one name a slot, empty for none, so that a cleared action
        // is not taken for a missing one.
        QStringList names;
        for (int key : Keys(row.Action))
            names << (key == 0 ? QString() : QKeySequence(key).toString(QKeySequence::PortableText));
        settings.setValue(SettingsGroup + QLatin1String(row.SettingsKey), names);
    }
    settings.sync();
}
