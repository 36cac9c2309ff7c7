#include "link/event_pump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace velmar {

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

void EventPump::pump()
{
    if (pumping_)
        return;
    pumping_ = true;
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::instance()->removeEventFilter(this);
    pumping_ = false;
}

bool EventPump::eventFilter(QObject* watched, QEvent* event)
{
    if (isUserInput(event->type()))
        return true;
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
