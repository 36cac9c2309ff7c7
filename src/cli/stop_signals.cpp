/*
 * Turns SIGINT, SIGTERM and SIGHUP into an orderly quit of the Qt event loop. The handler only
 * sets a flag and writes a byte into a non-blocking pipe. A QSocketNotifier on the read end
 * empties the pipe and quits the application. The pipe is created once and kept for later
 * installs, and the destructor puts back the default action.
 */
#include "cli/stop_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace velmar {

namespace {

constexpr std::array kStopSignals{SIGINT, SIGTERM, SIGHUP};

int wakeFds[2] = {-1, -1};
volatile std::sig_atomic_t caught = 0;

// Only a flag store and write() happen here; the write's result is ignored, and the non-blocking
// pipe keeps a full pipe from blocking the handler.
void onStopSignal(int)
{
    caught = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(wakeFds[1], &byte, 1);
}

bool catchStopSignals()
{
    // The pipe is created only on the first call; later calls reuse it and reset only the flag.
    if (wakeFds[0] < 0 && ::pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    caught = 0;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    // The first signal asks to stop; the next one ends the program as it always did.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int number : kStopSignals) {
        if (::sigaction(number, &action, nullptr) != 0)
            return false;
    }
    return true;
}

} // namespace

bool StopSignalCaught()
{
    return caught != 0;
}

StopSignals::StopSignals(QObject* parent) : QObject(parent)
{
    if (!catchStopSignals())
        return;
    notifier_ = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [] {
        char bytes[16];
        // Read until nothing is left, so that several signals give a single quit.
        while (::read(wakeFds[0], bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::quit();
    });
}

StopSignals::~StopSignals()
{
    // The defaults are restored even when catching failed in the constructor.
    for (const int number : kStopSignals)
        std::signal(number, SIG_DFL);
}

bool StopSignals::requested() const
{
    return StopSignalCaught();
}

} // namespace velmar
