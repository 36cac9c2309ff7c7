#pragma once

#include <QObject>

class QSocketNotifier;

namespace velmar {

// SIGINT, SIGTERM and SIGHUP end an action cleanly instead of the program: the handler
// only notes the signal and writes a byte to a pipe, which the event loop reads like any
// other event, so an exchange in progress is finished first, the port (and its lock) is
// closed and what was done is told. A second signal of the same kind ends the program at
// once, for a question to a silent line that would otherwise wait out its time-outs.
// A signal that comes before the event loop runs is kept, so the caller can test
// requested() before starting it.
class StopSignals : public QObject {
    Q_OBJECT
public:
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;

    // False when the signals could not be caught; the caller must not rely on them then.
    bool installed() const { return notifier_ != nullptr; }
    bool requested() const;

private:
    QSocketNotifier* notifier_ = nullptr;
};

// Whether a stop signal came since StopSignals were installed: a long run of exchanges
// asks it between two of them.
bool StopSignalCaught();

} // namespace velmar
