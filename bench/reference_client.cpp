/*
 * Drives the device through a raw descriptor at 19200 baud: it writes a frame whole, then reads
 * until the reply ends.
 */
#include "reference_client.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

ReferenceClient::ReferenceClient(const QString& device)
{
    fd_ = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    // On failure fd_ stays -1 and isOpen() reports false.
    if (fd_ < 0)
        return;
    termios settings{};
    tcgetattr(fd_, &settings);
    cfmakeraw(&settings);
    cfsetspeed(&settings, B19200);
    tcsetattr(fd_, TCSANOW, &settings);
}

ReferenceClient::~ReferenceClient()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool ReferenceClient::exchange(const std::vector<std::uint8_t>& frame)
{
    if (::write(fd_, frame.data(), frame.size()) != static_cast<ssize_t>(frame.size()))
        return false;
    int remaining = -2; // no header yet
    while (remaining != -1) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0)
            return false;
        std::uint8_t buffer[64];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        // While the value is -2, bytes before any header are skipped. A byte below 128 sets the
        // count to its low three bits, and each byte of 128 or more counts down, so a header with
        // low bits 2 followed by three high bytes gives 2, 1, 0, -1 and ends the reply.
        for (ssize_t i = 0; i < n && remaining != -1; ++i) {
            if (buffer[i] < 128)
                remaining = buffer[i] & 7;
            else if (remaining >= 0)
                --remaining;
        }
    }
    return true;
}
