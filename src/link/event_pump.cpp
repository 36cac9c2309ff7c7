#include "link/event_pump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

namespace velmar {

void EventPump::pump()
{
    if (pumping_)
        return;
    pumping_ = true;
    // The filter only holds close requests: user input never reaches it, because
    // ExcludeUserInputEvents keeps it queued in the window system until the next
    // unrestricted pass of the event loop.
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::instance()->removeEventFilter(this);
    pumping_ = false;
}

bool EventPump::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && isWindow_ && isWindow_(*watched)) {
        if (!heldCloses_.contains(watched))
            heldCloses_.append(watched);
        event->ignore();
        return true;
    }
    return false;
}

void EventPump::releaseHeldCloses()
{
    const auto held = std::exchange(heldCloses_, {});
    // close() is a slot of every window, so it is called by name.
    for (const QPointer<QObject>& window : held) {
        if (window)
            QMetaObject::invokeMethod(window, "close");
    }
}

} // namespace velmar
