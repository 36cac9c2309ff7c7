#pragma once

#include <QObject>

class QSocketNotifier;

namespace velmar {

// SIGINT and SIGTERM end the event loop cleanly instead of the program: the handler
// only writes a byte to a pipe, which the event loop reads like any other event, so an
// exchange in progress is finished first. A signal that comes before the loop runs is
// kept, so the caller can test requested() before starting it.
class StopSignals : public QObject {
    Q_OBJECT
public:
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;

    // False when the signals could not be caught; the caller must not rely on them then.
    bool installed() const { return notifier_ != nullptr; }
    bool requested() const { return requested_; }

private:
    QSocketNotifier* notifier_ = nullptr;
    bool requested_ = false;
};

} // namespace velmar
