/*
 * Self-pipe for stopping: the SIGINT and SIGTERM handler writes one byte into a pipe whose read
 * end is returned, so a poll() loop sees the stop.
 */
#include "stop_signals.h"

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace velmar::sim {

namespace {

int wakeWriteFd = -1;

void onStopSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(wakeWriteFd, &byte, 1);
}

} // namespace

int InstallStopSignals()
{
    int fds[2];
    // Non-blocking, so a handler running while the pipe is full drops its byte instead of hanging
    // inside the signal.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return -1;
    wakeWriteFd = fds[1];
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    if (::sigaction(SIGINT, &action, nullptr) != 0 || ::sigaction(SIGTERM, &action, nullptr) != 0)
        return -1;
    std::signal(SIGPIPE, SIG_IGN);
    return fds[0];
}

} // namespace velmar::sim
