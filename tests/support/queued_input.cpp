/*
 * Posts key and mouse events through QWindowSystemInterface with asynchronous delivery. They then
 * wait in the window system queue until an event loop processes them, as input from a real display
 * does.
 */
#include "queued_input.h"

#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace queued_input {

namespace {

using Async = QWindowSystemInterface::AsynchronousDelivery;

QWindow* windowOf(QWidget* widget)
{
    QWindow* window = widget->window()->windowHandle();
    // windowHandle() is null until the top-level window has been created, and events can only be
    // posted to a QWindow.
    Q_ASSERT_X(window, "queued_input", "the widget's window must be shown");
    return window;
}

} // namespace

void typeText(QWidget* window, const QString& text)
{
    QWindow* handle = windowOf(window);
    for (const QChar character : text) {
        // Qt key codes for letters equal their upper-case Unicode values, so 'a' becomes Qt::Key_A
        // while the text stays "a".
        const int key = character.toUpper().unicode();
        QWindowSystemInterface::handleKeyEvent<Async>(handle, QEvent::KeyPress, key, Qt::NoModifier, character);
        QWindowSystemInterface::handleKeyEvent<Async>(handle, QEvent::KeyRelease, key, Qt::NoModifier, character);
    }
}

void click(QWidget* target)
{
    QWindow* handle = windowOf(target);
    // Positions are the target's center, mapped into the top-level window the event is addressed
    // to and onto the screen.
    const QPointF local = target->mapTo(target->window(), target->rect().center());
    const QPointF global = target->mapToGlobal(target->rect().center());
    QWindowSystemInterface::handleMouseEvent<Async>(handle, local, global, Qt::LeftButton, Qt::LeftButton,
                                                    QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Async>(handle, local, global, Qt::NoButton, Qt::LeftButton,
                                                    QEvent::MouseButtonRelease);
}

} // namespace queued_input
