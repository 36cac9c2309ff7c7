#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

namespace velmar {

// While an exchange waits for its reply the windows must still repaint, yet nothing
// the user does may start another exchange or close a window. The pump processes
// pending events with user input left in the queue: keystrokes and clicks that arrive
// meanwhile are handled in order once the tool is back in its event loop, so nothing
// typed is lost. Close requests are held back and carried out once the tool is idle.
class EventPump : public QObject {
    Q_OBJECT
public:
    void pump();
    // Says which objects are windows, whose close requests are held back: the link
    // knows no widgets, so the face that shows windows tells it. Without it nothing is
    // held, as on the command line, which has no windows.
    void setWindowTest(std::function<bool(const QObject&)> isWindow) { isWindow_ = std::move(isWindow); }
    // Carries out the close requests that arrived while busy.
    void releaseHeldCloses();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pumping_ = false;
    std::function<bool(const QObject&)> isWindow_;
    QList<QPointer<QObject>> heldCloses_;
};

} // namespace velmar
