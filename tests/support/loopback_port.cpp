#include "loopback_port.h"

#include <algorithm>
#include <utility>

LoopbackPort::LoopbackPort(velmar::sim::VelmarSystem& system, FakeClock& clock) : system_(system), clock_(clock) {}

void LoopbackPort::setAvailablePorts(std::set<int> numbers)
{
    available_ = std::move(numbers);
}

bool LoopbackPort::open(int number, QString* reason)
{
    QString why;
    if (isOpen())
        why = QStringLiteral("Port %1 is already open.").arg(number_);
    else if (!available_.contains(number))
        why = QStringLiteral("Port %1 does not exist.").arg(number);
    if (!why.isEmpty()) {
        if (reason)
            *reason = why;
        return false;
    }
    number_ = number;
    return true;
}

void LoopbackPort::close()
{
    // Whatever was still on its way is lost with the line.
    number_ = 0;
    inFlight_.clear();
    received_.clear();
}

void LoopbackPort::collectArrived()
{
    for (std::uint8_t b : inFlight_.takeArrived(clock_.now()))
        received_.push_back(b);
}

int LoopbackPort::bytesWaiting()
{
    if (!isOpen())
        return 0;
    collectArrived();
    return static_cast<int>(received_.size());
}

std::uint8_t LoopbackPort::readByte()
{
    collectArrived();
    if (received_.empty())
        return 0;
    const std::uint8_t b = received_.front();
    received_.pop_front();
    return b;
}

bool LoopbackPort::writeBytes(std::span<const std::uint8_t> bytes)
{
    if (!isOpen())
        return false;
    if (std::exchange(pullOut_, false)) {
        const int number = number_;
        close();
        reportLost(number, QStringLiteral("/dev/ttyUSB%1").arg(number));
        return false;
    }
    writes_.emplace_back(bytes.begin(), bytes.end());
    // Without wire-time emulation the answer would come at the very instant of the
    // request; the line still takes the request's wire time, so a test that polls a
    // silent module until a deadline always reaches it.
    if (!system_.faults().wireTime)
        clock_.advance(static_cast<double>(bytes.size()) * 10.0 / 19200.0);
    // The fake clock is the simulator's clock too: its set changes come due on it.
    system_.passTime(clock_.now());
    inFlight_.add(clock_.now(), system_.receive(bytes));
    return true;
}

bool LoopbackPort::waitForBytes(int milliseconds)
{
    if (bytesWaiting() > 0)
        return true;
    const double limit = clock_.now() + milliseconds / 1000.0;
    const std::optional<double> next = inFlight_.nextArrival();
    if (isOpen() && next && *next <= limit) {
        clock_.set(std::max(*next, clock_.now()));
        return bytesWaiting() > 0;
    }
    clock_.set(limit);
    return false;
}
