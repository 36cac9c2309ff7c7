#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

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
    // Carries out the close requests that arrived while busy.
    void releaseHeldCloses();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pumping_ = false;
    QList<QPointer<QWidget>> heldCloses_;
};

} // namespace velmar
