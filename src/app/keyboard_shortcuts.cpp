/*
 * Keeps every key of the tool in one table and serves everything else from it. ShortcutOf finds an
 * action's row, KeyText renders its key for the user, InstallShortcut binds it to a window, and
 * ShowShortcutsOn lists keys in a control's tool tip and accessible description. The table only
 * marks its texts for translation; they are translated when read.
 */
#include "app/keyboard_shortcuts.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <array>

namespace velmar {

namespace {

// Each KeyAction value has exactly one row, which ShortcutOf relies on when it dereferences its
// search result.
constexpr std::array kShortcuts{
    KeyShortcut{KeyAction::Status, Qt::Key_F5, QT_TRANSLATE_NOOP("KeyShortcuts", "Status"), true},
    KeyShortcut{KeyAction::ClassicStatus, Qt::SHIFT | Qt::Key_F5,
                QT_TRANSLATE_NOOP("KeyShortcuts", "Status, classic view (as a Shift+click)"), true},
    KeyShortcut{KeyAction::MessageLog, Qt::CTRL | Qt::Key_L,
                QT_TRANSLATE_NOOP("KeyShortcuts", "Message log and test panel (as a double-click on CommPort)"), true},
    KeyShortcut{KeyAction::Traffic, Qt::CTRL | Qt::Key_T, QT_TRANSLATE_NOOP("KeyShortcuts", "Traffic window"), true},
    KeyShortcut{KeyAction::Backup, Qt::CTRL | Qt::Key_B, QT_TRANSLATE_NOOP("KeyShortcuts", "Backup…"), true},
    KeyShortcut{KeyAction::Restore, Qt::CTRL | Qt::Key_R, QT_TRANSLATE_NOOP("KeyShortcuts", "Restore…"), true},
    // Not Ctrl+E: a text box on a Linux desktop takes that for the end of its line, so
    // the key would not reach the window from a box.
    KeyShortcut{KeyAction::EditBackup, Qt::CTRL | Qt::SHIFT | Qt::Key_B,
                QT_TRANSLATE_NOOP("KeyShortcuts", "Edit Backup…"), true},
};

QString whatItDoes(const KeyShortcut& shortcut)
{
    // The table holds the untranslated text; it is looked up here in the "KeyShortcuts" context,
    // where QT_TRANSLATE_NOOP marked it.
    return QCoreApplication::translate("KeyShortcuts", shortcut.what);
}

} // namespace

std::span<const KeyShortcut> KeyShortcuts()
{
    return kShortcuts;
}

const KeyShortcut& ShortcutOf(KeyAction action)
{
    return *std::find_if(kShortcuts.begin(), kShortcuts.end(),
                         [action](const KeyShortcut& shortcut) { return shortcut.action == action; });
}

QString KeyText(KeyAction action)
{
    // NativeText gives the platform's own spelling of the keys, so on some desktops it differs
    // from "Ctrl+L".
    return QKeySequence(ShortcutOf(action).key).toString(QKeySequence::NativeText);
}

void InstallShortcut(QWidget* window, KeyAction action, std::function<void()> run)
{
    auto* shortcut = new QShortcut(QKeySequence(ShortcutOf(action).key), window);
    // WindowShortcut makes the key fire while the window is active, whichever of its widgets has
    // the focus; the shortcut is a child of the window.
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, std::move(run));
}

void ShowShortcutsOn(QWidget* control, std::initializer_list<KeyAction> actions)
{
    QStringList lines;
    for (KeyAction action : actions)
        lines << QStringLiteral("%1: %2").arg(KeyText(action), whatItDoes(ShortcutOf(action)));
    const QString keys = lines.join(QLatin1Char('\n'));
    const QString tip = control->toolTip();
    // The key lines go below an existing tip: a tip "Back up" becomes "Back up\nCtrl+B: Backup…".
    // A second call appends the lines again.
    control->setToolTip(tip.isEmpty() ? keys : tip + QLatin1Char('\n') + keys);
    control->setAccessibleDescription(control->toolTip());
}

} // namespace velmar
