#pragma once

#include <QKeyCombination>
#include <QString>

#include <functional>
#include <initializer_list>
#include <span>

class QWidget;

namespace velmar {

// The actions that have a key of their own: those the windows' tab order cannot reach
// (a double-click, a Shift+click, a button in another window) and the tool's own
// buttons, so that a keyboard reaches them without a caption changing.
enum class KeyAction { Status, ClassicStatus, MessageLog, Traffic, Backup, Restore, EditBackup };

struct KeyShortcut {
    KeyAction action;
    QKeyCombination key;
    const char* what; // what the key does, as the tool tips, the README and the manual page say it
    // False for a key held for an action still to come: no other action may take it,
    // and nothing installs or lists it until its control exists.
    bool inUse;
};

// Every key of the tool, one row per action; the windows install their keys from it,
// the tool tips and screen readers name them from it, and a test holds the README's
// and the manual page's lists of keys to it.
std::span<const KeyShortcut> KeyShortcuts();
const KeyShortcut& ShortcutOf(KeyAction action);
// The key as the user reads it: "F5", "Shift+F5", "Ctrl+L".
QString KeyText(KeyAction action);

// Makes the key of `action` call `run` while `window` is the active window, also when
// a text box of it has the focus.
void InstallShortcut(QWidget* window, KeyAction action, std::function<void()> run);

// Adds a line "KEY: what it does" for each action to `control`'s tool tip, below the
// text it has, and gives a screen reader the same as the control's description.
void ShowShortcutsOn(QWidget* control, std::initializer_list<KeyAction> actions);

} // namespace velmar
