/*
 * Fake serial port driven by the fake clock. Each written frame takes the next queued reply and
 * schedules its bytes at now plus the reply's delay. Bytes count as waiting once the clock reaches
 * their time, and waiting jumps the clock forward instead of sleeping.
 */
#include "scripted_port.h"

#include <utility>

#include <algorithm>

void ScriptedPort::queueReply(Bytes bytes, double delay)
{
    script_.push_back({std::move(bytes), delay});
}

void ScriptedPort::inject(Bytes bytes)
{
    for (std::uint8_t b : bytes)
        incoming_.emplace_back(clock_.now(), b);
}

bool ScriptedPort::open(int number, QString* reason)
{
    if (openable_.count(number) == 0) {
        if (reason)
            *reason = QStringLiteral("no such port");
        return false;
    }
    number_ = number;
    return true;
}

int ScriptedPort::bytesWaiting()
{
    return static_cast<int>(std::count_if(incoming_.begin(), incoming_.end(),
                                          [&](const auto& item) { return item.first <= clock_.now(); }));
}

std::uint8_t ScriptedPort::readByte()
{
    // Callers must check bytesWaiting first, since this takes the front byte without checking the
    // queue or its time.
    const std::uint8_t b = incoming_.front().second;
    incoming_.pop_front();
    return b;
}

bool ScriptedPort::writeBytes(std::span<const std::uint8_t> bytes)
{
    if (!isOpen())
        return false;
    if (std::exchange(pullOut_, false)) {
        // The port counts as closed from here on, and the lost frame is not recorded.
        const int number = std::exchange(number_, 0);
        reportLost(number, QStringLiteral("/dev/ttyUSB%1").arg(number));
        return false;
    }
    written_.emplace_back(bytes.begin(), bytes.end());
    if (!script_.empty()) {
        const Reply reply = script_.front();
        script_.pop_front();
        for (std::uint8_t b : reply.bytes)
            incoming_.emplace_back(clock_.now() + reply.delay, b);
    }
    return true;
}

bool ScriptedPort::waitForBytes(int milliseconds)
{
    const double limit = clock_.now() + milliseconds / 1000.0;
    if (!incoming_.empty() && incoming_.front().first <= limit) {
        clock_.set(std::max(clock_.now(), incoming_.front().first));
        return true;
    }
    clock_.set(limit);
    return false;
}

Bytes ReplyFrame(Bytes values, int systemStatus)
{
    // The header holds the value count plus 8, plus 16 per status step: two values with status 1
    // give 2 + 8 + 16 = 26.
    const auto header = static_cast<std::uint8_t>(values.size() + 8 + 16 * systemStatus);
    Bytes frame{header};
    int sum = header;
    for (std::uint8_t v : values) {
        frame.push_back(static_cast<std::uint8_t>(v | 128));
        sum += v;
    }
    // The check makes header plus values a multiple of 128: header 26 with values 3 and 5 gives a
    // sum of 34, a check of 94, sent as 222.
    frame.push_back(static_cast<std::uint8_t>(128 | ((128 - sum % 128) % 128)));
    return frame;
}

Frames ScriptedPort::writtenValues() const
{
    Frames frames;
    for (const Bytes& frame : written_)
        frames.push_back(DataValuesOf(frame));
    return frames;
}
