/*
 * Runs the pseudo-terminal side of the simulator. open() creates and configures the terminal pair,
 * makeLink() can name it by a symlink, and serve() loops on ppoll over the master side and the
 * stop descriptor. Bytes read from the master go to VelmarSystem::receive, and its emissions are
 * queued in schedule_ from the moment they were read; sendArrived() writes whatever has come due.
 * Time runs on the steady clock, and the system's set changes are measured in seconds since
 * serve() began.
 */
#include "pty_server.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace velmar::sim {

namespace {

// A monotonic clock, so adjustments to the wall clock cannot stall or rush the schedule.
double steadySeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Reads errno, so it must be called straight after the failing call, before anything else can
// change errno.
QString systemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

PtyServer::PtyServer(VelmarSystem& system, FrameLog& log) : system_(system), log_(log) {}

PtyServer::~PtyServer()
{
    if (!linkPath_.isEmpty()) {
        // Only remove the link if it is still ours: a later run may have taken the name.
        if (QFile::symLinkTarget(linkPath_) == devicePath_)
            ::unlink(QFile::encodeName(linkPath_).constData());
    }
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
}

bool PtyServer::open(QString& error)
{
    // Non-blocking, so readRequests can drain the master until read returns no more bytes.
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        error = systemError("cannot create a pseudo-terminal");
        return false;
    }
    const char* name = ::ptsname(master_);
    if (!name) {
        error = systemError("cannot name the pseudo-terminal");
        return false;
    }
    devicePath_ = QString::fromLocal8Bit(name);
    // Opening the slave here lets the terminal settings below be applied before any client
    // connects.
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0) {
        error = systemError("cannot open the pseudo-terminal");
        return false;
    }
    // Raw mode turns off echo and line editing, so every byte passes unchanged in both directions.
    termios tio{};
    ::tcgetattr(slave_, &tio);
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B19200);
    ::cfsetospeed(&tio, B19200);
    if (::tcsetattr(slave_, TCSANOW, &tio) != 0) {
        error = systemError("cannot put the pseudo-terminal in raw mode");
        return false;
    }
    return true;
}

bool PtyServer::makeLink(const QString& path, QString& error)
{
    const QByteArray encoded = QFile::encodeName(path);
    // Only an existing symlink is removed. If a regular file sits at the path, symlink() then
    // fails and reports an error.
    if (!QFile::symLinkTarget(path).isEmpty())
        ::unlink(encoded.constData());
    if (::symlink(QFile::encodeName(devicePath_).constData(), encoded.constData()) != 0) {
        error = QStringLiteral("%1: %2").arg(path, systemError("cannot make the symlink"));
        return false;
    }
    linkPath_ = path;
    return true;
}

void PtyServer::readRequests(double now)
{
    std::uint8_t buffer[512];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0)
            return;
        // Every chunk read in one wake is scheduled from the same now, the time the poll returned.
        schedule_.add(now, system_.receive(std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(n))));
    }
}

void PtyServer::sendArrived(double now)
{
    const std::vector<std::uint8_t> bytes = schedule_.takeArrived(now);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + sent, bytes.size() - sent);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Nobody has been reading for a long time and the terminal's buffer is full.
            log_.note(QStringLiteral("%1 reply bytes dropped: %2")
                          .arg(bytes.size() - sent)
                          .arg(QString::fromLocal8Bit(std::strerror(errno))));
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

int PtyServer::serve(int stopFd)
{
    // The simulator's clock, on which the system's set changes come due, starts now.
    const double started = steadySeconds();
    for (;;) {
        // Wire-time emulation paces bytes 0.52 ms apart: wait to the microsecond, not
        // to the next whole millisecond, or every reply arrives late.
        timespec timeout{};
        timespec* timeoutOrNone = nullptr;
        std::optional<double> next = schedule_.nextArrival();
        // nextChangeAt counts from the start of serving, so it is shifted by started. For example,
        // with started at 100.0 and a change at 5, a queued byte due at 104.2 gives next 104.2;
        // with nothing queued, next is 105.0.
        if (const auto change = system_.nextChangeAt())
            next = std::min(next.value_or(started + *change), started + *change);
        if (next) {
            const double wait = std::max(0.0, *next - steadySeconds());
            timeout.tv_sec = static_cast<time_t>(wait);
            // Splits the wait into whole seconds and nanoseconds: 0.00052 s gives tv_sec 0 and
            // tv_nsec 520000.
            timeout.tv_nsec = static_cast<long>((wait - static_cast<double>(timeout.tv_sec)) * 1e9);
            timeoutOrNone = &timeout;
        }

        pollfd fds[2] = {{master_, POLLIN, 0}, {stopFd, POLLIN, 0}};
        const int ready = ::ppoll(fds, 2, timeoutOrNone, nullptr);
        if (ready < 0 && errno != EINTR) {
            log_.note(systemError("poll failed"));
            return 1;
        }
        // A stop request wins over pending work, so the loop returns 0 without sending what is
        // still queued.
        if (ready > 0 && fds[1].revents)
            return 0;
        if (ready > 0 && (fds[0].revents & (POLLERR | POLLNVAL))) {
            log_.note(QStringLiteral("the pseudo-terminal failed"));
            return 1;
        }
        const double now = steadySeconds();
        // Time is passed before the new bytes are handled, so changes due by now apply before
        // those bytes reach the system.
        system_.passTime(now - started);
        if (ready > 0 && (fds[0].revents & POLLIN))
            readRequests(now);
        // This runs on every wake, timeouts included, which is how paced and delayed bytes go out
        // when nothing was read.
        sendArrived(now);
    }
}

} // namespace velmar::sim
