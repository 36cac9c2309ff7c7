#pragma once

#include <QString>

class QWidget;

// Keystrokes and clicks put into the window system's queue, the way a real display
// delivers them, instead of being sent straight to a widget as QTest does. Only
// input that travels this way can arrive while an exchange waits, so only this shows
// whether the wait keeps it or loses it.
namespace queued_input {

// Each character of `text` as a key press and release to the window that has focus.
void typeText(QWidget* window, const QString& text);
// A left click in the middle of `target`.
void click(QWidget* target);

} // namespace queued_input
