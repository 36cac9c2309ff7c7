#pragma once

#include <QByteArray>
#include <QString>

// A pseudo-terminal whose far end the test holds; its device (/dev/pts/N) stands in for
// a serial adapter.
class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Empty when no pseudo-terminal could be made.
    QString device() const { return device_; }
    // A byte from the far end, as the system would send it.
    bool send(char byte) const;
    // What was written to the device and has come through to the far end, without waiting.
    QByteArray received() const;
    // Opens the device here and keeps every other opener out (TIOCEXCL), as a modem
    // manager probing a new adapter does.
    bool openExclusively();

private:
    int master_;
    int exclusive_ = -1;
    QString device_;
};
