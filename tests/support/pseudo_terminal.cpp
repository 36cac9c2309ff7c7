/*
 * Opens a POSIX pseudo-terminal master and keeps its slave path. The test reads and writes through
 * the master, while the code under test opens the slave as a serial device.
 */
#include "pseudo_terminal.h"

#include <QFile>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

PseudoTerminal::PseudoTerminal() : master_(posix_openpt(O_RDWR | O_NOCTTY))
{
    // device_ stays empty if any of these steps fails.
    if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0)
        device_ = QString::fromLocal8Bit(ptsname(master_));
}

PseudoTerminal::~PseudoTerminal()
{
    if (exclusive_ >= 0)
        ::close(exclusive_);
    if (master_ >= 0)
        ::close(master_);
}

bool PseudoTerminal::send(char byte) const
{
    return ::write(master_, &byte, 1) == 1;
}

QByteArray PseudoTerminal::received() const
{
    QByteArray bytes;
    char buffer[4096];
    const int flags = ::fcntl(master_, F_GETFL);
    ::fcntl(master_, F_SETFL, flags | O_NONBLOCK);
    for (ssize_t count; (count = ::read(master_, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, count);
    ::fcntl(master_, F_SETFL, flags);
    return bytes;
}

bool PseudoTerminal::openExclusively()
{
    exclusive_ = ::open(QFile::encodeName(device_).constData(), O_RDWR | O_NOCTTY);
    return exclusive_ >= 0 && ::ioctl(exclusive_, TIOCEXCL) == 0;
}
