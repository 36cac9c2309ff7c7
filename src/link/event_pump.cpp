#include "link/event_pump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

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
    if (event->type() == QEvent::Close && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) {
            if (!heldCloses_.contains(widget))
                heldCloses_.append(widget);
            event->ignore();
            return true;
        }
    }
    return false;
}

void EventPump::releaseHeldCloses()
{
    const auto held = std::exchange(heldCloses_, {});
    for (const QPointer<QWidget>& widget : held) {
        if (widget)
            widget->close();
    }
}

} // namespace velmar
